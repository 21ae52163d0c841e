/*
 * Steps the engine frame by frame and checks when the waits of ExtTask call back and in which
 * state their tasks end. A test starts a wait, runs frames up to a fixed limit so that a stuck
 * wait fails instead of hanging, and then reads what the callback recorded. Some tests cancel or
 * reset the one global cancellation source through ExtTaskTestAccess, so TearDown resets it after
 * each test. The later tests cover CaptureErrors, which turns failures into log entries, and the
 * two map merges of ExtDict.
 */
#include "Corvel/CorvelTestSupport.h"

#include "Corvel/ExtDict.h"
#include "Corvel/ExtTask.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/task/Waits.h"

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Corvel {
// Reaches the global source that only the runtime itself may reset.
struct ExtTaskTestAccess {
    static void Reset() { ExtTask::ResetGlobalToken(); }
    static engine::CancellationTokenSource& Source() { return ExtTask::globalToken; }
};
} // namespace Corvel

namespace {

using Corvel::ExtTask;
using Corvel::ExtTaskTestAccess;
using engine::LogLevel;
using engine::Task;
using engine::Time;

class ExtTaskTest : public engine::testing::EngineTest {
protected:
    void TearDown() override {
        // Undoes the SetBatchMode(false) of the reset test. It has to come before the reset, which
        // cancels running waits outside batch mode but leaves them going in it.
        engine::Application::SetBatchMode(true);
        // Later tests start with a source nobody cancelled.
        ExtTaskTestAccess::Reset();
        EngineTest::TearDown();
    }
};

// Starts a wait in its first Update, inside the frame, before that frame's task polls.
class WaitStarter : public engine::Component {
public:
    enum class Kind { Frames, Seconds };
    Kind kind = Kind::Frames;
    int frames = 1;
    // Stays -1 until the first Update. Update runs every frame, and its check on this value keeps
    // it from starting a second wait.
    int startFrame = -1;
    std::optional<int> doneFrame;
    Task<> task;

    void Update() override {
        if (startFrame >= 0)
            return;
        startFrame = Time::frameCount();
        // The callback holds a raw this, so the component has to live until the wait has ended.
        auto record = [this] { doneFrame = Time::frameCount(); };
        task =
            kind == Kind::Frames ? ExtTask::WaitFrames(frames, 0, record) : ExtTask::WaitSeconds(0.0f, false, record);
    }
};

TEST_F(ExtTaskTest, WaitFramesCompletesAfterItsFrameCountTable) {
    struct Case {
        int delayFrames;
        int expectedAfter; // frames after the starting one
    };
    // A delay of zero or less ends in the starting frame itself: with start at 10, delays 0 and -2
    // give 10, while 1 gives 11 and 3 gives 13.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{3, 3}, Case{-2, 0}}) {
        SCOPED_TRACE(c.delayFrames);
        Frames(2);
        const int start = Time::frameCount();
        std::optional<int> doneFrame;
        // sleep 0: the delay between polls is due at every frame's poll, which makes the frame exact.
        auto wait = ExtTask::WaitFrames(c.delayFrames, 0, [&] { doneFrame = Time::frameCount(); });
        // The loop is skipped when the callback already ran inside the WaitFrames call, which is
        // how the cases expecting 0 frames pass. Five frames leave room for the longest delay of
        // 3.
        for (int i = 0; i < 5 && !doneFrame; ++i)
            Frames(1);
        ASSERT_TRUE(doneFrame.has_value());
        EXPECT_EQ(*doneFrame, start + c.expectedAfter);
        EXPECT_TRUE(wait.IsCompletedSuccessfully());
    }
}

TEST_F(ExtTaskTest, WaitFramesStartedInsideAFrameNeverEndsInThatFrame) {
    auto* starter = engine::GameObject::Create("Starter")->AddComponent<WaitStarter>();
    // In this one frame Update starts a one-frame wait and the task poll comes after it. That poll
    // must not count the frame already under way, so the callback is due in the next frame.
    Frames(1);
    ASSERT_GE(starter->startFrame, 0);
    EXPECT_FALSE(starter->doneFrame.has_value());
    Frames(1);
    ASSERT_TRUE(starter->doneFrame.has_value());
    EXPECT_EQ(*starter->doneFrame, starter->startFrame + 1);
}

TEST_F(ExtTaskTest, WaitFramesWithTheDefaultSleepEndsNoEarlierThanItsFrame) {
    Frames(1);
    const int start = Time::frameCount();
    std::optional<int> doneFrame;
    // With a sleep of 1 the next poll can come due after the target frame has passed, so the test
    // sets only a lower bound and allows up to 50 frames.
    auto wait = ExtTask::WaitFrames(3, 1, [&] { doneFrame = Time::frameCount(); });
    for (int i = 0; i < 50 && !doneFrame; ++i)
        corvel_test::SlowFrame();
    ASSERT_TRUE(doneFrame.has_value());
    EXPECT_GE(*doneFrame, start + 3);
}

