/*
 * Checks the float and integer vector types on small inputs worked out by hand: products,
 * normalizing, comparison, text, conversion, hashing, angles and movement. Where several inputs
 * share a check, a table of cases runs through one loop. Exact equality suits results that fit a
 * float, and a tolerance covers those where a root, a division or trigonometry may round. The
 * tests share no state.
 */
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"

#include "MathExpect.h"

#include <gtest/gtest.h>

#include <sstream>
#include <unordered_set>

namespace engine {
namespace {

using mathtest::Near;

// The order of the factors decides the sign: up x forward is right, and swapping them gives left.
// Face normals worked out from triangle winding depend on this.
TEST(VectorTest, CrossFollowsTheLeftHandedAxes) {
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
    EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::up()), Vector3::left());
}

TEST(VectorTest, NormalizedIsZeroBelowTheThreshold) {
    // The cut-off lies between the two short inputs: a length of 1e-6 becomes zero, while 1e-4 is
    // still scaled up to a unit vector.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero());
    EXPECT_EQ(Vector3::zero().normalized(), Vector3::zero());
    EXPECT_TRUE(Near(Vector3(3, 4, 0).normalized(), {0.6f, 0.8f, 0}));
    EXPECT_TRUE(Near(Vector3(1e-4f, 0, 0).normalized(), Vector3::right()));
    Vector2 v(0, -5);
    v.Normalize();
    EXPECT_EQ(v, Vector2::down());
    EXPECT_FLOAT_EQ(Vector3(2, 3, 6).magnitude(), 7.0f);
    EXPECT_FLOAT_EQ(Vector4(1, 1, 1, 1).magnitude(), 2.0f);
}

TEST(VectorTest, ApproximatelyIsSeparateFromExactEquality) {
    const Vector3 a(1, 2, 3);
    EXPECT_TRUE(Vector3::Approximately(a, a + Vector3(1e-6f, -1e-6f, 0)));
    EXPECT_NE(a, a + Vector3(1e-6f, 0, 0));
    EXPECT_FALSE(Vector3::Approximately(a, a + Vector3(2e-5f, 0, 0)));
    EXPECT_TRUE(Vector2::Approximately({1, 1}, {1, 1.000001f}));
    EXPECT_FALSE(Vector2::Approximately({1, 1}, {1, 1.0001f}));
    EXPECT_TRUE(Vector4::Approximately({1, 1, 1, 1}, {1, 1, 1, 1.000001f}));
}

TEST(VectorTest, ToStringUsesTwoDecimals) {
    EXPECT_EQ(Vector3(1, 2, 3).ToString(), "(1.00, 2.00, 3.00)");
    EXPECT_EQ(Vector3(-0.5f, 0.126f, 1234.567f).ToString(), "(-0.50, 0.13, 1234.57)");
    EXPECT_EQ(Vector2(1, 2).ToString(), "(1.00, 2.00)");
    EXPECT_EQ(Vector4(1, 2, 3, 4).ToString(), "(1.00, 2.00, 3.00, 4.00)");
    EXPECT_EQ(Vector2Int(1, -2).ToString(), "(1, -2)");
    EXPECT_EQ(Vector3Int(7, 0, -3).ToString(), "(7, 0, -3)");
    std::ostringstream out;
    // Streaming keeps the stream's own number format, so 0.1 and 2 appear without the padding to
    // two decimals that ToString adds.
    out << Vector3(0.1f, 2, -3);
    EXPECT_EQ(out.str(), "(0.1, 2, -3)");
}

TEST(VectorTest, Conversions) {
    EXPECT_EQ(Vector3(Vector2(1, 2)), Vector3(1, 2, 0));
    EXPECT_EQ(Vector2(Vector3(1, 2, 3)), Vector2(1, 2));
    EXPECT_EQ(Vector4(Vector3(1, 2, 3)), Vector4(1, 2, 3, 0));
    EXPECT_EQ(Vector3(Vector4(1, 2, 3, 4)), Vector3(1, 2, 3));
    EXPECT_EQ(Vector2(Vector2Int(3, -4)), Vector2(3, -4));
    EXPECT_EQ(Vector3(Vector3Int(3, -4, 5)), Vector3(3, -4, 5));
    // Floor goes towards negative infinity, so -0.5 becomes -1, where a plain cast to int would
    // give 0.
    EXPECT_EQ(Vector2Int::FloorToInt({-0.5f, 1.5f}), Vector2Int(-1, 1));
    // Halves round to the even neighbour: 2.5 gives 2, while -1.5 gives -2.
    EXPECT_EQ(Vector3Int::RoundToInt({2.5f, -1.5f, 0.4f}), Vector3Int(2, -2, 0));
}

