// The waits: the frame at which each completes (called between frames, from Update, and from a resumed task), at
// time scale 1 and 0; the order of continuations; cancellation before, during and after a wait.
#include "EngineTest.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/task/Scheduler.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

// Measures on which frame each kind of wait lets its coroutine continue, then checks queue order,
// cancellation and failure. Table rows hold small coroutines that write the frame count once their
// wait ends; helpers start them between frames, in Update or in a resumed task, and step the
// engine until the marker changes. Waits are tested in the Tasks stage, after Update, so the place
// of the call decides whether the first test falls in the same frame or the next. Cancelling a
// token just marks it: the waiting coroutine sees OperationCanceled at its next test, never inside
// Cancel().
constexpr int kNever = -1;
constexpr float kDt = 1.0f / 90.0f;

class TaskWaits : public testing::EngineTest {};

// Records the frame at which the wait of the row completed.
using WaitBody = std::function<Task<>(int& doneFrame)>;

// One wait with its expected length in frames, at normal and at stopped time. kNever in either
// column means the wait must still be pending when the stepping in FramesUntilDone gives up.
struct TimingRow {
    const char* name;
    WaitBody body;
    int atScale1; // frames after the frame of the call
    int atScale0;
};

// Seconds become frames through kDt: 0.5 s is 45 frames of 1/90 s and 0.1 s is 9. Scaled delays of
// more than zero get kNever at time scale 0, where their clock stands still; frame counts,
// predicates and unscaled delays give the same result at both scales. The coroutine lambdas
// capture nothing, so no suspended body depends on its closure object staying alive.
std::vector<TimingRow> Rows() {
    return {
        {"Delay(0.5) scaled",
         [](int& done) -> Task<> {
             co_await Delay(0.5f);
             done = Time::frameCount();
         },
         45, kNever},
        {"Delay(0.5, unscaled)",
         [](int& done) -> Task<> {
             co_await Delay(0.5f, true);
             done = Time::frameCount();
         },
         45, 45},
        {"Delay(0.5, UnscaledDeltaTime)",
         [](int& done) -> Task<> {
             co_await Delay(0.5f, DelayType::UnscaledDeltaTime);
             done = Time::frameCount();
         },
         45, 45},
        {"Delay(0.1)",
         [](int& done) -> Task<> {
             co_await Delay(0.1f);
             done = Time::frameCount();
         },
         9, kNever},
        {"Delay(one frame)",
         [](int& done) -> Task<> {
             // A delay of exactly one step must end on the first frame; a rounding error in the
             // comparison of elapsed time would make it two.
             co_await Delay(kDt);
             done = Time::frameCount();
         },
         1, kNever},
        {"Delay(0)",
         [](int& done) -> Task<> {
             // Nothing has to elapse, so this ends at the first test even at time scale 0, unlike
             // the other scaled delays.
             co_await Delay(0.0f);
             done = Time::frameCount();
         },
         1, 1},
        {"DelayFrame(3)",
         [](int& done) -> Task<> {
             co_await DelayFrame(3);
             done = Time::frameCount();
         },
         3, 3},
        {"DelayFrame(0)",
         [](int& done) -> Task<> {
             co_await DelayFrame(0);
             done = Time::frameCount();
         },
         1, 1},
        {"NextFrame",
         [](int& done) -> Task<> {
             co_await NextFrame();
             done = Time::frameCount();
         },
         1, 1},
        {"Yield",
         [](int& done) -> Task<> {
             co_await Yield();
             done = Time::frameCount();
         },
         1, 1},
        {"WaitUntil(already true)",
         [](int& done) -> Task<> {
             co_await WaitUntil([] { return true; });
             done = Time::frameCount();
         },
         1, 1},
        {"WaitUntil(frame >= start + 5)",
         [](int& done) -> Task<> {
             const int start = Time::frameCount();
             // start is copied into the predicate. Called between frames, it is tested at start +
             // 1, start + 2 and so on, and first holds at start + 5.
             co_await WaitUntil([start] { return Time::frameCount() >= start + 5; });
             done = Time::frameCount();
         },
         5, 5},
        {"WaitWhile(frame < start + 5)",
         [](int& done) -> Task<> {
             const int start = Time::frameCount();
             co_await WaitWhile([start] { return Time::frameCount() < start + 5; });
             done = Time::frameCount();
         },
         5, 5},
    };
}

