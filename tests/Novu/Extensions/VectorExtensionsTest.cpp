/*
 * Checks the vector helpers for replacing components, rounding, snapping, rotating about a pivot,
 * measuring angles and random offsets. Most are pure functions compared exactly, while results
 * that pass through trigonometry are compared within a tolerance. The last test uses engine
 * objects for the transform overloads and replays a seeded random sequence to predict an offset.
 */
#include "EngineTest.h"

#include "Novu/Extensions/VectorExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

#include <limits>

namespace {

using engine::Vector2;
using engine::Vector3;
namespace VE = Novu::Extensions::VectorExtensions;

// Each component has its own tolerance, so a failure names the axis that is off.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(VectorExtensionsTest, ComponentReplacement) {
    const float inf = std::numeric_limits<float>::infinity();
    // kKeep marks a component to leave alone. Infinity on the next line is stored like any other
    // number, so it cannot serve as that marker.
    EXPECT_EQ(VE::SetAxis({1, 2, 3}, VE::kKeep, 5, VE::kKeep), Vector3(1, 5, 3));
    EXPECT_EQ(VE::SetAxis({1, 2, 3}, inf), Vector3(inf, 2, 3));
    EXPECT_EQ(VE::SetAxis({1, 2, 3}), Vector3(1, 2, 3));
    EXPECT_EQ(VE::Change(Vector2(1, 2), std::nullopt, 3.0f), Vector2(1, 3));
    // Change marks kept components with nullopt, which leaves 0 free as a real new value.
    EXPECT_EQ(VE::Change(Vector3(1, 2, 3), 0.0f, std::nullopt, 9.0f), Vector3(0, 2, 9));
    EXPECT_EQ(VE::ToVector2({4, 5, 6}), Vector2(4, 5));
}

TEST(VectorExtensionsTest, RoundingAndSnapping) {
    // Halves go to the even neighbour: 2.5 to 2, 3.5 to 4 and -2.5 to -2.
    EXPECT_EQ(VE::Round({2.5f, 3.5f, -2.5f}), Vector3(2, 4, -2));
    EXPECT_EQ(VE::Round({0.4f, 0.6f, -1.6f}), Vector3(0, 1, -2));
    EXPECT_EQ(VE::Abs({-1, 2, -3}), Vector3(1, 2, 3));
    EXPECT_EQ(VE::Ceil({0.1f, -0.9f, 2}), Vector3(1, -0.0f, 2));
    // 1.26 / 0.5 = 2.52, which rounds to 3 steps of 0.5, or 1.5.
    EXPECT_EQ(VE::Snap({1.26f, 0, 0}, 0.5f), Vector3(1.5f, 0, 0));
    EXPECT_EQ(VE::Snap({1.25f, 0.75f, 2.4f}, 0.5f), Vector3(1.0f, 1.0f, 2.5f)); // halves go to the even multiple
    EXPECT_EQ(VE::Snap({3.4f, -3.6f, 0.5f}), Vector3(3, -4, 0));
    // An offset of 0.5 moves the grid points to 0.5, 1.5, 2.5 and so on. The nearest to 1.2 is
    // 1.5; without the offset it would be 1.
    ExpectNear(VE::SnapOffset({1.2f, 0, 0}, {0.5f, 0, 0}, 1.0f), {1.5f, 0, 0});
}

TEST(VectorExtensionsTest, RotationAboutPivot) {
    const Vector3 pivot(1, 0, 0);
    // Relative to the pivot the point is (0, 0, 1). A quarter turn about y makes that (1, 0, 0),
    // and adding the pivot back gives (2, 0, 0).
    ExpectNear(VE::RotateAroundPivot({1, 0, 1}, pivot, Vector3(0, 90, 0)), {2, 0, 0});
    ExpectNear(VE::RotateAroundPivot({1, 0, 1}, pivot, Vector3::up(), 90.0f), {2, 0, 0});
    ExpectNear(VE::RotateAroundPivot({1, 0, 1}, pivot, engine::Quaternion::AngleAxis(180, Vector3::up())), {1, 0, -1});
    ExpectNear(VE::RotateAroundPivot(pivot, pivot, Vector3(30, 60, 90)), pivot);
}

TEST(VectorExtensionsTest, AngleToVectorInXYPlane) {
    struct Case {
        Vector2 target;
        float expected;
    };
    // The result is the usual angle from the x axis plus 180, so it is 225 for (1, 1). Pointing
    // left gives 360, not 0.
    const Case cases[] = {{{1, 0}, 180}, {{0, 1}, 270}, {{-1, 0}, 360}, {{0, -1}, 90}, {{1, 1}, 225}};
    for (const auto& c : cases)
        EXPECT_NEAR(VE::GetAngleToVector(Vector3::zero(), c.target), c.expected, 1e-4f) << c.target;
    // The z of 5 is ignored: from (1, 1) to (2, 1) the direction is plain +x.
    EXPECT_NEAR(VE::GetAngleToVector(Vector3(1, 1, 5), Vector2(2, 1)), 180.0f, 1e-4f);
}

class VectorComponentTest : public engine::testing::EngineTest {};

TEST_F(VectorComponentTest, AngleFromComponentsAndRandomOffset) {
    auto* a = engine::GameObject::Create("a");
    auto* b = engine::GameObject::Create("b");
    a->transform().SetPosition({1, 1, 0});
    b->transform().SetPosition({1, 2, 7});
    EXPECT_NEAR(VE::GetAngleToVector(a->transform(), b->transform()), 270.0f, 1e-4f);
    EXPECT_NEAR(VE::GetAngleToVector(a->transform(), Vector2(0, 1)), 360.0f, 1e-4f);

    engine::Random::InitState(9);
    // Drawn in separate statements because C++ does not fix the order in which arguments of one
    // call are evaluated.
    const float x = engine::Random::Range(-2.0f, 2.0f);
    const float y = engine::Random::Range(-2.0f, 2.0f);
    const float z = engine::Random::Range(-2.0f, 2.0f);
    // Seeding again replays the same three numbers, so the check holds only if Offset draws x, y
    // and z in that order from the same range.
    engine::Random::InitState(9);
    EXPECT_EQ(VE::Offset({10, 10, 10}, 2.0f), Vector3(10 + x, 10 + y, 10 + z));
}

} // namespace