TEST_F(ExtTaskTest, WaitSecondsZeroStartedInsideAFrameEndsInALaterFrame) {
    auto* starter = engine::GameObject::Create("Starter")->AddComponent<WaitStarter>();
    // The kind can still be changed here because the starter reads it in its first Update, which
    // runs in the frame below.
    starter->kind = WaitStarter::Kind::Seconds;
    corvel_test::SlowFrame();
    ASSERT_GE(starter->startFrame, 0);
    EXPECT_FALSE(starter->doneFrame.has_value());
    for (int i = 0; i < 10 && !starter->doneFrame; ++i)
        corvel_test::SlowFrame();
    ASSERT_TRUE(starter->doneFrame.has_value());
    // Even a wait of 0 seconds may not end in the frame that started it, but the exact later frame
    // is left open.
    EXPECT_GT(*starter->doneFrame, starter->startFrame);
}

TEST_F(ExtTaskTest, ScaledWaitSecondsWaitsWhileTimeIsStopped) {
    Frames(1);
    Time::SetTimeScale(0.0f);
    bool done = false;
    auto wait = ExtTask::WaitSeconds(0.05f, false, [&] { done = true; });
    // Twenty frames of 1/90 s add up to about 0.22 s, far past the 0.05 s asked for, so a wait
    // that ignored the time scale would have called back by now.
    for (int i = 0; i < 20; ++i)
        corvel_test::SlowFrame();
    EXPECT_FALSE(done);
    Time::SetTimeScale(1.0f);
    for (int i = 0; i < 20 && !done; ++i)
        corvel_test::SlowFrame();
    EXPECT_TRUE(done);
}

TEST_F(ExtTaskTest, UnscaledWaitSecondsFollowsRealFrameTimeWhileTimeIsStopped) {
    Frames(1);
    Time::SetTimeScale(0.0f);
    const float start = Time::unscaledTime();
    std::optional<float> doneAt;
    auto wait = ExtTask::WaitSeconds(0.05f, true, [&] { doneAt = Time::unscaledTime(); });
    for (int i = 0; i < 20 && !doneAt; ++i)
        corvel_test::SlowFrame();
    ASSERT_TRUE(doneAt.has_value());
    // Four frames reach 0.044 s and five reach 0.056 s. The upper limit of about 0.061 s lies
    // below the sixth frame at 0.067 s, so a callback one frame late fails the test.
    EXPECT_GT(*doneAt, start + 0.05f);
    // 1/90 s frames: the fifth frame is the first past 0.05 s.
    EXPECT_LT(*doneAt, start + 0.05f + 1.0f / 90.0f + 1e-4f);
}

TEST_F(ExtTaskTest, WaitUntilWithATrueConditionCallsAtOnce) {
    int calls = 0;
    auto wait = ExtTask::WaitUntil([] { return true; }, 100, [&] { ++calls; });
    // No frame has run yet, so the condition is checked inside the call itself and the poll delay
    // of 100 never comes into play.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
}

TEST_F(ExtTaskTest, WaitUntilPollsUntilTheConditionHolds) {
    bool ready = false;
    int calls = 0;
    auto wait = ExtTask::WaitUntil([&] { return ready; }, 1, [&] { ++calls; });
    for (int i = 0; i < 3; ++i)
        corvel_test::SlowFrame();
    EXPECT_EQ(calls, 0);
    ready = true;
    for (int i = 0; i < 5 && calls == 0; ++i)
        corvel_test::SlowFrame();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
}

TEST_F(ExtTaskTest, AFailingPredicateFailsTheWait) {
    // The predicate throws during the first check, inside the call. The exception is kept in the
    // returned task instead of reaching the caller, so the task is faulted without a frame being
    // run.
    auto wait = ExtTask::WaitUntil([]() -> bool { throw std::runtime_error("predicate broke"); });
    EXPECT_TRUE(wait.IsFaulted());
    wait.Forget();
}

TEST_F(ExtTaskTest, WaitUntilAfterTheSourceWasCancelledEndsCancelledWithoutCalling) {
    // Cancellation wins over a condition that already holds. The source stays cancelled until
    // TearDown resets it.
    ExtTaskTestAccess::Source().Cancel();
    int calls = 0;
    auto wait = ExtTask::WaitUntil([] { return true; }, 100, [&] { ++calls; });
    EXPECT_TRUE(wait.IsCanceled());
    EXPECT_EQ(calls, 0);
}

