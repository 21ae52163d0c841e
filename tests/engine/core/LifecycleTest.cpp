/*
 * Pins down when component hooks run and in which order, from waking through frames to
 * destruction. A Recorder component appends "label.Hook" to a global list, and the tests compare
 * that list with the exact sequence they expect after activating, destroying or stepping frames.
 * Waking happens at once when an active object gets a component, whereas Start and the update
 * hooks need a frame. The last test leaves the hooks aside and checks the world's object list
 * through many destroys.
 */
#include "EngineTest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <string>
#include <vector>

namespace {

using engine::testing::EngineTest;

// Shared by all recorders and longer-lived than a single test, so SetUp empties it. Tests that
// care only about later calls clear it again midway.
std::vector<std::string> g_Calls;

class Recorder : public engine::Component {
public:
    // Awake and OnEnable can run inside AddComponent, before a caller is able to set the label, so
    // those calls are recorded under this default.
    std::string label = "r";
    void Awake() override { g_Calls.push_back(label + ".Awake"); }
    void OnEnable() override { g_Calls.push_back(label + ".OnEnable"); }
    void Start() override { g_Calls.push_back(label + ".Start"); }
    void Update() override { g_Calls.push_back(label + ".Update"); }
    void LateUpdate() override { g_Calls.push_back(label + ".LateUpdate"); }
    void OnDisable() override { g_Calls.push_back(label + ".OnDisable"); }
    void OnDestroy() override { g_Calls.push_back(label + ".OnDestroy"); }
};

class LifecycleTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_Calls.clear();
    }
    // Adds a Recorder to the given object, or to a new active one named after the label. Entries
    // that start with "r." are relabelled, so for "a" the entry "r.Awake" becomes "a.Awake". On an
    // inactive object, or inside a WakeBatch, nothing has been recorded yet and there is nothing
    // to rename.
    Recorder* Make(const std::string& label, engine::GameObject* go = nullptr) {
        if (!go)
            go = engine::GameObject::Create(label);
        auto* r = go->AddComponent<Recorder>();
        // Awake already ran with the default label; rename the recorded calls.
        for (auto& c : g_Calls)
            if (c.rfind("r.", 0) == 0)
                c = label + c.substr(1);
        // Hooks that run from here on read the new label themselves.
        r->label = label;
        return r;
    }
};

TEST_F(LifecycleTest, FirstFrameRunsWakeEnableStartUpdateLateInOrder) {
    Make("a");
    Frames(2);
    // Start appears once, before the first Update; the second frame adds only Update and
    // LateUpdate.
    const std::vector<std::string> expected{"a.Awake",      "a.OnEnable", "a.Start",     "a.Update",
                                            "a.LateUpdate", "a.Update",   "a.LateUpdate"};
    EXPECT_EQ(g_Calls, expected);
}

TEST_F(LifecycleTest, InactiveObjectWakesAtFirstActivationOnly) {
    auto* go = engine::GameObject::Create("a");
    // Must come before the component is added, or Awake would run inside AddComponent.
    go->SetActive(false);
    Make("a", go);
    Frames(1);
    EXPECT_TRUE(g_Calls.empty());
    go->SetActive(true);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    go->SetActive(false);
    go->SetActive(true);
    // Switching the object off and on again repeats OnDisable and OnEnable, but Awake does not
    // return.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable"}));
}