// Starts the body between two frames and returns how many frames later it finished, or kNever. The
// engine is reset first so that rows do not affect one another, and the time scale is set after
// the reset so that it applies to this run.
int FramesUntilDone(const WaitBody& body, float timeScale, int& startFrame) {
    testing::ResetEngine();
    Time::SetTimeScale(timeScale);
    for (int i = 0; i < 3; ++i)
        FrameLoop::Step(kDt);
    int done = kNever;
    startFrame = Time::frameCount();
    Task<> task = body(done);
    EXPECT_EQ(done, kNever) << "never completes inside the call";
    // The 150 steps are the working definition of never: the longest finite row needs 45, so a
    // wait still pending after them is not just slow.
    for (int i = 0; i < 150 && done == kNever; ++i)
        FrameLoop::Step(kDt);
    return done == kNever ? kNever : done - startFrame;
}

TEST_F(TaskWaits, FrameAtWhichEachWaitCompletesWhenCalledBetweenFrames) {
    for (const TimingRow& row : Rows()) {
        int start = 0;
        EXPECT_EQ(FramesUntilDone(row.body, 1.0f, start), row.atScale1) << row.name << " at time scale 1";
        EXPECT_EQ(FramesUntilDone(row.body, 0.0f, start), row.atScale0) << row.name << " at time scale 0";
    }
}

// Starts a wait from its Update, in the frame chosen.
class UpdateStarter : public Component {
public:
    WaitBody body;
    // Written by the body when its wait ends. It must point to a live int before the first Update,
    // which dereferences it.
    int* done = nullptr;
    int startFrame = 0;
    Task<> task;
    void Update() override {
        // Update runs every frame, but a started task makes valid() true, so the wait is not
        // started again on the next frame.
        if (body && !task.valid()) {
            // Noted before the body is called, so that the difference to the finishing frame
            // counts from the frame of the call.
            startFrame = Time::frameCount();
            task = body(*done);
        }
    }
};

TEST_F(TaskWaits, FrameAtWhichEachWaitCompletesWhenCalledFromUpdate) {
    // The Tasks stage runs after the Update pass: a wait called in Update is first tested later that same frame.
    const std::vector<std::pair<WaitBody, int>> rows = {
        {[](int& done) -> Task<> {
             // Zero frames: the first test comes in the Tasks stage of the calling frame, and
             // Yield asks for no more than that one test.
             co_await Yield();
             done = Time::frameCount();
         },
         0},
        {[](int& done) -> Task<> {
             co_await Delay(0.0f);
             done = Time::frameCount();
         },
         0},
        {[](int& done) -> Task<> {
             co_await WaitUntil([] { return true; });
             done = Time::frameCount();
         },
         0},
        {[](int& done) -> Task<> {
             co_await Delay(kDt); // the frame of the call has spent its time already
             done = Time::frameCount();
         },
         1},
        {[](int& done) -> Task<> {
             // NextFrame differs from Yield here: the test in the calling frame does not satisfy
             // it, so it ends one frame later.
             co_await NextFrame();
             done = Time::frameCount();
         },
         1},
        {[](int& done) -> Task<> {
             co_await DelayFrame(2);
             done = Time::frameCount();
         },
         2},
        {[](int& done) -> Task<> {
             // Still 45, as when called between frames: the test in the calling frame adds no
             // time, and the 45 frames after it supply the 0.5 s.
             co_await Delay(0.5f);
             done = Time::frameCount();
         },
         45},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        testing::ResetEngine();
        int done = kNever;
        auto* starter = GameObject::Create("Starter")->AddComponent<UpdateStarter>();
        starter->body = rows[i].first;
        starter->done = &done;
        for (int f = 0; f < 100 && done == kNever; ++f)
            FrameLoop::Step(kDt);
        // An assertion that ends the test, since a difference computed from kNever would mean
        // nothing.
        ASSERT_NE(done, kNever) << "row " << i;
        EXPECT_EQ(done - starter->startFrame, rows[i].second) << "row " << i;
    }
}

TEST_F(TaskWaits, FrameAtWhichEachWaitCompletesWhenCalledFromAResumedTask) {
    // Resumed in the Tasks stage: a wait queued then is first tested in the next frame.
    const std::vector<WaitBody> waits = {
        [](int& done) -> Task<> {
            co_await Yield();
            done = Time::frameCount();
        },
        [](int& done) -> Task<> {
            co_await Delay(0.0f);
            done = Time::frameCount();
        },
        [](int& done) -> Task<> {
            co_await WaitUntil([] { return true; });
            done = Time::frameCount();
        },
        [](int& done) -> Task<> {
            co_await NextFrame();
            done = Time::frameCount();
        },
    };
    for (std::size_t i = 0; i < waits.size(); ++i) {
        int resumedAt = kNever, done = kNever;
        // The first NextFrame moves the rest of the body into the Tasks stage, where the wait
        // under test is then queued. The wait is held by reference and called after a suspension,
        // so the function passed in must outlive the task; the waits vector does.
        auto chained = [](const WaitBody& wait, int& resumed, int& finished) -> Task<> {
            co_await NextFrame();
            resumed = Time::frameCount();
            co_await wait(finished);
        };
        Task<> task = chained(waits[i], resumedAt, done);
        Frames(3);
        ASSERT_NE(done, kNever) << "row " << i;
        // One frame for every row, including Yield, which took none from Update: the running Tasks
        // stage does not test a wait queued during it.
        EXPECT_EQ(done - resumedAt, 1) << "row " << i;
    }
}