TEST_F(ExtTaskTest, ResetCancelsRunningWaitsAndLaterWaitsRunNormally) {
    engine::Application::SetBatchMode(false);
    int calls = 0;
    // This condition never holds, so cancellation is the only way for the wait to end. Both waits
    // add to the same counter, so the final count of 1 also shows that the cancelled one never
    // called back.
    auto running = ExtTask::WaitUntil([] { return false; }, 1, [&] { ++calls; });
    corvel_test::SlowFrame();
    ExtTaskTestAccess::Reset();
    // Gives the running wait a poll at which it can notice the cancellation.
    corvel_test::SlowFrame();
    EXPECT_TRUE(running.IsCanceled());

    bool ready = false;
    auto later = ExtTask::WaitUntil([&] { return ready; }, 1, [&] { ++calls; });
    // Set only after the wait has started, so its first check fails and it has to go on polling
    // after the reset.
    ready = true;
    for (int i = 0; i < 5 && calls == 0; ++i)
        corvel_test::SlowFrame();
    EXPECT_TRUE(later.IsCompletedSuccessfully());
    EXPECT_EQ(calls, 1);
}

TEST_F(ExtTaskTest, ResetInBatchModeLeavesRunningWaitsGoing) {
    engine::Application::SetBatchMode(true);
    bool ready = false;
    int calls = 0;
    auto running = ExtTask::WaitUntil([&] { return ready; }, 1, [&] { ++calls; });
    corvel_test::SlowFrame();
    // In batch mode the reset must not touch the wait started above: it still sees the flag change
    // and calls back once.
    ExtTaskTestAccess::Reset();
    ready = true;
    for (int i = 0; i < 5 && calls == 0; ++i)
        corvel_test::SlowFrame();
    EXPECT_TRUE(running.IsCompletedSuccessfully());
    EXPECT_EQ(calls, 1);
}

// The co_return is never reached, but it makes the function a coroutine. Without it the throw
// would leave the call directly instead of being stored in the task.
Task<> FailWith(const char* message) {
    throw std::runtime_error(message);
    co_return;
}

// Keeps only the pointer, so the flag has to outlive the task.
Task<> AwaitFlag(const bool* flag) {
    co_await engine::WaitUntil([flag] { return *flag; });
}

Task<> CancelledTask() {
    throw engine::OperationCanceled();
    co_return;
}

TEST_F(ExtTaskTest, CaptureErrorsLogsEachInnerFailureAndCompletesNormally) {
    std::vector<Task<>> both;
    both.push_back(FailWith("first broke"));
    both.push_back(FailWith("second broke"));
    // Both tasks fail, and each failure has to get its own log entry, in the order of the vector,
    // rather than one entry for the group. The captured task itself still ends normally.
    auto captured = ExtTask::CaptureErrors(engine::WhenAll(std::move(both)));
    EXPECT_TRUE(captured.IsCompletedSuccessfully());
    ASSERT_EQ(log.Count(LogLevel::Exception), 2u);
    EXPECT_NE(log.entries()[0].message.find("first broke"), std::string::npos);
    EXPECT_NE(log.entries()[1].message.find("second broke"), std::string::npos);
}

TEST_F(ExtTaskTest, CaptureErrorsOfOneFailureLogsItOnce) {
    auto captured = ExtTask::CaptureErrors(FailWith("alone broke"));
    EXPECT_TRUE(captured.IsCompletedSuccessfully());
    EXPECT_EQ(log.Count(LogLevel::Exception, "alone broke"), 1u);
}

TEST_F(ExtTaskTest, CaptureErrorsDropsACancellationSilently) {
    auto captured = ExtTask::CaptureErrors(CancelledTask());
    EXPECT_TRUE(captured.IsCompletedSuccessfully());
    // The whole log has to be empty, so a cancellation may not leave even a warning behind.
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(ExtTaskTest, CaptureErrorsWaitsForAPendingTask) {
    bool ready = false;
    auto captured = ExtTask::CaptureErrors(AwaitFlag(&ready));
    Frames(2);
    EXPECT_FALSE(captured.IsCompleted());
    ready = true;
    Frames(1);
    EXPECT_TRUE(captured.IsCompletedSuccessfully());
}

// Both merges change the first map in place and leave keys that only it has, such as "b", as they
// were. They differ on the shared key "a": MergeNew keeps 0, MergeOverride writes 1. When "a" is
// absent, MergeNew adds it with 1.
TEST(ExtDictTest, MergeNewKeepsAndMergeOverrideReplaces) {
    const std::map<std::string, int> second{{"a", 1}};
    std::map<std::string, int> kept{{"a", 0}, {"b", 0}};
    Corvel::ExtDict::MergeNew(kept, second);
    EXPECT_EQ(kept, (std::map<std::string, int>{{"a", 0}, {"b", 0}}));

    std::map<std::string, int> replaced{{"a", 0}, {"b", 0}};
    Corvel::ExtDict::MergeOverride(replaced, second);
    EXPECT_EQ(replaced, (std::map<std::string, int>{{"a", 1}, {"b", 0}}));

    std::map<std::string, int> grown{{"b", 0}};
    Corvel::ExtDict::MergeNew(grown, second);
    EXPECT_EQ(grown, (std::map<std::string, int>{{"a", 1}, {"b", 0}}));
}

} // namespace
