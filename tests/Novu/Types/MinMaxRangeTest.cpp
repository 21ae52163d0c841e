/*
 * Checks how MinMaxRange turns a value into a fraction and back, what a range of zero width
 * yields, and where random draws may fall.
 */
#include "Novu/Types/MinMaxRange.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Novu::Types::MinMaxRange;

TEST(MinMaxRangeTest, FractionsAreUnclamped) {
    const MinMaxRange range(2.0f, 6.0f);
    // (4 - 2) / (6 - 2) = 0.5, while 8 gives 6 / 4 = 1.5: results are not cut to 0..1.
    EXPECT_FLOAT_EQ(range.GetFraction(4.0f), 0.5f);
    EXPECT_FLOAT_EQ(range.GetFraction(8.0f), 1.5f);
    EXPECT_FLOAT_EQ(range.GetFraction(0.0f), -0.5f);
    EXPECT_FLOAT_EQ(range.GetValueFromFraction(0.25f), 3.0f);
    EXPECT_FLOAT_EQ(range.GetValueFromFraction(2.0f), 10.0f);
}

TEST(MinMaxRangeTest, EmptyRangeDividesByZero) {
    const MinMaxRange range(3.0f, 3.0f);
    // The width is 0, so 4 gives 1 / 0 = infinity and 3 gives 0 / 0 = NaN.
    EXPECT_TRUE(std::isinf(range.GetFraction(4.0f)));
    EXPECT_TRUE(std::isnan(range.GetFraction(3.0f)));
    const MinMaxRange defaulted;
    EXPECT_EQ(defaulted.Min, 0.0f);
    EXPECT_EQ(defaulted.Max, 0.0f);
}

TEST(MinMaxRangeTest, RandomStaysInsideBothEnds) {
    engine::Random::InitState(7);
    const MinMaxRange range(-1.0f, 1.0f);
    for (int i = 0; i < 1000; ++i) {
        const float v = range.GetRandom();
        ASSERT_GE(v, -1.0f);
        ASSERT_LE(v, 1.0f);
    }
    EXPECT_EQ(MinMaxRange(5.0f, 5.0f).GetRandom(), 5.0f);
}

} // namespace
