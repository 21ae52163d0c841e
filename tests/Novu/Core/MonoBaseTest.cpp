/*
 * Checks the lifecycle of a MonoBase subclass: initialize and subscribe on waking, then cancel,
 * dispose and unsubscribe on destruction. Probe overrides the hooks and appends a line to g_Calls
 * in each, while g_Signal shows whether its handler is connected. Both are globals, so the fixture
 * clears them before a test starts. The tests compare the recorded order and follow the external
 * and destroy tokens through reset, cancel and destruction, partly with coroutines that wait on
 * them.
 */
#include "EngineTest.h"

#include "Novu/Core/MonoBase.h"

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"

#include <string>
#include <vector>

namespace {

using engine::testing::EngineTest;

// Outlives the probes, so its handler count after a destroy shows whether Subscriptions(false)
// removed the handler.
engine::Event<> g_Signal;
std::vector<std::string> g_Calls;

class Probe : public Novu::MonoBase {
public:
    int received = 0;
    // Raises g_Signal before the subscription exists, so a count of 0 after waking proves the
    // order of the two steps.
    bool raiseDuringInitialize = true;
    // Taken by the test before the destroy, so that OnDispose checks the scope that was live then
    // and does not read a new one.
    engine::CancellationToken tokenReadBeforeDestroy;
    bool tokenCancelledInDispose = false;
    bool destroyedFlagInDispose = false;

    using MonoBase::CancelExternalToken;
    using MonoBase::m_DestroyToken;
    using MonoBase::m_ExternalToken;
    using MonoBase::m_IsReady;
    using MonoBase::SetReadyState;

protected:
    void OnInitialize() override {
        MonoBase::OnInitialize();
        g_Calls.push_back("OnInitialize");
        if (raiseDuringInitialize)
            g_Signal.Invoke();
    }
    void OnDispose() override {
        g_Calls.push_back("OnDispose");
        tokenCancelledInDispose = tokenReadBeforeDestroy.IsCancellationRequested();
        destroyedFlagInDispose = m_IsDestroyed;
    }
    void Subscriptions(bool subscribe) override {
        g_Calls.push_back(subscribe ? "Subscriptions(true)" : "Subscriptions(false)");
        // Built afresh on both calls, so removal relies on the event matching handlers by object
        // and method.
        const auto handler = engine::Event<>::Handler(this, &Probe::OnSignal);
        if (subscribe)
            g_Signal += handler;
        else
            g_Signal -= handler;
    }

private:
    void OnSignal() { ++received; }
};

class MonoBaseTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_Calls.clear();
        g_Signal.Clear();
    }
    void TearDown() override {
        EngineTest::TearDown();
        // Comes last, so that handlers touched during the base teardown do not carry over into the
        // next test.
        g_Signal.Clear();
    }
    // Adding the component to an active object wakes it at once, so both start-up calls are
    // already recorded when this returns.
    Probe* Make() { return engine::GameObject::Create("probe")->AddComponent<Probe>(); }
};

TEST_F(MonoBaseTest, WakeRunsInitializeThenSubscribesSoOwnSignalIsMissed) {
    Probe* probe = Make();
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"OnInitialize", "Subscriptions(true)"}));
    EXPECT_EQ(probe->received, 0);
    g_Signal.Invoke();
    EXPECT_EQ(probe->received, 1);
}

TEST_F(MonoBaseTest, DestroyCancelsExternalScopeThenDisposesThenUnsubscribes) {
    Probe* probe = Make();
    // Shares ownership so that the probe's fields can still be read after the destroy.
    const auto keepMemory = probe->shared_from_this();
    probe->tokenReadBeforeDestroy = probe->m_ExternalToken();
    // Drops the entries from waking, which leaves only what the destroy records.
    g_Calls.clear();
    engine::Object::DestroyImmediate(&probe->gameObject());
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"OnDispose", "Subscriptions(false)"}));
    // Both flags were sampled inside OnDispose, so true means the cancel and the destroyed mark
    // came before the hook.
    EXPECT_TRUE(probe->tokenCancelledInDispose);
    EXPECT_TRUE(probe->destroyedFlagInDispose);
    EXPECT_EQ(g_Signal.Count(), 0u);
}

