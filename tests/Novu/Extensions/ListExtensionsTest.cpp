/*
 * Checks the helpers that step through, edit, resize, shuffle and sum a std::vector. The editing
 * tests are sequences in which each call works on what the previous one left, so their order
 * matters. Tests that draw random numbers seed engine::Random first, because the generator is
 * shared state and the results must repeat. Bad positions are expected to throw std::out_of_range
 * and leave the list as it was.
 */
#include "Novu/Extensions/ListExtensions.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace LE = Novu::Extensions::ListExtensions;

TEST(ListExtensionsTest, NextAndPreviousIndexWrap) {
    const std::vector<int> three{10, 20, 30};
    const std::vector<int> empty;
    struct Case {
        int index, next, previous;
    };
    // Index 5 lies outside the three elements: next returns to 0, but previous just subtracts one
    // and gives 4, which is still outside. Previous wraps only from 0, here to 2.
    const Case cases[] = {{0, 1, 2}, {1, 2, 0}, {2, 0, 1}, {5, 0, 4}};
    for (const auto& c : cases) {
        EXPECT_EQ(LE::NextIndex(three, c.index), c.next) << c.index;
        EXPECT_EQ(LE::PreviousIndex(three, c.index), c.previous) << c.index;
    }
    for (int i = -1; i < 3; ++i)
        EXPECT_EQ(LE::NextIndex(empty, i), 0);
    // Wrapping to the last index of an empty list gives -1, so a caller must check the result
    // before using it.
    EXPECT_EQ(LE::PreviousIndex(empty, 0), -1);
    EXPECT_TRUE(LE::IsInRange(three, 2));
    EXPECT_FALSE(LE::IsInRange(three, 3));
    EXPECT_FALSE(LE::IsInRange(three, -1));
}

TEST(ListExtensionsTest, PopsAndPushes) {
    std::vector<std::string> list{"a", "b", "c", "d"};
    // What is left after each pop: a, c, d; then c, d; then c.
    EXPECT_EQ(LE::PopAt(list, 1), "b");
    EXPECT_EQ(LE::PopFirst(list), "a");
    EXPECT_EQ(LE::PopLast(list), "d");
    EXPECT_EQ(list, (std::vector<std::string>{"c"}));
    LE::PushFirst(list, std::string("x"));
    LE::PushLast(list, std::string("z"));
    // The list is x, c, z here, and position 2 puts y in front of z.
    LE::PushAt(list, std::string("y"), 2);
    EXPECT_EQ(list, (std::vector<std::string>{"x", "c", "y", "z"}));
    LE::RemoveLast(list);
    EXPECT_EQ(list.back(), "y");
}

TEST(ListExtensionsTest, IndexErrorsAreExplicit) {
    std::vector<int> empty;
    EXPECT_THROW(LE::PopAt(empty, 0), std::out_of_range);
    EXPECT_THROW(LE::PopFirst(empty), std::out_of_range);
    EXPECT_THROW(LE::PopLast(empty), std::out_of_range);
    EXPECT_THROW(LE::RemoveLast(empty), std::out_of_range);
    // An empty list has no position 1 to insert at.
    EXPECT_THROW(LE::PushAt(empty, 1, 1), std::out_of_range);
    try {
        LE::PopRandom(empty);
        FAIL() << "PopRandom on an empty list must throw";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Cannot remove a random item from an empty list");
    }
    std::vector<int> one{1};
    EXPECT_THROW(LE::PopAt(one, -1), std::out_of_range);
    EXPECT_THROW(LE::PopAt(one, 1), std::out_of_range);
    // A refused pop must not remove the element.
    EXPECT_EQ(one.size(), 1u);
}

TEST(ListExtensionsTest, RandomPushAndPopStayInsideTheList) {
    engine::Random::InitState(3);
    std::vector<int> list;
    LE::PushRandom(list, 7); // an empty list takes the element at position 0
    EXPECT_EQ(list, (std::vector<int>{7}));
    for (int i = 0; i < 50; ++i) {
        // Each push goes in front of an existing element, so the 7 that was first in stays last.
        LE::PushRandom(list, 1);
        ASSERT_EQ(list.back(), 7) << "a random push never lands after the last element";
    }
    int popped = 0;
    while (!list.empty())
        popped += LE::PopRandom(list);
    // 7 plus fifty ones is 57, so no element was lost or popped twice.
    EXPECT_EQ(popped, 57);
}

TEST(ListExtensionsTest, ResizeShrinksOrGrows) {
    std::vector<int> list{1, 2, 3, 4, 5};
    // The third argument fills new places when the list grows and has no effect when it shrinks or
    // keeps its size. Left out, as in the call for size 6, new places hold 0.
    LE::Resize(list, 2, 9);
    EXPECT_EQ(list, (std::vector<int>{1, 2}));
    LE::Resize(list, 5, 9);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 9, 9, 9}));
    EXPECT_GE(list.capacity(), 5u);
    LE::Resize(list, 5, 0);
    EXPECT_EQ(list.size(), 5u);
    LE::Resize(list, 6);
    EXPECT_EQ(list.back(), 0);
    LE::Resize(list, 0);
    EXPECT_TRUE(list.empty());
    EXPECT_THROW(LE::Resize(list, -1), std::out_of_range);
}

// Sorting the shuffled copy back shows that elements are neither lost nor doubled. For the last
// sum, floats from 16777216 (2 to the power 24) upwards are 2 apart, so adding 1 rounds back to
// the same number each time.
TEST(ListExtensionsTest, ShuffleKeepsElementsAndSumAddsInOrder) {
    engine::Random::InitState(5);
    std::vector<int> list(20);
    for (int i = 0; i < 20; ++i)
        list[static_cast<std::size_t>(i)] = i;
    auto shuffled = list;
    LE::Shuffle(shuffled);
    // With the seed fixed this does not depend on luck, although a shuffle may in principle return
    // the original order.
    EXPECT_NE(shuffled, list);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, list);

    EXPECT_FLOAT_EQ(LE::Sum(std::vector<float>{0.5f, 1.25f, -2.0f}), -0.25f);
    EXPECT_EQ(LE::Sum(std::vector<float>{}), 0.0f);
    // Added from 0 in list order: a large value first swallows the small ones, as float addition does.
    EXPECT_EQ(LE::Sum(std::vector<float>{16777216.0f, 1.0f, 1.0f}), 16777216.0f);
}

} // namespace