TEST(VectorTest, ArithmeticAndIndexing) {
    Vector3 v(1, 2, 3);
    EXPECT_EQ(2.0f * v - v / 2.0f, Vector3(1.5f, 3, 4.5f));
    EXPECT_EQ(-v + Vector3::one(), Vector3(0, -1, -2));
    EXPECT_EQ(Vector3::Scale(v, {2, 0, -1}), Vector3(2, 0, -3));
    v[2] = 9;
    EXPECT_EQ(v.z, 9.0f);
    EXPECT_THROW((void)v[3], std::out_of_range);
    EXPECT_THROW((void)Vector2()[-1], std::out_of_range);
    EXPECT_EQ(Vector2Int(1, 2) * 3 - Vector2Int(1, 1), Vector2Int(2, 5));
    EXPECT_EQ(Vector2Int(3, 4).sqrMagnitude(), 25);
    EXPECT_FLOAT_EQ(Vector2Int::Distance({0, 0}, {3, 4}), 5.0f);
    EXPECT_FLOAT_EQ(Vector3Int::Distance({1, 1, 1}, {3, 4, 7}), 7.0f);
}

TEST(VectorTest, IntVectorsHashAsMapKeys) {
    std::unordered_set<Vector2Int> cells;
    for (int x = -20; x < 20; ++x)
        for (int y = -20; y < 20; ++y)
            cells.insert({x, y});
    EXPECT_EQ(cells.size(), 1600u);
    EXPECT_EQ(cells.count({-20, 19}), 1u);
    EXPECT_EQ(cells.count({20, 0}), 0u);
    // A symmetric mix such as x ^ y would give both keys the same hash and make mirrored cells
    // collide.
    EXPECT_NE(std::hash<Vector2Int>{}({1, 2}), std::hash<Vector2Int>{}({2, 1}));

    std::unordered_set<Vector3Int> voxels;
    for (int i = 0; i < 1000; ++i)
        voxels.insert({i % 10, (i / 10) % 10, i / 100});
    EXPECT_EQ(voxels.size(), 1000u);
}

TEST(VectorTest, AnglesInDegrees) {
    struct Case {
        Vector3 from;
        Vector3 to;
        float angle;
        float signedAboutUp;
    };
    // Opposite vectors, and a zero vector with its partner, have a zero cross product, so the axis
    // cannot give a sign. A half turn then counts as +180, and a zero vector, having no direction,
    // gives 0.
    const Case cases[] = {{Vector3::forward(), Vector3::right(), 90, 90},
                          {Vector3::forward(), Vector3::left(), 90, -90},
                          {Vector3::forward(), {1, 0, 1}, 45, 45},
                          {Vector3::forward(), Vector3::back(), 180, 180},
                          {Vector3::forward(), Vector3::forward() * 3.0f, 0, 0},
                          {Vector3::zero(), Vector3::up(), 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from.ToString() + " -> " + c.to.ToString());
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-3f);
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, Vector3::up()), c.signedAboutUp, 1e-3f);
    }
    EXPECT_NEAR(Vector2::Angle(Vector2::right(), {1, 1}), 45.0f, 1e-3f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f, 1e-3f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f, 1e-3f);
    EXPECT_EQ(Vector2::Perpendicular(Vector2::right()), Vector2::up());
}

