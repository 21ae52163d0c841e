/*
 * Checks how a transform's world pose derives from its parents and what reparenting does to it.
 * Poses are compared with a small tolerance, since rotations bring rounding. The remaining tests
 * cover lookup by path, the refusal of parent cycles, and the version number that tells whether a
 * world pose may have changed.
 */
#include "EngineTest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

using TransformTest = engine::testing::EngineTest;

::testing::AssertionResult Near(const engine::Vector3& a, const engine::Vector3& b) {
    // The limit applies to the length of the difference, not to each axis.
    if ((a - b).magnitude() < 1e-4f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a.ToString() << " vs " << b.ToString();
}

TEST_F(TransformTest, ChildWorldPoseFollowsParent) {
    auto* parent = engine::GameObject::Create("p");
    auto* child = engine::GameObject::Create("c");
    // With false the child keeps its local values; the pose set next is relative to the parent.
    child->transform().SetParent(&parent->transform(), false);
    child->transform().SetLocalPosition({0, 0, 1});
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
    parent->transform().SetLocalScale({2, 2, 2});
    // A positive yaw turns +z toward +x; scale 2 doubles the offset.
    EXPECT_TRUE(Near(child->transform().position(), {12, 0, 0}));
    // The offset (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and moved by 10 to x = 12.
    // Forward is a direction, so neither scale nor position affects it.
    EXPECT_TRUE(Near(child->transform().forward(), {1, 0, 0}));
    EXPECT_TRUE(Near(parent->transform().InverseTransformPoint({12, 0, 0}), {0, 0, 1}));
    EXPECT_TRUE(Near(child->transform().InverseTransformPoint({12, 0, 0}), {0, 0, 0}));
}

TEST_F(TransformTest, SetParentKeepsWorldPoseWhenAsked) {
    auto* parent = engine::GameObject::Create("p");
    parent->transform().SetPosition({5, 5, 5});
    auto* child = engine::GameObject::Create("c");
    child->transform().SetPosition({1, 2, 3});
    child->transform().SetParent(&parent->transform(), true);
    EXPECT_TRUE(Near(child->transform().position(), {1, 2, 3}));
    // The local position makes up the difference: (1, 2, 3) - (5, 5, 5) = (-4, -3, -2).
    EXPECT_TRUE(Near(child->transform().localPosition(), {-4, -3, -2}));
    // Detaching with false keeps those local numbers, which without a parent become the world
    // position, so the object moves.
    child->transform().SetParent(nullptr, false);
    EXPECT_TRUE(Near(child->transform().position(), {-4, -3, -2}));
}

TEST_F(TransformTest, FindByPathAndCycleRefused) {
    auto* a = engine::GameObject::Create("A");
    auto* b = engine::GameObject::Create("B");
    auto* c = engine::GameObject::Create("C");
    b->transform().SetParent(&a->transform());
    c->transform().SetParent(&b->transform());
    EXPECT_EQ(engine::GameObject::Find("A/B/C"), c);
    EXPECT_EQ(a->transform().Find("B/C"), &c->transform());
    // C already lies below A, so this would close a loop. The call leaves A without a parent and
    // logs one error.
    a->transform().SetParent(&c->transform());
    EXPECT_EQ(a->transform().parent(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(TransformTest, VersionChangesWhenAnAncestorMoves) {
    auto* a = engine::GameObject::Create("A");
    auto* b = engine::GameObject::Create("B");
    b->transform().SetParent(&a->transform());
    const auto before = b->transform().version();
    a->transform().SetPosition({1, 0, 0});
    // Only inequality is checked. B itself was not touched, so the change must come from its
    // parent.
    EXPECT_NE(b->transform().version(), before);

    // Moving between parents whose own change counts differ by one must still read as a change.
    auto* p1 = engine::GameObject::Create("P1");
    auto* p2 = engine::GameObject::Create("P2");
    p2->transform().SetPosition({0, 1, 0});
    b->transform().SetParent(&p2->transform());
    const auto underP2 = b->transform().version();
    // P1 moves twice and P2 moved once, which gives the difference of one. A version that merely
    // added up counts could then repeat its old value after the switch.
    p1->transform().SetPosition({0, 2, 0});
    p1->transform().SetPosition({0, 3, 0});
    b->transform().SetParent(&p1->transform());
    EXPECT_NE(b->transform().version(), underP2);
}

} // namespace
