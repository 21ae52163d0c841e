/*
 * Checks how quaternions are built from Euler degrees, axes and directions, how they rotate
 * vectors, and how they are inverted, decomposed and interpolated. Expected values come from
 * hand-computed tables, from a second way to build the same rotation, or from a round trip back to
 * the input. The tests share no state. One rotation has two quaternions, q and -q, so checks where
 * the sign may differ use SameRotation rather than Near.
 */
#include "engine/math/Quaternion.h"

#include "MathExpect.h"

#include <gtest/gtest.h>

#include <random>

namespace engine {
namespace {

using mathtest::Near;
using mathtest::SameAngle;
using mathtest::SameRotation;

// Sine and cosine of 45 degrees. A quaternion stores the axis times the sine of half the angle,
// and the cosine of that half in w, so a 90-degree turn has this value in both places.
constexpr float kHalf = 0.70710678f;

struct EulerCase {
    Vector3 euler;
    Quaternion expected;
    Vector3 input;
    Vector3 rotated;
};

// Hand-computed: yaw turns +z to +x, pitch turns +z to -y, roll turns +x to +y; Z first, then X, then Y.
TEST(QuaternionTest, EulerFollowsTheWorldConventionsAndOrder) {
    // The combined rows follow from the product yaw * pitch * roll. For {90, 90, 0} that is (0, h,
    // 0, h) * (h, 0, 0, h) with h = kHalf, and since h * h is 0.5 the result is (0.5, 0.5, -0.5,
    // 0.5).
    const EulerCase cases[] = {
        {{0, 90, 0}, {0, kHalf, 0, kHalf}, Vector3::forward(), Vector3::right()},
        {{0, -90, 0}, {0, -kHalf, 0, kHalf}, Vector3::forward(), Vector3::left()},
        {{90, 0, 0}, {kHalf, 0, 0, kHalf}, Vector3::forward(), Vector3::down()},
        {{-90, 0, 0}, {-kHalf, 0, 0, kHalf}, Vector3::forward(), Vector3::up()},
        {{90, 0, 0}, {kHalf, 0, 0, kHalf}, Vector3::up(), Vector3::forward()},
        {{0, 0, 90}, {0, 0, kHalf, kHalf}, Vector3::right(), Vector3::up()},
        {{0, 0, 90}, {0, 0, kHalf, kHalf}, Vector3::up(), Vector3::left()},
        {{0, 180, 0}, {0, 1, 0, 0}, Vector3::forward(), Vector3::back()},
        // Pitch, then yaw: forward -> down, and yaw keeps down.
        {{90, 90, 0}, {0.5f, 0.5f, -0.5f, 0.5f}, Vector3::forward(), Vector3::down()},
        // Roll, then yaw: up -> left -> forward.
        {{0, 90, 90}, {0.5f, 0.5f, 0.5f, 0.5f}, Vector3::up(), Vector3::forward()},
        // Roll, then pitch: right -> up -> forward (pitch first would leave it at up).
        {{90, 0, 90}, {0.5f, -0.5f, 0.5f, 0.5f}, Vector3::right(), Vector3::forward()},
    };
    for (const EulerCase& c : cases) {
        SCOPED_TRACE(c.euler.ToString());
        const Quaternion q = Quaternion::Euler(c.euler);
        EXPECT_TRUE(Near(q, c.expected));
        EXPECT_TRUE(Near(q * c.input, c.rotated));
    }
}

TEST(QuaternionTest, EulerComposesYawPitchRoll) {
    const Vector3 angles[] = {{30, 45, 60}, {-20, 170, 5}, {89, -33, 270}};
    for (const Vector3& e : angles) {
        // The rightmost factor acts first, so this product rolls about z, pitches about x and then
        // yaws about y.
        const Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::up()) *
                                    Quaternion::AngleAxis(e.x, Vector3::right()) *
                                    Quaternion::AngleAxis(e.z, Vector3::forward());
        EXPECT_TRUE(Near(Quaternion::Euler(e), composed)) << e;
    }
}

TEST(QuaternionTest, EulerAnglesRoundTripWrappedIntoZeroTo360) {
    // Pitch stays between -90 and 90 here because a steeper pitch has a second triple for the same
    // rotation: {100, 0, 0} equals {80, 180, 180}. Yaw and roll may lie outside 0 to 360, as 720
    // does.
    const Vector3 angles[] = {{0, 0, 0},      {10, 20, 30},       {-10, -20, -30}, {45, 0, 0},  {0, 270, 0},
                              {80, 190, 359}, {-85, 5, 100},      {30, -170, -60}, {0, 0, 180}, {0.5f, 359.5f, 0},
                              {89.5f, 12, 3}, {-89.5f, 200, 300}, {0, 720, 0}};
    for (const Vector3& e : angles) {
        SCOPED_TRACE(e.ToString());
        const Vector3 result = Quaternion::Euler(e).eulerAngles();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(result[axis], 0.0f);
            // A tiny negative angle such as -1e-6 plus 360 rounds to exactly 360 in float, so
            // wrapping by addition alone would fail this bound.
            EXPECT_LT(result[axis], 360.0f);
            EXPECT_TRUE(SameAngle(result[axis], e[axis], 2e-3f)) << "axis " << axis << " of " << result;
        }
    }
}

