/*
 * Tests the integer grid coordinate and its free helper functions, which need no engine fixture.
 * Neighbour listing includes diagonals, while the neighbour test accepts only cells sharing an
 * edge, so the two disagree on purpose.
 */
#include "Novu/Types/Coordinate.h"
#include "Novu/Types/CoordinateExtensions.h"

#include <gtest/gtest.h>

#include <climits>
#include <unordered_set>
#include <vector>

namespace {

using Novu::Coordinate;
namespace CE = Novu::CoordinateExtensions;

TEST(CoordinateTest, NeighbourListHasFixedOrderWithoutBounds) {
    // Order matters in this comparison: the x pair, the y pair, then the diagonals. Negative cells
    // are kept, since no board size is known here.
    const std::vector<Coordinate> expected{{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    EXPECT_EQ(CE::GetNeighboorsCoords({0, 0}), expected);
    const std::vector<Coordinate> shifted{{4, 7}, {6, 7}, {5, 6}, {5, 8}, {4, 6}, {6, 6}, {4, 8}, {6, 8}};
    EXPECT_EQ(CE::GetNeighboorsCoords({5, 7}), shifted);
}

TEST(CoordinateTest, IsNeighboorCountsEdgeCellsOnly) {
    struct Case {
        Coordinate a, b;
        bool expected;
    };
    // The last two cases guard against overflow: INT_MAX - INT_MIN would wrap to -1 and look like
    // a step of one.
    const Case cases[] = {
        {{2, 3}, {2, 4}, true},
        {{2, 3}, {2, 2}, true},
        {{2, 3}, {1, 3}, true},
        {{2, 3}, {3, 3}, true},
        {{2, 3}, {3, 4}, false},
        {{2, 3}, {2, 3}, false},
        {{2, 3}, {2, 5}, false},
        {{2, 3}, {4, 3}, false},
        {{INT_MIN, 0}, {INT_MAX, 0}, false},
        {{0, INT_MAX}, {0, INT_MIN}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CE::IsNeighboor(c.a, c.b), c.expected) << c.a << " vs " << c.b;
}

TEST(CoordinateTest, SettersChangeTheHeldValueAndReturnIt) {
    struct Holder {
        Coordinate field{1, 2};
    } holder;
    EXPECT_EQ(CE::Set(holder.field, 7, 8), Coordinate(7, 8));
    EXPECT_EQ(holder.field, Coordinate(7, 8));
    // The new x joins the y of 8 left by the call before.
    EXPECT_EQ(CE::SetX(holder.field, -1), Coordinate(-1, 8));
    EXPECT_EQ(CE::SetY(holder.field, 9), Coordinate(-1, 9));
    EXPECT_EQ(holder.field, Coordinate(-1, 9));
}

TEST(CoordinateTest, ComparisonsAndHashing) {
    const Coordinate c{3, 4};
    EXPECT_TRUE(CE::IsEqual(c, {3, 4}));
    EXPECT_FALSE(CE::IsEqual(c, {4, 3}));
    EXPECT_TRUE(CE::IsEqual(c, 3, 4));
    EXPECT_TRUE(CE::IsXEqual(c, {3, 0}));
    EXPECT_FALSE(CE::IsYEqual(c, {3, 0}));
    EXPECT_TRUE(c.Equals({3, 4}));
    // The repeated {3, 4} collapses, while the swapped {4, 3} stays distinct.
    std::unordered_set<Coordinate> set{{3, 4}, {4, 3}, {3, 4}};
    EXPECT_EQ(set.size(), 2u);
}

} // namespace
