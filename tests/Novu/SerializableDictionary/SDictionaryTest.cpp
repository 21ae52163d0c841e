/*
 * Pins down the contract of SDictionary, a list of key and value elements searched from the front,
 * in which a key may stand more than once. Adding a key with its value appends without looking for
 * duplicates, while setting by key or adding a whole element first looks for a match and logs a
 * warning when it does the less expected thing. Lookups by key and by position fail with different
 * exceptions. The tests check contents through Keys and Values, which keep list order, and check
 * warnings through the fixture's log.
 */
#include "EngineTest.h"

#include "Novu/Core/ArgumentException.h"
#include "Novu/Core/KeyNotFoundException.h"
#include "Novu/SerializableDictionary/EnemyType.h"
#include "Novu/SerializableDictionary/SDictionary.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using engine::testing::EngineTest;
using Novu::SerializableDictionary::EnemyType;
using Novu::SerializableDictionary::SDictionary;
using Novu::SerializableDictionary::SDictionaryElement;

// These texts are matched against the log, so they must change together with the messages the
// table writes.
constexpr const char* kAddedWarning = "Key not found in dictionary, added new key!";
constexpr const char* kUpdatedWarning = "Key already exists in dictionary, value updated!";

class SDictionaryTest : public EngineTest {};

TEST_F(SDictionaryTest, DuplicatesStandInListAndFirstMatchWins) {
    SDictionary<EnemyType, int> table;
    table.AddValue(EnemyType::Warrior, 1);
    table.AddValue(EnemyType::Warrior, 2);
    EXPECT_EQ(table.Count(), 2);
    EXPECT_EQ(table.GetValue(EnemyType::Warrior), 1);
    EXPECT_EQ(table.Keys(), (std::vector<EnemyType>{EnemyType::Warrior, EnemyType::Warrior}));
    EXPECT_EQ(table.Values(), (std::vector<int>{1, 2}));

    table.SetValue(EnemyType::Warrior, 5); // only the first element changes
    EXPECT_EQ(table.Values(), (std::vector<int>{5, 2}));

    // Removal also takes just the first match: {5, 2} becomes {2}, and the key is still found.
    table.RemoveValue(EnemyType::Warrior);
    ASSERT_EQ(table.Count(), 1);
    EXPECT_EQ(table.GetValue(EnemyType::Warrior), 2);
    // Neither the duplicate add nor the update of a present key warns.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(SDictionaryTest, SetValueOfMissingKeyAppendsAndWarns) {
    SDictionary<std::string, int> table;
    table.AddValue("a", 1);
    table.SetValue("b", 2);
    EXPECT_EQ(table.Keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(table.GetValue("b"), 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, kAddedWarning), 1u);
    table.SetValue("a", 3);
    // Updating a present key is silent, so the total stays at the one warning from adding "b".
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_EQ(table.GetValue("a"), 3);
}

TEST_F(SDictionaryTest, PositionsOutsideListAreRefused) {
    SDictionary<std::string, int> table;
    table.AddValue("only", 1);
    // With string keys, an int argument selects the overload that works by position.
    table.SetValue(0, 7);
    EXPECT_EQ(table.GetValue(0), 7);
    try {
        table.SetValue(1, 9);
        // Reached only when nothing was thrown. The explicit try block is there to compare the
        // message, which EXPECT_THROW cannot do.
        FAIL() << "SetValue(1) must throw";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Index out of range");
    }
    EXPECT_THROW(table.SetValue(-1, 9), std::out_of_range);
    EXPECT_THROW(table.GetValue(1), std::out_of_range);
    EXPECT_THROW(table.GetValue(-1), std::out_of_range);
    EXPECT_THROW(table.RemoveValue(1), std::out_of_range);
    // The refused calls changed nothing: the one element still holds the 7 set above.
    EXPECT_EQ(table.Values(), (std::vector<int>{7}));
    table.RemoveValue(0);
    EXPECT_EQ(table.Count(), 0);
}

TEST_F(SDictionaryTest, MissingKeyLookupThrowsAndRemoveIgnoresIt) {
    SDictionary<EnemyType, int> table;
    table.AddValue(EnemyType::Rouge, 1);
    EXPECT_FALSE(table.ContainsKey(EnemyType::Sorcerer));
    EXPECT_THROW(table.GetValue(EnemyType::Sorcerer), Novu::KeyNotFoundException);
    // Removing an absent key is a no-op, unlike reading it or removing a position outside the
    // list.
    table.RemoveValue(EnemyType::Sorcerer);
    EXPECT_EQ(table.Count(), 1);
}