TEST(QuaternionTest, EulerAnglesAtThePolesStillDescribeTheRotation) {
    // At a pitch of 90 or -90, yaw and roll turn about the same vertical axis, and only their
    // difference or sum is left. {90, 30, 20} is the same rotation as {90, 10, 0}, and {-90, 10,
    // 10} the same as {-90, 20, 0}. So just the pitch is compared directly, and the rest by
    // rebuilding the rotation.
    const Vector3 angles[] = {{90, 30, 0}, {90, 30, 20}, {-90, 10, 10}, {90, 0, -45}};
    for (const Vector3& e : angles) {
        SCOPED_TRACE(e.ToString());
        const Quaternion q = Quaternion::Euler(e);
        const Vector3 result = q.eulerAngles();
        EXPECT_TRUE(SameAngle(result.x, e.x, 1e-2f)) << result;
        EXPECT_TRUE(SameRotation(Quaternion::Euler(result), q)) << result;
    }
    // Pins the split at the pole for an input without roll: the whole turn goes to yaw and roll
    // comes back as 0.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 30, 0).eulerAngles(), {90, 30, 0}, 1e-3f));
}

TEST(QuaternionTest, EulerAnglesOfRandomRotationsRebuildThem) {
    std::mt19937 rng(1234);
    std::uniform_real_distribution<float> component(-1.0f, 1.0f);
    for (int i = 0; i < 500; ++i) {
        const Quaternion q = Quaternion(component(rng), component(rng), component(rng), component(rng)).normalized();
        // The random w can be negative, and Euler angles cannot tell q from -q, so the rebuilt
        // quaternion may have all its signs flipped.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(q.eulerAngles()), q)) << q;
    }
}

TEST(QuaternionTest, LookRotationPointsForwardAndKeepsUpUpright) {
    const Vector3 directions[] = {Vector3::forward(),  Vector3::back(), Vector3::right(),  Vector3::left(), {1, 1, 1},
                                  {0.3f, -0.8f, 0.2f}, {-2, 0.5f, -7},  {0.01f, 0.99f, 0}, {0, -3, 0.001f}};
    for (const Vector3& direction : directions) {
        SCOPED_TRACE(direction.ToString());
        const Quaternion q = Quaternion::LookRotation(direction);
        EXPECT_TRUE(Near(q * Vector3::forward(), direction.normalized()));
        // Upright: no roll, so right stays horizontal and up keeps a non-negative height.
        EXPECT_NEAR((q * Vector3::right()).y, 0.0f, 1e-5f);
        EXPECT_GE((q * Vector3::up()).y, 0.0f);
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation({0, -1, 1}), Quaternion::Euler(45, 0, 0)));
}

TEST(QuaternionTest, LookRotationDegenerateInputs) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
    // Up parallel to forward: still looks the right way.
    for (const Vector3& direction : {Vector3::up(), Vector3::down()}) {
        // With forward along the vertical, the up direction says nothing about roll, so only the
        // forward direction is checked.
        const Quaternion q = Quaternion::LookRotation(direction);
        EXPECT_TRUE(Near(q * Vector3::forward(), direction));
    }
    const Quaternion custom = Quaternion::LookRotation(Vector3::forward(), Vector3::right());
    EXPECT_TRUE(Near(custom * Vector3::up(), Vector3::right()));
    EXPECT_TRUE(Near(custom * Vector3::forward(), Vector3::forward()));
}

