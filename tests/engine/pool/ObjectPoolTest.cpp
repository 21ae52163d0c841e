/*
 * Checks that pooled copies of a template object are reused and come back in the template's state.
 * Get hands out a waiting copy or makes a new one, and Release deactivates it and puts it back.
 * CountInactive tells how many copies are waiting, while CountAll also includes those handed out.
 * The pool belongs to the template object, so destroying the template ends the pool. The fixture
 * builds one template with two Counter components, which lets the typed Get show which of them it
 * returned.
 */
#include "EngineTest.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/pool/ObjectPool.h"

#include <gtest/gtest.h>

namespace PoolTest {

// Counts its enable and disable calls; its label shows which template component a copy came from.
class Counter : public engine::Component {
public:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
    void Serialize(engine::Fields& fields) override { fields("m_Label", m_Label); }
    int enables = 0;
    int disables = 0;
    std::string m_Label;
};

} // namespace PoolTest

ENGINE_REGISTER_COMPONENT(PoolTest::Counter)

namespace PoolTest {
namespace {

using engine::GameObject;
using engine::ObjectPool;
using engine::Quaternion;
using engine::Vector3;

class ObjectPoolTest : public engine::testing::EngineTest {
protected:
    // The base SetUp runs first because the template is created in the world's template scene.
    // Position, rotation and scale all differ from the defaults, so a copy that was merely reset
    // to identity would fail the checks.
    void SetUp() override {
        EngineTest::SetUp();
        original = GameObject::Create("Coin", &engine::World::Get().templateScene());
        original->transform().SetLocalPosition(Vector3(1, 0, 0));
        original->transform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
        original->transform().SetLocalScale(Vector3(2, 2, 2));
        original->AddComponent<Counter>()->m_Label = "first";
        original->AddComponent<Counter>()->m_Label = "second";
    }
    GameObject* original = nullptr;
};

TEST_F(ObjectPoolTest, AReleasedCopyComesBackPlacedLikeAFreshOne) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().SetPosition(Vector3(0, 10, 0));