TEST_F(SDictionaryTest, VectorKeysMatchExactly) {
    SDictionary<engine::Vector3, int> table;
    table.AddValue({1.0f, 2.0f, 3.0f}, 1);
    EXPECT_TRUE(table.ContainsKey({1.0f, 2.0f, 3.0f}));
    // nextafter gives the smallest float above 3, so a comparison with any tolerance would wrongly
    // match here.
    EXPECT_FALSE(table.ContainsKey({1.0f, 2.0f, std::nextafter(3.0f, 4.0f)}));
}

TEST_F(SDictionaryTest, AddingElementWithPresentKeyUpdatesInstead) {
    SDictionary<std::string, int> table;
    table.AddValue("k", 1);
    // Unlike the overload with a separate key and value, this one updates the present element from
    // 1 to 4 and warns.
    table.AddValue(SDictionaryElement<std::string, int>("k", 4));
    EXPECT_EQ(table.Count(), 1);
    EXPECT_EQ(table.GetValue("k"), 4);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, kUpdatedWarning), 1u);
    table.AddValue(SDictionaryElement<std::string, int>("n", 5));
    EXPECT_EQ(table.Count(), 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

TEST_F(SDictionaryTest, ArrayAddNeedsEqualLengths) {
    SDictionary<std::string, int> table;
    const std::vector<std::string> keys{"a", "b"};
    EXPECT_THROW(table.AddValue(keys, std::vector<int>{1, 2, 3}), Novu::ArgumentException);
    // The lengths are compared before anything is appended, so a refused call leaves no partial
    // pairs behind.
    EXPECT_EQ(table.Count(), 0);
    table.AddValue(keys, std::vector<int>{1, 2});
    EXPECT_EQ(table.Keys(), keys);
}

TEST_F(SDictionaryTest, StandardMapCopiesBothWays) {
    const std::map<std::string, int> source{{"A", 1}, {"B", 2}, {"C", 3}};
    SDictionary<std::string, int> table(source);
    // std::map iterates in key order, which makes the list order predictable here.
    EXPECT_EQ(table.Keys(), (std::vector<std::string>{"A", "B", "C"}));
    const auto clone = table.GetDictionaryClone();
    EXPECT_EQ(clone, (std::unordered_map<std::string, int>{{"A", 1}, {"B", 2}, {"C", 3}}));

    // A second "A" is legal in the list but not in a map, so cloning throws and leaves all four
    // elements in place.
    table.AddValue("A", 9);
    EXPECT_THROW(table.GetDictionaryClone(), Novu::ArgumentException);
    EXPECT_EQ(table.Count(), 4);

    table.SetDictionaryClone(std::map<std::string, int>{{"Z", 26}});
    // Setting from a map replaces the old contents instead of merging with them.
    EXPECT_EQ(table.Keys(), (std::vector<std::string>{"Z"}));
    table.Clear();
    EXPECT_EQ(table.Count(), 0);
}

TEST_F(SDictionaryTest, EmptyReferenceKeyMatchesOnlyEmptyKey) {
    auto* live = engine::GameObject::Create("live");
    auto* doomed = engine::GameObject::Create("doomed");
    SDictionary<engine::Ref<engine::GameObject>, int> table;
    table.AddValue(engine::Ref<engine::GameObject>(), 0); // an unassigned authored key
    table.AddValue(live, 1);
    table.AddValue(doomed, 2);

    EXPECT_EQ(table.GetValue(live), 1);
    EXPECT_EQ(table.GetValue(engine::Ref<engine::GameObject>()), 0);
    EXPECT_EQ(table.GetValue(doomed), 2);
    engine::Object::DestroyImmediate(doomed);
    // A destroyed key reads as empty, so it no longer matches a live object but reads like an unassigned key.
    EXPECT_EQ(table.GetValue(live), 1);
    // Two keys now read as empty, with values 0 and 2. The unassigned one was added first, so
    // first match wins and gives 0.
    EXPECT_EQ(table.GetValue(engine::Ref<engine::GameObject>()), 0);
}

} // namespace