TEST(VectorTest, MoveTowardsAndClampMagnitude) {
    struct Case {
        Vector3 current;
        Vector3 target;
        float maxDelta;
        Vector3 expected;
    };
    // The rows cover a partial step, a target nearer than the step, a start already on the target,
    // where the distance 0 must not become a divisor, and a diagonal: 2.5 of a length of 5 is half
    // of {3, 4, 0}.
    const Case cases[] = {{Vector3::zero(), {10, 0, 0}, 3, {3, 0, 0}},
                          {Vector3::zero(), {0, 2, 0}, 3, {0, 2, 0}},
                          {{1, 1, 1}, {1, 1, 1}, 5, {1, 1, 1}},
                          {Vector3::zero(), {3, 4, 0}, 2.5f, {1.5f, 2, 0}}};
    for (const Case& c : cases)
        EXPECT_TRUE(Near(Vector3::MoveTowards(c.current, c.target, c.maxDelta), c.expected)) << c.target;
    EXPECT_TRUE(Near(Vector3(Vector2::MoveTowards({0, 0}, {0, 10}, 4)), {0, 4, 0}));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({3, 4, 0}, 1), {0.6f, 0.8f, 0}));
    EXPECT_EQ(Vector3::ClampMagnitude({3, 4, 0}, 10), Vector3(3, 4, 0));
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 0, 0}, 1.5f), Vector3(10, 0, 0));
    EXPECT_EQ(Vector3::LerpUnclamped({0, 0, 0}, {10, 0, 0}, 1.5f), Vector3(15, 0, 0));
}

TEST(VectorTest, ProjectionAndReflection) {
    // The normal has length 2, so its squared length must be divided out: the dot product 8 over 4
    // gives 2, and 2 * {0, 2, 0} is {0, 4, 0}.
    EXPECT_TRUE(Near(Vector3::Project({3, 4, 5}, {0, 2, 0}), {0, 4, 0}));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane({3, 4, 5}, {0, 2, 0}), {3, 0, 5}));
    EXPECT_EQ(Vector3::Project({3, 4, 5}, Vector3::zero()), Vector3::zero());
    EXPECT_TRUE(Near(Vector3::Reflect({1, -1, 0}, Vector3::up()), {1, 1, 0}));
    EXPECT_EQ(Vector2::Reflect({1, -1}, Vector2::up()), Vector2(1, 1));
    Vector3 normal(0, 3, 0);
    Vector3 tangent(1, 1, 0);
    // Both arguments are changed in place. The normal is scaled to unit length and the tangent
    // loses its part along it, so {1, 1, 0} becomes {1, 0, 0}.
    Vector3::OrthoNormalize(normal, tangent);
    EXPECT_TRUE(Near(normal, Vector3::up()));
    EXPECT_TRUE(Near(tangent, Vector3::right()));
}

TEST(VectorTest, SlerpRotatesAndInterpolatesLength) {
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::forward(), Vector3::right(), 0.5f), Vector3(1, 0, 1).normalized()));
    // Direction and length are blended apart: the direction stops at 45 degrees and the length at
    // (2 + 4) / 2 = 3. A straight blend would give (2, 0, 1), which is only about 2.24 long.
    const Vector3 mid = Vector3::Slerp(Vector3::forward() * 2.0f, Vector3::right() * 4.0f, 0.5f);
    EXPECT_NEAR(mid.magnitude(), 3.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Angle(mid, Vector3::forward()), 45.0f, 1e-3f);
    // Opposite directions still turn through a perpendicular.
    const Vector3 half = Vector3::Slerp(Vector3::forward(), Vector3::back(), 0.5f);
    EXPECT_NEAR(half.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(half, Vector3::forward()), 0.0f, 1e-5f);
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::forward(), Vector3::right(), 5.0f), Vector3::right()));
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::zero(), Vector3::right() * 2.0f, 0.5f), Vector3::right()));
}

TEST(VectorTest, SmoothDampReachesTheTargetWithoutOvershoot) {
    const Vector3 target(4, -2, 8);
    Vector3 position;
    Vector3 velocity;
    for (int frame = 0; frame < 300; ++frame) {
        // The velocity is kept across frames, since each call carries on from the speed the last
        // one left. 300 frames of 1/60 second make 5 seconds, twenty times the smoothing time,
        // which leaves ample time to settle.
        position = Vector3::SmoothDamp(position, target, velocity, 0.25f, Mathf::Infinity, 1.0f / 60.0f);
        // The product turns positive once the position passes the plane through the target, seen
        // from the origin. ASSERT stops at the first such frame instead of reporting the later
        // ones too.
        ASSERT_LE(Vector3::Dot(position - target, target), 1e-4f) << "overshot at frame " << frame;
    }
    EXPECT_TRUE(Near(position, target, 1e-3f));
}

} // namespace
} // namespace engine
