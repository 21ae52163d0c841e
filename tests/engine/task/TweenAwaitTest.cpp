// Awaiting a tween: when the waiter resumes after a completion or a kill, and the two outcomes of a token (cancelled
// during the tween, already cancelled at the call) that the canvas-group fade helper relies on.
#include "EngineTest.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/tween/Tweens.h"

#include <string>

namespace engine {
namespace {

// Steps tweens and the coroutines awaiting them at 0.1 s a frame, and checks when a waiter
// continues and whether it sees a normal end or OperationCanceled. A coroutine runs synchronously
// up to its first suspending co_await and is later continued from the Tasks stage, which precedes
// the Tweens stage in a frame. A kill, including one caused by a token cancelled mid-tween, counts
// as normal completion, while a token already cancelled at the call makes the co_await throw.
// Results come back through references, so the strings must outlive the tasks.
class TaskTweenAwait : public testing::EngineTest {
protected:
    void Step(int frames) { Frames(frames, 0.1f); }
};

class FakeCanvasGroup : public Component {
public:
    float alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = alpha; }
    bool interactable = false;
    bool blocksRaycasts = false;

private:
    float m_Alpha = 1.0f;
};

// The kit's awaitable fade, written the way a component author writes it.
Task<> ToggleAlphaAsync(FakeCanvasGroup& group, bool toggle, float alpha, float duration, CancellationToken token) {
    // Both flags are set before the co_await, so they change inside the call itself, even when the
    // token is already cancelled and no fade takes place.
    group.interactable = toggle;
    group.blocksRaycasts = toggle;
    co_await AwaitTween(Tweens::Fade(group, alpha, duration), token);
}

// The token and the tween handle are taken by value and so live in the coroutine frame across the
// suspension; outcome and frame are references and must outlive the task. An empty outcome means
// the waiter has not resumed yet.
Task<> AwaitAndRecord(Tween tween, CancellationToken token, std::string& outcome, int& frame) {
    try {
        co_await AwaitTween(tween, token);
        outcome = "completed";
    } catch (const OperationCanceled&) {
        outcome = "canceled";
    }
    frame = Time::frameCount();
}

TEST_F(TaskTweenAwait, TheWaiterResumesAtTheFirstPollAfterTheTweenCompleted) {
    float v = 0.0f;
    Tween tween = Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.2f);
    std::string outcome;
    int frame = 0;
    const int start = Time::frameCount();
    Task<> task = AwaitAndRecord(tween, {}, outcome, frame);
    Step(2); // completes in the Tweens stage of the second frame, after that frame's Tasks stage
    EXPECT_EQ(outcome, "");
    Step(1);
    EXPECT_EQ(outcome, "completed");
    // 0.2 s at 0.1 s a frame ends in frame 2, but that frame's Tasks stage has already run, so the
    // waiter continues in frame 3.
    EXPECT_EQ(frame - start, 3);
}

TEST_F(TaskTweenAwait, AKillResumesTheWaiterAtTheNextPollNeverInsideKill) {
    float v = 0.0f;
    Tween tween = Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 5.0f);
    std::string outcome;
    int frame = 0;
    Task<> task = AwaitAndRecord(tween, {}, outcome, frame);
    Step(2);
    // After 0.2 s of 5 s the tween cannot have ended by itself, so the resumption below is due to
    // the kill. The waiter reports "completed": a kill without a token does not throw.
    tween.Kill();
    EXPECT_EQ(outcome, "");
    Step(1);
    EXPECT_EQ(outcome, "completed");
}

TEST_F(TaskTweenAwait, AKeptAliveTweenResumesItsWaiterOnceComplete) {
    float v = 0.0f;
    // Without auto-kill the tween stays active after its end, so the await has to notice
    // completion itself; waiting for the tween to become inactive would never finish here.
    Tween tween = Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.2f).SetAutoKill(false);
    std::string outcome;
    int frame = 0;
    Task<> task = AwaitAndRecord(tween, {}, outcome, frame);
    Step(3);
    EXPECT_EQ(outcome, "completed");
    EXPECT_TRUE(tween.IsActive());
}