TEST_F(MonoBaseTest, DestroyCancelsDestroyToken) {
    Probe* probe = Make();
    const engine::CancellationToken token = probe->m_DestroyToken();
    EXPECT_TRUE(token == probe->m_DestroyToken());
    // The pointer would dangle after the destroy, so the object is reached by its name from here
    // on.
    probe = nullptr;
    EXPECT_FALSE(token.IsCancellationRequested());
    engine::Object::DestroyImmediate(engine::GameObject::Find("probe"));
    EXPECT_TRUE(token.IsCancellationRequested());
}

TEST_F(MonoBaseTest, ExternalTokenScopes) {
    Probe* probe = Make();

    // Cancel with reset: the old scope ends, the next read is a live scope.
    const auto first = probe->m_ExternalToken();
    probe->CancelExternalToken();
    EXPECT_TRUE(first.IsCancellationRequested());
    EXPECT_FALSE(probe->m_ExternalToken().IsCancellationRequested());

    // Reset alone: work holding the earlier token is never cancelled by later cancels.
    const auto held = probe->m_ExternalToken();
    probe->ResetExternalToken();
    const auto next = probe->m_ExternalToken();
    EXPECT_FALSE(held == next);
    probe->CancelExternalToken(true);
    EXPECT_FALSE(held.IsCancellationRequested());
    EXPECT_TRUE(next.IsCancellationRequested());

    // Cancel without reset: every later read is already cancelled until a reset.
    probe->CancelExternalToken(false);
    // Read twice to show that reading does not itself open a live scope.
    EXPECT_TRUE(probe->m_ExternalToken().IsCancellationRequested());
    EXPECT_TRUE(probe->m_ExternalToken().IsCancellationRequested());
    probe->ResetExternalToken();
    EXPECT_FALSE(probe->m_ExternalToken().IsCancellationRequested());
}

// Takes the token by value, so the suspended coroutine keeps its own copy even after the probe has
// moved on to another scope.
engine::Task<> Work(engine::CancellationToken token) {
    co_await engine::Delay(0.3f, token);
}

TEST_F(MonoBaseTest, WorkOfAnEarlierScopeRunsOnAfterReset) {
    Probe* probe = Make();
    auto earlier = Work(probe->m_ExternalToken());
    probe->ResetExternalToken();
    auto later = Work(probe->m_ExternalToken());
    // After 0.1 s both tasks still wait for their 0.3 s. The cancel reaches only the later token,
    // and five more frames make 0.6 s, enough for the earlier task to finish.
    Frames(1, 0.1f);
    probe->CancelExternalToken();
    Frames(5, 0.1f);
    EXPECT_TRUE(earlier.IsCompletedSuccessfully());
    EXPECT_TRUE(later.IsCanceled());
}

TEST_F(MonoBaseTest, DestroyEndsWorkOfTheCurrentScope) {
    Probe* probe = Make();
    auto work = Work(probe->m_ExternalToken());
    auto bound = Work(probe->m_DestroyToken());
    Frames(1, 0.1f);
    engine::Object::Destroy(&probe->gameObject());
    // Without a cancel the 0.3 s delays would run out in these frames and both tasks would
    // complete successfully.
    Frames(5, 0.1f);
    EXPECT_TRUE(work.IsCanceled());
    EXPECT_TRUE(bound.IsCanceled());
}

TEST_F(MonoBaseTest, ReadyFlagIsOnlyWhatSubclassSets) {
    Probe* probe = Make();
    Frames(2);
    EXPECT_FALSE(probe->m_IsReady());
    probe->SetReadyState(true);
    EXPECT_TRUE(probe->m_IsReady());
    probe->SetReadyState(false);
    EXPECT_FALSE(probe->m_IsReady());
}

TEST_F(MonoBaseTest, InactiveObjectInitializesAtFirstActivationOnce) {
    auto* go = engine::GameObject::Create("inactive");
    // Must come before AddComponent, since an active object would wake the probe there.
    go->SetActive(false);
    go->AddComponent<Probe>();
    EXPECT_TRUE(g_Calls.empty());
    go->SetActive(true);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"OnInitialize", "Subscriptions(true)"}));
}

TEST_F(MonoBaseTest, NeverWokenComponentRunsNoDisposeOnDestroy) {
    auto* go = engine::GameObject::Create("inactive");
    go->SetActive(false);
    go->AddComponent<Probe>();
    engine::Object::DestroyImmediate(go);
    EXPECT_TRUE(g_Calls.empty());
}

} // namespace
