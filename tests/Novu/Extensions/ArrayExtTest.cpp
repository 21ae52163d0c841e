/*
 * Pins down how ArrayExt builds filled vectors from a count and how it reports the last index,
 * with empty and negative cases.
 */
#include "Novu/Extensions/ArrayExt.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Novu::ArrayExt;

TEST(ArrayExtTest, NewFillsArrays) {
    EXPECT_EQ(ArrayExt::New<int>(3), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(ArrayExt::New<std::string>(2, std::string("x")), (std::vector<std::string>{"x", "x"}));
    int calls = 0;
    // The factory runs once per element in index order, so calls++ * 10 yields 0, 10, 20, 30.
    EXPECT_EQ(ArrayExt::New<int>(4, [&] { return calls++ * 10; }), (std::vector<int>{0, 10, 20, 30}));
    EXPECT_EQ(calls, 4);
    EXPECT_TRUE(ArrayExt::New<int>(0).empty());
    EXPECT_THROW(ArrayExt::New<int>(-1), std::overflow_error);
    EXPECT_THROW(ArrayExt::New<int>(-1, 5), std::overflow_error);
}

TEST(ArrayExtTest, LastIndex) {
    const std::vector<int> three{1, 2, 3};
    EXPECT_EQ(ArrayExt::GetLastIndex(three), 2);
    EXPECT_TRUE(ArrayExt::IsLastIndex(three, 2));
    EXPECT_FALSE(ArrayExt::IsLastIndex(three, 1));
    // Size 0 gives -1, a signed result, and IsLastIndex agrees with it.
    EXPECT_EQ(ArrayExt::GetLastIndex(std::vector<int>{}), -1);
    EXPECT_TRUE(ArrayExt::IsLastIndex(std::vector<int>{}, -1));
}

} // namespace
