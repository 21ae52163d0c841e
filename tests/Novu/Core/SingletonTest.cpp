/*
 * Exercises how Singleton finds, creates and caches its instance, with a small Keeper component as
 * the subject. Instance() returns the cached object while that is alive, otherwise searches the
 * scene, and creates a named object when the search finds none. Keeper counts its wakes and notes
 * its object's name at that moment, which lets the tests see when a creation took place.
 */
#include "EngineTest.h"

#include "Novu/Core/Singleton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

namespace Quarrix::Testing {
class Keeper : public Singleton<Keeper> {
public:
    // Static, so it counts across all Keeper objects and has to be reset before each test.
    static inline int wakes = 0;
    std::string nameAtWake;

protected:
    void OnInitialize() override {
        ++wakes;
        // Copied at wake because the object is renamed afterwards, and only this copy shows the
        // order.
        nameAtWake = gameObject().name();
    }
};
} // namespace Quarrix::Testing

ENGINE_TYPE_NAME(Quarrix::Testing::Keeper, "Quarrix.Testing.Keeper")

namespace {

using engine::testing::EngineTest;
using Quarrix::Testing::Keeper;

// Kept character for character, double space included, because log entries are counted by this
// text.
constexpr const char* kDuplicateError = "[Singleton] Something went really wrong  - there should never be more than 1 "
                                        "singleton! Reopening the scene might fix it.";

class SingletonTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Keeper::wakes = 0;
    }
};

TEST_F(SingletonTest, CreatesNamedObjectOnceAndCachesIt) {
    Keeper* first = Keeper::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Keeper::wakes, 1);
    // The component wakes inside creation, before the object gets its name.
    EXPECT_NE(first->nameAtWake, "[Singleton] Quarrix.Testing.Keeper");
    EXPECT_EQ(first->gameObject().name(), "[Singleton] Quarrix.Testing.Keeper");
    EXPECT_EQ(Keeper::Instance(), first);
    EXPECT_EQ(engine::FindObjectsOfType<Keeper>().size(), 1u);

    // A second object added later does not disturb the cached instance: no search, no error.
    engine::GameObject::Create("extra")->AddComponent<Keeper>();
    EXPECT_EQ(Keeper::Instance(), first);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(SingletonTest, FindsExistingSceneObject) {
    Keeper* placed = engine::GameObject::Create("placed")->AddComponent<Keeper>();
    // The unchanged name and the single Keeper below show that the placed object was adopted and
    // none was created.
    EXPECT_EQ(Keeper::Instance(), placed);
    EXPECT_EQ(placed->gameObject().name(), "placed");
    EXPECT_EQ(engine::FindObjectsOfType<Keeper>().size(), 1u);
}

TEST_F(SingletonTest, SearchesAgainAfterDestroyAndCreatesWhenNoneIsLeft) {
    Keeper* first = Keeper::Instance();
    // Leaves the cache pointing at a destroyed object. The next Instance() must notice that, and
    // two wakes in total prove a second creation.
    engine::Object::DestroyImmediate(&first->gameObject());
    Keeper* second = Keeper::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->IsDestroyed());
    EXPECT_EQ(Keeper::wakes, 2);
    EXPECT_EQ(engine::FindObjectsOfType<Keeper>().size(), 1u);
}

TEST_F(SingletonTest, DuplicatesLogErrorOncePerSearchAndReturnOne) {
    Keeper* a = engine::GameObject::Create("a")->AddComponent<Keeper>();
    Keeper* b = engine::GameObject::Create("b")->AddComponent<Keeper>();
    Keeper* found = Keeper::Instance();
    // Which of the two is returned depends on the search order, so either is accepted.
    EXPECT_TRUE(found == a || found == b);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, kDuplicateError), 1u);
    // Cached now: no second search, no second error; nothing was destroyed.
    EXPECT_EQ(Keeper::Instance(), found);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<Keeper>().size(), 2u);
}

TEST_F(SingletonTest, InitMovesInstanceToPersistentScene) {
    Keeper* keeper = Keeper::Instance();
    keeper->Init();
    // Compares addresses, so it has to be the very same scene object.
    EXPECT_EQ(&keeper->gameObject().scene(), &engine::World::Get().persistentScene());
}

} // namespace