TEST_F(TaskTweenAwait, AwaitingADeadTweenOrOneWhoseTargetDiedResumesAtTheNextPoll) {
    std::string deadOutcome, goneOutcome;
    int frame = 0;
    // A default-constructed handle refers to no tween. Awaiting it still takes one poll instead of
    // returning inside the call.
    Tween dead;
    Task<> a = AwaitAndRecord(dead, {}, deadOutcome, frame);
    GameObject* go = GameObject::Create("Gone");
    Task<> b = AwaitAndRecord(Tweens::Move(go->transform(), Vector3(5.0f, 0.0f, 0.0f), 3.0f), {}, goneOutcome, frame);
    EXPECT_EQ(deadOutcome, "");
    Step(1);
    EXPECT_EQ(deadOutcome, "completed");
    // The 3 s move has barely begun when its target goes. The next Tasks stage must already
    // release the waiter.
    Object::DestroyImmediate(go);
    Step(1);
    EXPECT_EQ(goneOutcome, "completed");
}

TEST_F(TaskTweenAwait, ATokenCancelledDuringTheFadeStopsItThereAndTheAwaitCompletesNormally) {
    auto* group = GameObject::Create("Panel")->AddComponent<FakeCanvasGroup>();
    CancellationTokenSource source;
    std::string outcome;
    auto caller = [](FakeCanvasGroup& g, CancellationToken token, std::string& out) -> Task<> {
        try {
            co_await ToggleAlphaAsync(g, false, 0.0f, 1.0f, token);
            out = "went on";
        } catch (const OperationCanceled&) {
            out = "canceled";
        }
    };
    Task<> task = caller(*group, source.Token(), outcome);
    EXPECT_FALSE(group->interactable);
    Step(5);
    const float stoppedAt = group->alpha();
    // Halfway through the fade the alpha is 0.25, not 0.5: no ease was set, and the default one
    // has covered 0.75 of the way from 1 to 0 at half time.
    EXPECT_NEAR(stoppedAt, 0.25f, 1e-5f);
    source.Cancel();
    EXPECT_EQ(outcome, "") << "never resumed inside Cancel()";
    Step(3);
    // No exception reaches the caller here, so code after such an await also runs when the fade
    // was cut short; a caller that must stop has to test the token itself.
    EXPECT_EQ(outcome, "went on");
    EXPECT_FLOAT_EQ(group->alpha(), stoppedAt) << "killed where it stood";
}

TEST_F(TaskTweenAwait, ATokenCancelledBeforeTheCallKillsTheFadeAtOnceAndTheAwaitEndsCancelled) {
    auto* group = GameObject::Create("Panel")->AddComponent<FakeCanvasGroup>();
    CancellationTokenSource source;
    source.Cancel();
    std::string outcome;
    auto caller = [](FakeCanvasGroup& g, CancellationToken token, std::string& out) -> Task<> {
        try {
            co_await ToggleAlphaAsync(g, true, 0.0f, 1.0f, token);
            out = "went on";
        } catch (const OperationCanceled&) {
            out = "canceled";
        }
    };
    Task<> task = caller(*group, source.Token(), outcome);
    EXPECT_TRUE(group->interactable) << "the flags are set before the fade";
    // The tween is already gone when the call returns, before any frame could move the alpha. The
    // exception comes later, at a poll, which is why outcome is still empty below.
    EXPECT_FALSE(Tweens::IsTweening(group));
    EXPECT_EQ(outcome, "");
    Step(3);
    EXPECT_EQ(outcome, "canceled");
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f) << "the alpha did not change";
}

TEST_F(TaskTweenAwait, TheDestroyTokenOfTheAwaitingComponentKillsItsTween) {
    GameObject* go = GameObject::Create("Worker");
    auto* group = go->AddComponent<FakeCanvasGroup>();
    float walk = 0.0f;
    // This tween drives a local float through lambdas and has no link to the GameObject, so the
    // token passed below is what ends it on destruction.
    Tween slowDown = Tweens::To([&walk] { return walk; }, [&walk](float x) { walk = x; }, 1.0f, 1.0f);
    std::string outcome;
    int frame = 0;
    Task<> task = AwaitAndRecord(slowDown, group->destroyCancellationToken(), outcome, frame);
    Step(2);
    Object::DestroyImmediate(go);
    EXPECT_FALSE(slowDown.IsActive()) << "killed by the destroy token";
    Step(1);
    EXPECT_EQ(outcome, "completed");
}

} // namespace
} // namespace engine
