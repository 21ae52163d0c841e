/*
 * Checks the scalar helpers of Mathf against tables of inputs and exact results, mostly at the
 * places where a simple formula goes wrong: ties, negative input, wrap-around, equal ends and
 * values too large for an int. Small structs carry the rows, and the failure text names the
 * inputs. SmoothDamp is the exception, as it carries a velocity between calls and is therefore run
 * over many frames and judged by how it moves.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace engine {
namespace {

struct RoundCase {
    float value;
    float expected;
};

TEST(MathfTest, RoundsHalfToEvenAndKeepsTheSignOfZero) {
    // Ties go to the even neighbour, so 0.5 gives 0 while 1.5 and 2.5 both give 2. 8388609 is 2^23
    // + 1, where floats have no fraction left: adding 0.5 and flooring would turn it into 8388610.
    const RoundCase cases[] = {{0.5f, 0.0f},   {1.5f, 2.0f},
                               {2.5f, 2.0f},   {3.5f, 4.0f},
                               {-0.5f, -0.0f}, {-1.5f, -2.0f},
                               {-2.5f, -2.0f}, {0.49f, 0.0f},
                               {0.51f, 1.0f},  {-0.51f, -1.0f},
                               {7.0f, 7.0f},   {-0.2f, -0.0f},
                               {1e10f, 1e10f}, {8388609.0f, 8388609.0f}};
    for (const RoundCase& c : cases) {
        SCOPED_TRACE(c.value);
        const float rounded = Mathf::Round(c.value);
        EXPECT_EQ(rounded, c.expected);
        // 0.0 and -0.0 compare equal, so the sign bit needs a check of its own.
        EXPECT_EQ(std::signbit(rounded), std::signbit(c.expected));
        // 1e10 does not fit an int, and casting the expected value would be undefined. The next
        // test covers large input.
        if (std::fabs(c.expected) < 1e9f) {
            EXPECT_EQ(Mathf::RoundToInt(c.value), static_cast<int>(c.expected));
        }
    }
}

TEST(MathfTest, IntConversionsFloorCeilAndSaturate) {
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::FloorToInt(2.999f), 2);
    EXPECT_EQ(Mathf::CeilToInt(2.001f), 3);
    EXPECT_EQ(Mathf::RoundToInt(1e20f), INT_MAX);
    EXPECT_EQ(Mathf::FloorToInt(-1e20f), INT_MIN);
    EXPECT_EQ(Mathf::CeilToInt(Mathf::Infinity), INT_MAX);
    // NaN has no nearest limit to saturate to, so zero is the agreed result.
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

// The columns change meaning with the table: value and length for Repeat and PingPong, from and to
// for DeltaAngle.
struct Binary {
    float a;
    float b;
    float expected;
};

TEST(MathfTest, RepeatWrapsIntoTheLength) {
    // The result lies in [0, length), also for negative input: -10 gives 350 where std::fmod would
    // give -10, and 720 gives 0 rather than 360.
    const Binary cases[] = {{370.0f, 360.0f, 10.0f}, {-10.0f, 360.0f, 350.0f}, {720.0f, 360.0f, 0.0f},
                            {5.5f, 2.0f, 1.5f},      {-0.5f, 2.0f, 1.5f},      {0.0f, 3.0f, 0.0f}};
    for (const Binary& c : cases)
        EXPECT_FLOAT_EQ(Mathf::Repeat(c.a, c.b), c.expected) << c.a << " mod " << c.b;
}

TEST(MathfTest, PingPongBouncesBetweenZeroAndLength) {
    // The period is twice the length: with length 2, the value 5 is 1 into the second period and
    // gives 1, while 3 is on the way back, also at 1.
    const Binary cases[] = {{1.5f, 2.0f, 1.5f}, {3.0f, 2.0f, 1.0f}, {5.0f, 2.0f, 1.0f}, {4.0f, 2.0f, 0.0f}};
    for (const Binary& c : cases)
        EXPECT_FLOAT_EQ(Mathf::PingPong(c.a, c.b), c.expected) << c.a;
}

TEST(MathfTest, DeltaAngleTakesTheShortWayRound) {
    // Results lie in (-180, 180], so a half turn gives +180 whichever way it was written, and 190
    // becomes -170.
    const Binary cases[] = {{10.0f, 350.0f, -20.0f}, {350.0f, 10.0f, 20.0f},  {0.0f, 180.0f, 180.0f},
                            {0.0f, -180.0f, 180.0f}, {1080.0f, 90.0f, 90.0f}, {0.0f, 190.0f, -170.0f},
                            {-720.0f, 45.0f, 45.0f}};
    for (const Binary& c : cases)
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.a, c.b), c.expected) << c.a << " -> " << c.b;
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    // The factor is clamped to 1, and the result is not wrapped: 350 plus the short way of 20 is
    // 370, not 10.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 2.0f), 370.0f);
}

struct Move {
    float current;
    float target;
    float maxDelta;
    float expected;
};

TEST(MathfTest, MoveTowardsStepsWithoutOvershoot) {
    const Move cases[] = {{0.0f, 10.0f, 3.0f, 3.0f},
                          {0.0f, 2.0f, 3.0f, 2.0f},
                          {10.0f, 0.0f, 3.0f, 7.0f},
                          {5.0f, 5.0f, 1.0f, 5.0f},
                          {-1.0f, -4.0f, 1.0f, -2.0f}};
    for (const Move& c : cases)
        EXPECT_FLOAT_EQ(Mathf::MoveTowards(c.current, c.target, c.maxDelta), c.expected) << c.current;

    // A step short of the target follows the short way, so 350 goes up to 355. A step that covers
    // the gap of 20 returns the target as given, 10 and not 370.
    const Move angles[] = {{350.0f, 10.0f, 5.0f, 355.0f},
                           {350.0f, 10.0f, 30.0f, 10.0f},
                           {10.0f, 350.0f, 5.0f, 5.0f},
                           {0.0f, 90.0f, 100.0f, 90.0f}};
    for (const Move& c : angles)
        EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(c.current, c.target, c.maxDelta), c.expected) << c.current;
}

TEST(MathfTest, ApproximatelyScalesWithMagnitude) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    // The allowed difference grows with the values: 0.5 passes at a million, although 0.00001
    // fails at 1. Near zero only a tiny absolute margin is left.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(1e6f, 1e6f + 2.0f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(MathfTest, InterpolationHelpersClamp) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    // Equal ends leave no range to divide by, and the result is 0 rather than NaN.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(3.0f, 3.0f, 3.0f), 0.0f);
    // The curve is t * t * (3 - 2t): 0.0625 * 2.5 = 0.15625.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 1.0f, 0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 2.0f), 10.0f);
    EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
}

TEST(MathfTest, SmoothDampSettlesOnTheTargetWithoutOvershoot) {
    float value = 0.0f;
    float velocity = 0.0f;
    float previous = value;
    for (int frame = 0; frame < 300; ++frame) {
        // velocity is both read and written, so the same variable has to be passed on each frame.
        // 300 frames of 1/60 s are 5 s, long against the smoothing time of 0.3 s.
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        ASSERT_LE(value, 10.0f);
        ASSERT_GE(value, previous);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
    EXPECT_NEAR(velocity, 0.0f, 1e-2f);

    // The speed limit bounds each step.
    value = 0.0f;
    // Without this reset the second run would start with the speed left over from the first.
    velocity = 0.0f;
    value = Mathf::SmoothDamp(value, 100.0f, velocity, 1.0f, 2.0f, 0.1f);
    // The speed limit of 2 over a step of 0.1 s allows 0.2, plus a little for rounding.
    EXPECT_LE(value, 0.2f + 1e-4f);
}

TEST(MathfTest, PowersOfTwo) {
    struct Case {
        int value;
        int next;
        int closest;
        bool isPower;
    };
    // A tie goes up: 6 is 2 away from both 4 and 8 and gives 8, while 5 is nearer to 4. For
    // INT_MAX the next power, 2^31, does not fit an int, so the result is 2^30, below the input.
    // Zero and negative values give 0.
    const Case cases[] = {{0, 0, 0, false},         {1, 1, 1, true},
                          {2, 2, 2, true},          {3, 4, 4, false},
                          {5, 8, 4, false},         {6, 8, 8, false},
                          {1024, 1024, 1024, true}, {1025, 2048, 1024, false},
                          {-4, 0, 0, false},        {INT_MAX, 1 << 30, 1 << 30, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next);
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.value), c.closest);
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.isPower);
    }
}

} // namespace
} // namespace engine
