/*
 * Checks the map helpers against small literal maps, comparing whole containers so that a stray or
 * lost entry fails as well as a wrong value. The helpers edit the map they are given, so state
 * carries over from one call to the next within a test. Most refusals are caught by hand with
 * FAIL() right after the call: a missing throw then fails the test, and the catch block can read
 * which argument was blamed.
 */
#include "Novu/Extensions/DictionaryExtensions.h"
#include "Novu/Core/ArgumentException.h"
#include "Novu/Core/ArgumentNullException.h"
#include "Novu/Core/ArgumentOutOfRangeException.h"
#include "Novu/Core/KeyNotFoundException.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

namespace {

namespace DE = Novu::Extensions::DictionaryExtensions;

TEST(DictionaryExtensionsTest, AddIfNotExistsKeepsPresentValue) {
    std::unordered_map<std::string, int> map{{"a", 1}};
    DE::AddIfNotExists(map, std::string("a"), 5);
    DE::AddIfNotExists(map, std::string("b"), 2);
    EXPECT_EQ(map, (std::unordered_map<std::string, int>{{"a", 1}, {"b", 2}}));
}

TEST(DictionaryExtensionsTest, UpdateAddsOrOverwritesAndRefusesEmptyParts) {
    std::unordered_map<std::string, int> map{{"a", 1}};
    DE::Update(map, std::string("a"), 3);
    DE::Update(map, std::pair<std::string, int>("b", 4));
    EXPECT_EQ(map, (std::unordered_map<std::string, int>{{"a", 3}, {"b", 4}}));

    // An int cannot be null, so the refusals need a map with smart pointer values and, further
    // down, one with pointer keys.
    std::map<std::string, std::shared_ptr<int>> pointers;
    try {
        DE::Update(pointers, std::string("k"), std::shared_ptr<int>());
        FAIL();
    } catch (const Novu::ArgumentNullException& error) {
        EXPECT_EQ(error.paramName(), "value");
    }
    try {
        // The pair form blames the argument the caller passed: the same null value is "pair" here
        // and "value" above.
        DE::Update(pointers, std::pair<std::string, std::shared_ptr<int>>("k", nullptr));
        FAIL();
    } catch (const Novu::ArgumentNullException& error) {
        EXPECT_EQ(error.paramName(), "pair");
    }
    std::map<const int*, int> byPointer;
    try {
        DE::Update(byPointer, static_cast<const int*>(nullptr), 1);
        FAIL();
    } catch (const Novu::ArgumentNullException& error) {
        EXPECT_EQ(error.paramName(), "key");
    }
    // A refusal has to come before the insert, so neither map may have gained an entry.
    EXPECT_TRUE(pointers.empty());
    EXPECT_TRUE(byPointer.empty());
}

TEST(DictionaryExtensionsTest, GetKeyFromValueNeedsExactlyOneMatch) {
    const std::map<std::string, int> map{{"a", 1}, {"b", 2}, {"c", 2}};
    EXPECT_EQ(DE::GetKeyFromValue(map, 1), "a");
    try {
        // 2 stands under both "b" and "c", so no single key answers. A value with no key, such as
        // 3 below, gets a different exception type.
        DE::GetKeyFromValue(map, 2);
        FAIL();
    } catch (const Novu::ArgumentException& error) {
        EXPECT_STREQ(error.what(), "value");
    }
    try {
        DE::GetKeyFromValue(map, 3);
        FAIL();
    } catch (const Novu::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.paramName(), "count");
    }
}

TEST(DictionaryExtensionsTest, MergeAndRenameKey) {
    std::map<std::string, int> to{{"a", 1}};
    // On a shared key the target wins: "a" stays 1 although the source holds 9.
    DE::Merge(to, std::map<std::string, int>{{"a", 9}, {"b", 2}});
    EXPECT_EQ(to, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));

    DE::RenameKey(to, std::string("a"), std::string("b")); // overwrites the value under "b"
    EXPECT_EQ(to, (std::map<std::string, int>{{"b", 1}}));
    DE::RenameKey(to, std::string("b"), std::string("c"));
    EXPECT_EQ(to, (std::map<std::string, int>{{"c", 1}}));
    // A missing source key throws without creating the target key, so the size stays 1.
    EXPECT_THROW(DE::RenameKey(to, std::string("x"), std::string("y")), Novu::KeyNotFoundException);
    EXPECT_EQ(to.size(), 1u);
}

} // namespace