TEST_F(LifecycleTest, ChildOfInactiveParentWakesWhenParentActivates) {
    auto* parent = engine::GameObject::Create("p");
    parent->SetActive(false);
    auto* child = engine::GameObject::Create("c");
    child->transform().SetParent(&parent->transform());
    Make("c", child);
    EXPECT_TRUE(g_Calls.empty());
    // The child was never switched off itself; its parent alone makes it inactive in the
    // hierarchy, and that is enough to hold back Awake.
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToEndOfFrameAndImmediateWhenAsked) {
    auto* a = Make("a");
    auto* b = Make("b");
    engine::Ref<Recorder> refA(a), refB(b);
    Frames(1);
    // Drops the calls of the wake-up and the first frame, so the list below shows one frame and
    // the destroy at its end.
    g_Calls.clear();
    engine::Object::Destroy(&a->gameObject());
    EXPECT_TRUE(refA) << "deferred destroy keeps the object until the frame ends";
    Frames(1);
    EXPECT_FALSE(refA);
    // The object marked for destruction still gets its Update and LateUpdate. OnDisable and
    // OnDestroy follow after every LateUpdate of the frame, b's included.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "a.OnDisable",
                                                 "a.OnDestroy"}));
    g_Calls.clear();
    engine::Object::DestroyImmediate(&b->gameObject());
    EXPECT_FALSE(refB);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"b.OnDisable", "b.OnDestroy"}));
}

TEST_F(LifecycleTest, ComponentsThatNeverWokeRunNoHooksAtDestroy) {
    auto* go = engine::GameObject::Create("a");
    go->SetActive(false);
    Make("a", go);
    engine::Object::DestroyImmediate(go);
    // OnDisable and OnDestroy are the counterparts of hooks that never ran here, so they are
    // skipped too.
    EXPECT_TRUE(g_Calls.empty());
}

TEST_F(LifecycleTest, DisabledComponentWakesButDoesNotStartOrUpdate) {
    auto* go = engine::GameObject::Create("a");
    go->SetActive(false);
    auto* r = Make("a", go);
    r->SetEnabled(false);
    go->SetActive(true);
    Frames(1);
    // Activation wakes a disabled component, but OnEnable, Start and the updates wait until it is
    // enabled.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"a.Awake"}));
    r->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, WakeBatchDefersWakeUntilReleasedInCreationOrder) {
    {
        engine::WakeBatch batch;
        Make("a");
        Make("b");
        EXPECT_TRUE(g_Calls.empty());
    }
    // Each component gets Awake and OnEnable together before the next one wakes; it is not all
    // Awakes first.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : engine::Component {
        // Limits the spawning to one object, as Update runs again in the second frame.
        bool spawned = false;
        void Update() override {
            if (!spawned) {
                spawned = true;
                auto* go = engine::GameObject::Create("late");
                go->AddComponent<Recorder>()->label = "late";
            }
        }
    };
    engine::GameObject::Create("s")->AddComponent<Spawner>();
    Frames(1);
    // Create and AddComponent wake the new object within the running Update, before its label is
    // set, hence "r". No Start or Update follows in that same frame.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    Frames(1);
    EXPECT_EQ(g_Calls.back(), "late.LateUpdate");
    // Entries 0 and 1 are the wake-up calls, so index 2 is the first call of the second frame.
    EXPECT_EQ(g_Calls[2], "late.Start");
}

TEST_F(LifecycleTest, ExceptionInHookIsLoggedWithObjectNameAndLoopContinues) {
    struct Thrower : engine::Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    // Created before "after", so the throwing Update comes first in the frame and would cut off
    // the other one if the exception escaped the loop.
    engine::GameObject::Create("bad")->AddComponent<Thrower>();
    Make("after");
    Frames(1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "boom"), 1u);
    EXPECT_TRUE(log.Contains("'bad'"));
    EXPECT_NE(std::find(g_Calls.begin(), g_Calls.end(), "after.Update"), g_Calls.end());
}