TEST(QuaternionTest, AngleAxisAndFromToRotation) {
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90, Vector3::up()), Quaternion::Euler(0, 90, 0)));
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90, {0, 5, 0}), Quaternion::Euler(0, 90, 0)));
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero()), Quaternion::identity());

    struct Pair {
        Vector3 from;
        Vector3 to;
    };
    // Opposite vectors have a zero cross product and so give no axis; a perpendicular one has to
    // be chosen, and the checks accept any. The pair with the factor 4 shows that length is
    // ignored and that parallel vectors need no turn.
    const Pair pairs[] = {{Vector3::forward(), Vector3::right()},
                          {{1, 2, 3}, {-3, 0.5f, 2}},
                          {Vector3::up(), Vector3::up() * 4.0f},
                          {Vector3::forward(), Vector3::back()},
                          {Vector3::up(), Vector3::down()},
                          {Vector3::right(), Vector3::left()},
                          {{1, 1, 0}, {-1, -1, 0}}};
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.from.ToString() + " -> " + p.to.ToString());
        const Quaternion q = Quaternion::FromToRotation(p.from, p.to);
        EXPECT_TRUE(Near(q * p.from.normalized(), p.to.normalized()));
        // Rejects an extra twist about the target direction, which would still carry one vector
        // onto the other and pass the check above.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), Vector3::Angle(p.from, p.to), 1e-2f);
    }
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity());

    float angle = 0;
    Vector3 axis;
    Quaternion::AngleAxis(70, {1, 1, 0}).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 70.0f, 1e-3f);
    EXPECT_TRUE(Near(axis, Vector3(1, 1, 0).normalized()));
}

TEST(QuaternionTest, InverseAngleAndApproximateEquality) {
    const Quaternion q = Quaternion::Euler(20, 130, -40);
    const Vector3 v(1, -2, 3);
    EXPECT_TRUE(Near(q * Quaternion::Inverse(q), Quaternion::identity()));
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v, 1e-5f));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 90, 0)), 90.0f, 1e-3f);
    // Must be exactly 0. If rounding left the dot product at 1 - 6e-8, twice its arc cosine would
    // already be about 0.04 degrees.
    EXPECT_EQ(Quaternion::Angle(q, q), 0.0f);

    const Quaternion negated(-q.x, -q.y, -q.z, -q.w);
    EXPECT_TRUE(Quaternion::Approximately(q, negated));
    EXPECT_NE(q, negated);
    EXPECT_FALSE(Quaternion::Approximately(q, Quaternion::Euler(20, 131, -40)));
    // A unit product applies the right factor first.
    EXPECT_TRUE(
        Near((Quaternion::Euler(0, 90, 0) * Quaternion::Euler(90, 0, 0)) * Vector3::forward(), Vector3::down()));
    EXPECT_TRUE(
        Near((Quaternion::Euler(90, 0, 0) * Quaternion::Euler(0, 90, 0)) * Vector3::forward(), Vector3::right()));
}

TEST(QuaternionTest, InterpolationTakesTheShortPath) {
    const Quaternion start = Quaternion::identity();
    const Quaternion end = Quaternion::Euler(0, 90, 0);
    const Quaternion flippedEnd(-end.x, -end.y, -end.z, -end.w);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(start, end, 0.5f), Quaternion::Euler(0, 45, 0)));
    // The dot product of start and flippedEnd is negative. Without flipping one of them the
    // midpoint would be a yaw of -135 degrees instead of 45.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(start, flippedEnd, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(start, end, 0.25f), Quaternion::Euler(0, 22.5f, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(start, end, 3.0f), end));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(start, end, 2.0f), Quaternion::Euler(0, 180, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(start, flippedEnd, 0.5f), Quaternion::Euler(0, 45, 0)));
    // Equal ends have an angle of 0 between them, so dividing by its sine would give NaN.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(end, end, 0.5f), end));

    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(start, end, 30), Quaternion::Euler(0, 30, 0)));
    // The step of 200 is larger than the 90 degrees to go, so the result is exactly end, with no
    // overshoot.
    EXPECT_EQ(Quaternion::RotateTowards(start, end, 200), end);
}

TEST(QuaternionTest, DefaultIsIdentityAndNormalizingZeroGivesIdentity) {
    EXPECT_EQ(Quaternion(), Quaternion::identity());
    EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity());
    EXPECT_TRUE(Near(Quaternion(0, 0, 0, 3).normalized(), Quaternion::identity()));
    EXPECT_EQ(Quaternion::identity().ToString(), "(0.00000, 0.00000, 0.00000, 1.00000)");
    EXPECT_THROW((void)Quaternion()[4], std::out_of_range);
}

} // namespace
} // namespace engine