TEST_F(TaskWaits, DelayRealtimeFollowsTheWallClockWhateverTheTimeScale) {
    Time::SetTimeScale(0.0f);
    bool done = false;
    auto body = [](bool& out) -> Task<> {
        co_await DelayRealtime(30);
        out = true;
    };
    Task<> task = body(done);
    Frames(1);
    EXPECT_FALSE(done);
    // 40 ms exceed the 30 ms asked for, yet the flag stays false until a frame is stepped, because
    // elapsed wall time is noticed by a test and not by a timer callback.
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    EXPECT_FALSE(done) << "tested in the Tasks stage only";
    Frames(1);
    EXPECT_TRUE(done);
}

TEST_F(TaskWaits, ContinuationsRunInTheOrderTheirWaitsWereQueued) {
    std::vector<std::string> order;
    auto once = [](std::vector<std::string>& out, std::string name) -> Task<> {
        co_await NextFrame();
        out.push_back(name);
    };
    auto twice = [](std::vector<std::string>& out, std::string name) -> Task<> {
        co_await NextFrame();
        out.push_back(name + "1");
        co_await NextFrame();
        out.push_back(name + "2");
    };
    auto delayed = [](std::vector<std::string>& out, std::string name) -> Task<> {
        co_await DelayFrame(2);
        out.push_back(name);
    };
    Task<> a = twice(order, "a");
    Task<> b = once(order, "b");
    Task<> c = delayed(order, "c"); // queued before a's second wait
    Task<> d = once(order, "d");
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"a1", "b", "d"}));
    Frames(1);
    // In frame 1, a resumes first and queues its second wait behind c, which has been in the queue
    // since the start. Both fall due in frame 2, and queue position puts "c" ahead of "a2".
    EXPECT_EQ(order, (std::vector<std::string>{"a1", "b", "d", "c", "a2"}));
}

// One body per cancellable wait kind, each observing `token`.
struct CancelRow {
    const char* name;
    // Not a coroutine itself: it forwards to Observe and returns that task.
    std::function<Task<>(CancellationToken, std::string&)> body;
};

// Turns the way a wait ends into a string. The factory is taken by value so that the coroutine
// frame owns it, since the rows pass temporary lambdas. The exception is caught here, so the
// returned task itself finishes successfully even when the wait was cancelled.
template <class MakeWait> Task<> Observe(MakeWait makeWait, CancellationToken token, std::string& outcome) {
    try {
        co_await makeWait(token);
        outcome = "completed";
    } catch (const OperationCanceled&) {
        outcome = "canceled";
    }
}

std::vector<CancelRow> CancelRows() {
    return {
        {"Delay", [](CancellationToken t,
                     std::string& o) { return Observe([](CancellationToken k) { return Delay(0.1f, k); }, t, o); }},
        {"Delay unscaled",
         [](CancellationToken t, std::string& o) {
             return Observe([](CancellationToken k) { return Delay(0.1f, true, k); }, t, o);
         }},
        {"DelayRealtime",
         [](CancellationToken t, std::string& o) {
             // Two seconds are far longer than the few frames these tests step, so the token ends
             // this wait, not the clock.
             return Observe([](CancellationToken k) { return DelayRealtime(2000, k); }, t, o);
         }},
        {"DelayFrame",
         [](CancellationToken t, std::string& o) {
             return Observe([](CancellationToken k) { return DelayFrame(3, k); }, t, o);
         }},
        {"NextFrame", [](CancellationToken t,
                         std::string& o) { return Observe([](CancellationToken k) { return NextFrame(k); }, t, o); }},
        {"WaitUntil",
         [](CancellationToken t, std::string& o) {
             // The condition stays out of reach in the frames a test steps, which leaves
             // cancellation as the way out; WaitWhile below uses the opposite condition for the
             // same end.
             return Observe([](CancellationToken k) { return WaitUntil([] { return Time::frameCount() > 1000; }, k); },
                            t, o);
         }},
        {"WaitWhile",
         [](CancellationToken t, std::string& o) {
             return Observe([](CancellationToken k) { return WaitWhile([] { return Time::frameCount() < 1000; }, k); },
                            t, o);
         }},
    };
}

