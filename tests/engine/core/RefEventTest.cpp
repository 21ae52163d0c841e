/*
 * Checks the ways code here refers to things that may go away: object references, event handlers
 * and cancellation tokens. A Ref turns empty when its object is destroyed, even if a shared
 * pointer still holds the memory. Events match handlers by identity, not by what they do, and a
 * running invocation works on the handlers present when it began. Cancellation runs its callbacks
 * once and passes on to linked sources.
 */
#include "EngineTest.h"

#include "engine/core/Cancellation.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace {

using engine::testing::EngineTest;

struct Marker : engine::Component {};
// Has no tie to engine::Object, so a Ref to it must follow the life of the component that
// implements it.
struct IThing {
    virtual ~IThing() = default;
    virtual int Value() const = 0;
};
struct Thing : engine::Component, IThing {
    int Value() const override { return 7; }
};

using RefTest = EngineTest;

TEST_F(RefTest, ReadsEmptyAfterDestroyAndArrowThrows) {
    auto* m = engine::GameObject::Create("m")->AddComponent<Marker>();
    engine::Ref<Marker> ref(m);
    EXPECT_TRUE(ref);
    EXPECT_EQ(ref.get(), m);
    // Destroying the GameObject destroys its components, so a reference to the component empties
    // as well.
    engine::Object::DestroyImmediate(&m->gameObject());
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_TRUE(ref.IsMissing());
    EXPECT_THROW((void)ref->name(), engine::MissingReferenceError);
    // A reference that was never set throws on access just like one whose object was destroyed.
    engine::Ref<Marker> never;
    EXPECT_THROW((void)never->name(), engine::MissingReferenceError);
}

TEST_F(RefTest, InterfaceRefsFollowTheirObjectAndCompareByIdentity) {
    auto* t = engine::GameObject::Create("t")->AddComponent<Thing>();
    engine::Ref<IThing> a(static_cast<IThing*>(t));
    // Reaches the same component by another route, a lookup by interface, so that equality is
    // tested on separately obtained pointers.
    engine::Ref<IThing> b(t->gameObject().GetComponent<IThing>());
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->Value(), 7);
    engine::Object::DestroyImmediate(t);
    EXPECT_FALSE(a);
}

TEST_F(RefTest, StrongLockKeepsMemoryButNotSceneLife) {
    auto* m = engine::GameObject::Create("m")->AddComponent<Marker>();
    engine::Ref<Marker> ref(m);
    std::shared_ptr<Marker> strong = ref.lock();
    engine::Object::DestroyImmediate(&m->gameObject());
    // The shared pointer makes this call valid after the destroy. The component still exists in
    // memory, but it no longer has a GameObject to return.
    EXPECT_TRUE(strong->IsDestroyed());
    EXPECT_THROW((void)strong->gameObject(), engine::MissingReferenceError);
}

struct Listener {
    // Not owned; the vector must outlive the listener.
    std::vector<std::string>* out;
    std::string name;
    void On(int v) { out->push_back(name + std::to_string(v)); }
};

TEST(EventTest, InvokesInAddOrderAndRemovesLastMatchingEntry) {
    std::vector<std::string> out;
    Listener a{&out, "a"}, b{&out, "b"};
    engine::Event<int> e;
    e += {&a, &Listener::On};
    e += {&b, &Listener::On};
    e += {&a, &Listener::On};
    e(1);
    EXPECT_EQ(out, (std::vector<std::string>{"a1", "b1", "a1"}));
    out.clear();
    e -= {&a, &Listener::On};
    e(2);
    // The later of a's two entries was removed. Had the first one gone, the order would be b2, a2.
    EXPECT_EQ(out, (std::vector<std::string>{"a2", "b2"}));
    // b was added once, so at most one of the two removals can succeed.
    EXPECT_FALSE(e.Remove({&b, &Listener::On}) && e.Remove({&b, &Listener::On}));
}

TEST(EventTest, HandlersAddedOrRemovedDuringInvocationDoNotChangeIt) {
    std::vector<std::string> out;
    engine::Event<> e;
    Listener late{&out, "late"};
    // Only the address matters: it serves as the identity of the keyed delegates below.
    int key = 0;
    auto remover = engine::Delegate<void()>::Keyed(&key, [&] {
        out.push_back("first");
        e.Add(engine::Delegate<void()>::Keyed(&late, [&] { out.push_back("added"); }));
        // Matches the "second" handler by key and the extra value 2. The empty lambda plays no
        // part in the match, and the remover itself, keyed without that value, stays.
        e.Remove(engine::Delegate<void()>::Keyed(&key, [] {}, 2));
    });
    e += remover;
    e += engine::Delegate<void()>::Keyed(&key, [&] { out.push_back("second"); }, 2);
    e();
    // The removed handler still runs and the added one does not; both changes show in the next
    // call.
    EXPECT_EQ(out, (std::vector<std::string>{"first", "second"}));
    out.clear();
    e();
    // The remover adds "added" again during this call, but that entry too would first run in a
    // later one.
    EXPECT_EQ(out, (std::vector<std::string>{"first", "added"}));
}

void FreeHandler(int) {}

TEST(EventTest, FreeFunctionsAndKeyedLambdasHaveIdentity) {
    engine::Event<int> e;
    e += &FreeHandler;
    EXPECT_TRUE(e.Remove(&FreeHandler));
    int k1 = 0, k2 = 0;
    e += engine::Delegate<void(int)>::Keyed(&k1, [](int) {});
    // Same lambda shape but another key address, so nothing matches and the handler stays for the
    // next line.
    EXPECT_FALSE(e.Remove(engine::Delegate<void(int)>::Keyed(&k2, [](int) {})));
    EXPECT_TRUE(e.Remove(engine::Delegate<void(int)>::Keyed(&k1, [](int) {})));
}

TEST(CancellationTest, RegisterRunsOnCancelOrAtOnceAndLinkedSourcesFollow) {
    engine::CancellationTokenSource source;
    int calls = 0;
    source.Token().Register([&] { ++calls; });
    auto linked = engine::CancellationTokenSource::CreateLinkedTokenSource(source.Token());
    EXPECT_FALSE(linked.IsCancellationRequested());
    source.Cancel();
    source.Cancel();
    // The second Cancel does not run the callback again.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(linked.IsCancellationRequested());
    source.Token().Register([&] { ++calls; });
    // Registering on a source that is already cancelled runs the callback straight away.
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(engine::CancellationToken::None().IsCancellationRequested());
    EXPECT_THROW(source.Token().ThrowIfCancellationRequested(), engine::OperationCanceled);
}

TEST(CancellationTest, DisposedRegistrationDoesNotRun) {
    engine::CancellationTokenSource source;
    int calls = 0;
    auto reg = source.Token().Register([&] { ++calls; });
    reg.Dispose();
    source.Cancel();
    EXPECT_EQ(calls, 0);
}

} // namespace