TEST_F(LifecycleTest, FindByTypeIncludesInactiveOnlyWhenAsked) {
    auto* go = engine::GameObject::Create("hidden");
    go->AddComponent<Recorder>();
    go->SetActive(false);
    EXPECT_EQ(engine::FindObjectOfType<Recorder>(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<Recorder>(true), nullptr);
    EXPECT_EQ(engine::FindObjectsOfType<Recorder>(true).size(), 1u);
}

TEST_F(LifecycleTest, PersistentObjectsSurviveSceneReset) {
    auto* keep = engine::GameObject::Create("keep");
    auto* drop = engine::GameObject::Create("drop");
    engine::Object::DontDestroyOnLoad(keep);
    // Refs read as empty once their object is destroyed, so "drop" can be tested without touching
    // a dangling pointer.
    engine::Ref<engine::GameObject> k(keep), d(drop);
    engine::World::Get().ResetActiveScene("Next");
    EXPECT_TRUE(k);
    EXPECT_FALSE(d);
    EXPECT_EQ(engine::GameObject::Find("keep"), keep);
}

TEST_F(LifecycleTest, DestroyTokenIsCancelledAtDestroy) {
    auto* r = Make("a");
    auto token = r->destroyCancellationToken();
    EXPECT_EQ(token, r->destroyCancellationToken());
    EXPECT_FALSE(token.IsCancellationRequested());
    // Destroys the component only. The token was taken beforehand and stays usable, so code that
    // holds one can notice the end of its component.
    engine::Object::DestroyImmediate(r);
    EXPECT_TRUE(token.IsCancellationRequested());
}

} // namespace

namespace {

// Destroyed objects leave the world's list at once (nothing keeps them alive), and the survivors keep their
// creation order through any number of destroys and new objects, across the points where the list closes up.
TEST_F(LifecycleTest, DestroyingManyRootsKeepsTheOthersInCreationOrder) {
    std::vector<engine::GameObject*> expected;
    std::vector<std::weak_ptr<engine::Object>> destroyed;
    std::vector<engine::GameObject*> doomed;
    // Every third root survives together with its child: 100 pairs are kept and 200 roots are
    // doomed, whose children go with them.
    for (int i = 0; i < 300; ++i) {
        auto* go = engine::GameObject::Create("Root" + std::to_string(i));
        auto* child = engine::GameObject::Create("Child");
        child->transform().SetParent(&go->transform(), false);
        if (i % 3 == 0) {
            expected.push_back(go);
            expected.push_back(child);
        } else {
            doomed.push_back(go);
        }
    }
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        // Taken before the destroy, because the raw pointer may dangle afterwards. An expired weak
        // pointer proves that nothing still owns the object.
        destroyed.push_back(doomed[i]->weak_from_this());
        engine::Object::DestroyImmediate(doomed[i]);
        // With 200 doomed roots this holds at i = 0, 50, 100 and 150, so four late objects are
        // made.
        if (i % 50 == 0) {
            // New objects made between destroys come after every older survivor.
            auto* late = engine::GameObject::Create("Late" + std::to_string(i));
            expected.push_back(late);
        }
    }
    for (const auto& weak : destroyed)
        EXPECT_TRUE(weak.expired());
    // The late objects were made after all of the first 300 roots; order among survivors is creation order.
    std::vector<engine::GameObject*> inOrder;
    for (engine::GameObject* go : expected)
        if (go->name().rfind("Late", 0) != 0)
            inOrder.push_back(go);
    for (engine::GameObject* go : expected)
        if (go->name().rfind("Late", 0) == 0)
            inOrder.push_back(go);
    // 200 survivors and 4 late objects. A child left over from a doomed root would make the lists
    // differ.
    EXPECT_EQ(engine::World::Get().Objects(true), inOrder);
    // Pairs are stored root first: entries 0 and 1 belong to Root0, 2 is Root3 and 3 its child.
    // Root4 was doomed, since 4 % 3 is 1.
    EXPECT_EQ(engine::World::Get().FindByPath("Root3/Child"), expected[3]);
    EXPECT_EQ(engine::World::Get().FindByPath("Root4"), nullptr);
    // A survivor can still be destroyed after the list closed up around it.
    engine::Object::DestroyImmediate(expected[0]);
    EXPECT_EQ(engine::World::Get().FindByPath("Root0"), nullptr);
    // Root0 takes its child with it, which makes two fewer.
    EXPECT_EQ(engine::World::Get().Objects(true).size(), inOrder.size() - 2);
}

} // namespace