TEST_F(TaskWaits, ATokenCancelledBeforeTheCallEndsTheWaitAtItsFirstTest) {
    for (const CancelRow& row : CancelRows()) {
        testing::ResetEngine();
        CancellationTokenSource source;
        source.Cancel();
        std::string outcome;
        Task<> task = row.body(source.Token(), outcome);
        EXPECT_EQ(outcome, "") << row.name << ": not inside the call";
        Frames(1);
        EXPECT_EQ(outcome, "canceled") << row.name;
        // Observe caught the exception, so its task counts as successful although the wait inside
        // was cancelled.
        EXPECT_TRUE(task.IsCompletedSuccessfully()) << row.name;
    }
}

TEST_F(TaskWaits, CancelDuringTheWaitNeverResumesInsideCancel) {
    for (const CancelRow& row : CancelRows()) {
        testing::ResetEngine();
        CancellationTokenSource source;
        std::string outcome;
        Task<> task = row.body(source.Token(), outcome);
        ASSERT_EQ(outcome, "") << row.name;
        // A tutorial step cancels first and saves second: nothing may run between the two.
        source.Cancel();
        EXPECT_EQ(outcome, "") << row.name << ": resumed inside Cancel()";
        // One frame is also all that NextFrame needs to complete normally. That it reports
        // "canceled" shows the token being tested ahead of the wait's own condition.
        Frames(1);
        EXPECT_EQ(outcome, "canceled") << row.name;
    }
}

TEST_F(TaskWaits, CancelAfterTheWaitCompletedChangesNothing) {
    for (const CancelRow& row : CancelRows()) {
        testing::ResetEngine();
        // row.name is a C string; as a std::string it can be compared by content below.
        const std::string name = row.name;
        // rfind with position 0 can match at the very start alone, so this is a prefix test that
        // picks WaitUntil and WaitWhile.
        if (name.rfind("Wait", 0) == 0 || name == "DelayRealtime")
            continue; // these wait for frame 1000 or two seconds
        CancellationTokenSource source;
        std::string outcome;
        Task<> task = row.body(source.Token(), outcome);
        // Enough frames for the slowest rows left, the two 0.1 s delays, to finish before the
        // token is cancelled.
        Frames(12);
        ASSERT_EQ(outcome, "completed") << row.name;
        source.Cancel();
        Frames(1);
        EXPECT_EQ(outcome, "completed") << row.name;
    }
}

TEST_F(TaskWaits, CancellationIsTestedBeforeThePredicate) {
    CancellationTokenSource source;
    int calls = 0;
    auto body = [](int& count, CancellationToken token) -> Task<> {
        auto predicate = [&count] {
            ++count;
            return false;
        };
        co_await WaitUntil(predicate, token);
    };
    Task<> task = body(calls, source.Token());
    EXPECT_EQ(calls, 0) << "first tested at the next Tasks stage";
    Frames(2);
    EXPECT_EQ(calls, 2) << "once per frame";
    source.Cancel();
    Frames(1);
    // The frame after Cancel() leaves the count at 2, so the token was tested first and the
    // predicate not called again. Code that cancels and then frees what a predicate reads depends
    // on this order.
    EXPECT_EQ(calls, 2);
    // Unlike Observe, this body catches nothing: OperationCanceled leaves the coroutine and marks
    // the task as cancelled.
    EXPECT_TRUE(task.IsCanceled());
}

TEST_F(TaskWaits, AThrowingPredicateFailsTheWait) {
    std::string caught;
    auto body = [](std::string& out) -> Task<> {
        try {
            // The return type must be spelled out, because a lambda that just throws would be
            // deduced as void and not serve as a predicate. The exception is thrown during the
            // Tasks stage and surfaces at this co_await, where the body can catch it.
            co_await WaitUntil([]() -> bool { throw std::runtime_error("predicate failed"); });
        } catch (const std::runtime_error& e) {
            out = e.what();
        }
    };
    Task<> task = body(caught);
    Frames(1);
    EXPECT_EQ(caught, "predicate failed");
}

TEST_F(TaskWaits, ALinkedSourceCancelsTheWaitsOfItsToken) {
    CancellationTokenSource outer;
    CancellationTokenSource linked = CancellationTokenSource::CreateLinkedTokenSource(outer.Token());
    std::string outcome;
    // The 5 s delay knows the linked token alone, so the cancellation of outer has to pass through
    // the linked source to reach it.
    Task<> task = Observe([](CancellationToken k) { return Delay(5.0f, k); }, linked.Token(), outcome);
    Frames(1);
    outer.Cancel();
    EXPECT_EQ(outcome, "");
    Frames(1);
    EXPECT_EQ(outcome, "canceled");
}

TEST_F(TaskWaits, TheDefaultTokenNeverCancels) {
    std::string outcome;
    Task<> task = Observe([](CancellationToken k) { return DelayFrame(2, k); }, CancellationToken::None(), outcome);
    Frames(2);
    EXPECT_EQ(outcome, "completed");
}

} // namespace
} // namespace engine