    GameObject* first = ObjectPool::Get(*original);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->transform().localScale(), Vector3(2, 2, 2));
    // A user shrinks and moves it, then gives it back.
    first->transform().SetLocalScale(Vector3(0, 0, 0));
    // These changes must not survive the round trip through the pool.
    first->transform().SetPosition(Vector3(5, 5, 5));
    ObjectPool::Release(first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(ObjectPool::CountInactive(*original), 1u);

    // The template's pose is taken as local to the new parent: the copy gets local position (1, 0,
    // 0) although the parent stands at y = 10.
    GameObject* again = ObjectPool::Get(*original, &parent->transform());
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(again->transform().parent(), &parent->transform());
    EXPECT_EQ(again->transform().localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(again->transform().localPosition(), Vector3(1, 0, 0));
    EXPECT_TRUE(Quaternion::Approximately(again->transform().localRotation(), Quaternion::Euler(0, 90, 0)));
    EXPECT_EQ(ObjectPool::CountInactive(*original), 0u);

    // Nothing left in the pool: the next one is a new copy.
    GameObject* second = ObjectPool::Get(*original);
    EXPECT_NE(second, first);
    EXPECT_EQ(ObjectPool::CountAll(*original), 2u);
}

// Here the pose is in world space. With the parent at y = 10, world y = 4 means local y = -6, so
// applying the pose locally would be noticed.
TEST_F(ObjectPoolTest, APoseIsAppliedInWorldSpaceToNewAndReusedCopies) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().SetPosition(Vector3(0, 10, 0));
    const Vector3 position(3, 4, 5);
    const Quaternion rotation = Quaternion::Euler(0, 0, 30);
    for (const char* round : {"new", "reused"}) {
        SCOPED_TRACE(round);
        GameObject* copy = ObjectPool::Get(*original, position, rotation, &parent->transform());
        EXPECT_EQ(copy->transform().parent(), &parent->transform());
        EXPECT_TRUE(Vector3::Approximately(copy->transform().position(), position));
        EXPECT_TRUE(Quaternion::Approximately(copy->transform().rotation(), rotation));
        EXPECT_EQ(copy->transform().localScale(), Vector3(2, 2, 2));
        copy->transform().SetLocalScale(Vector3(0.5f, 0.5f, 0.5f));
        ObjectPool::Release(copy);
    }
    // A total of 1 proves that the second round really reused the first copy.
    EXPECT_EQ(ObjectPool::CountAll(*original), 1u);
}

TEST_F(ObjectPoolTest, ASecondReleaseDoesNothing) {
    GameObject* copy = ObjectPool::Get(*original);
    ObjectPool::Release(copy);
    ObjectPool::Release(copy);
    EXPECT_EQ(ObjectPool::CountInactive(*original), 1u);
    // The second release must not run the disable callbacks again.
    EXPECT_EQ(copy->GetComponent<Counter>()->disables, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
    // It is handed out once, not twice.
    EXPECT_EQ(ObjectPool::Get(*original), copy);
    // Had the copy been stored twice, this call would return it again while it is already in use.
    EXPECT_NE(ObjectPool::Get(*original), copy);
}

TEST_F(ObjectPoolTest, ReleasingAnObjectNoPoolMadeWarnsAndLeavesItAlone) {
    GameObject* stranger = GameObject::Create("Stranger");
    ObjectPool::Release(stranger);
    EXPECT_TRUE(stranger->activeSelf());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'Stranger' was not made by a pool"));
    // The cast gives the null pointer a type, since Release also accepts components. Null gets a
    // warning of its own.
    ObjectPool::Release(static_cast<GameObject*>(nullptr));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Release of a missing object"));
}

// Three filled copies serve three calls without raising the total; the fourth call finds the pool
// empty and makes a new copy, so the total becomes 4.
TEST_F(ObjectPoolTest, PopulateFillsThePoolThatGetThenDrains) {
    ObjectPool::Populate(*original, 3);
    EXPECT_EQ(ObjectPool::CountInactive(*original), 3u);
    EXPECT_EQ(ObjectPool::CountAll(*original), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(ObjectPool::Get(*original)->activeSelf());
    EXPECT_EQ(ObjectPool::CountAll(*original), 3u);
    ObjectPool::Get(*original);
    EXPECT_EQ(ObjectPool::CountAll(*original), 4u);
}

// The copy is destroyed while it waits in the pool. It must drop out of both counts, or the next
// Get would hand out a dead object.
TEST_F(ObjectPoolTest, CopiesDestroyedElsewhereLeaveThePool) {
    GameObject* copy = ObjectPool::Get(*original);
    ObjectPool::Release(copy);
    GameObject::DestroyImmediate(copy);
    EXPECT_EQ(ObjectPool::CountInactive(*original), 0u);
    EXPECT_EQ(ObjectPool::CountAll(*original), 0u);
    GameObject* fresh = ObjectPool::Get(*original);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->activeSelf());

    // A template that goes takes its pool with it; its copies become plain objects.
    GameObject::DestroyImmediate(original);
    EXPECT_FALSE(ObjectPool::Owns(*fresh));
    // With its pool gone the copy is treated like a stranger: a warning, and it stays active.
    ObjectPool::Release(fresh);
    EXPECT_TRUE(fresh->activeSelf());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "was not made by a pool"));
}

// Components come back in the order they were added, so templates[1] is the one labelled "second".
// The copy must match by position, not simply be the first Counter found.
TEST_F(ObjectPoolTest, TheTypedGetReturnsTheCopyOfTheTemplateComponentAsked) {
    auto templates = original->GetComponents<Counter>();
    ASSERT_EQ(templates.size(), 2u);
    Counter* copy = ObjectPool::Get(*templates[1], Vector3(1, 2, 3), Quaternion::identity());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, templates[1]);
    EXPECT_EQ(copy->m_Label, "second");
    ObjectPool::Release(copy);
    // Releasing through one component returns the whole object, so asking through the other
    // template component yields the same object.
    EXPECT_EQ(&ObjectPool::Get(*templates[0])->gameObject(), &copy->gameObject()); // one pool per template object
}

} // namespace
} // namespace PoolTest
