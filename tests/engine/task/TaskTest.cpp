// Task<T> itself: eager start, awaiting finished and failing tasks, forgotten failures, the keep-alive of member
// coroutines and what world shutdown does to pending frames.
#include "EngineTest.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/task/Scheduler.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

using Trace = std::vector<std::string>;

// Drives single tasks by hand-stepped frames and looks at three things: what has run, what state
// the handle reports and what was logged. A task runs inside the call up to its first suspension,
// so checks made before any frame are as telling as those made after. A failure reaches whoever
// awaits the task, or the log when nobody does. The later tests watch lifetimes through weak
// pointers and a destructor flag, as pending frames keep components alive until they end or the
// world shuts down.
class TaskCore : public testing::EngineTest {};

// The frame holds only a reference to the trace, so the caller's vector must outlive the task.
Task<> RecordAround(Trace& trace) {
    trace.push_back("start");
    co_await NextFrame();
    trace.push_back("resumed");
}

Task<int> Ready(int value) {
    co_return value;
}

Task<int> Later(int value) {
    co_await NextFrame();
    // Doubling shows that the value really passed through the coroutine: 21 goes in and 42 comes
    // out.
    co_return value * 2;
}

Task<> FailAfterFrame(std::string message) {
    co_await NextFrame();
    throw std::runtime_error(message);
}

Task<> FailAtOnce(std::string message) {
    throw std::runtime_error(message);
    // Not reached, but it makes the function a coroutine. Without it the exception would leave the
    // call itself instead of being stored in the task.
    co_return;
}

Task<> CancelAfterFrame() {
    co_await NextFrame();
    throw OperationCanceled();
}

TEST_F(TaskCore, StartsEagerlyAndRunsToItsFirstSuspensionInsideTheCall) {
    Trace trace;
    Task<> task = RecordAround(trace);
    EXPECT_EQ(trace, Trace{"start"});
    EXPECT_FALSE(task.IsCompleted());
    Frames(1);
    EXPECT_EQ(trace, (Trace{"start", "resumed"}));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(TaskCore, AwaitingAFinishedTaskContinuesAtOnce) {
    Trace trace;
    auto body = [](Trace& out) -> Task<> {
        out.push_back("before");
        const int value = co_await Ready(7);
        out.push_back("got " + std::to_string(value));
    };
    Task<> task = body(trace);
    EXPECT_EQ(trace, (Trace{"before", "got 7"}));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(TaskCore, AwaitingAPendingTaskResumesWhenItFinishesWithItsResult) {
    int result = 0;
    auto body = [](int& out) -> Task<> { out = co_await Later(21); };
    Task<> task = body(result);
    EXPECT_EQ(result, 0);
    // One frame is enough for both: the child finishes and its waiting parent goes on within the
    // same frame.
    Frames(1);
    EXPECT_EQ(result, 42);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(TaskCore, AFailureIsRethrownAtTheAwait) {
    // Covers both paths: a failure already stored when the await begins, and one that arrives
    // while the parent is suspended.
    for (bool synchronous : {true, false}) {
        std::string caught;
        auto body = [](std::string& out, bool now) -> Task<> {
            try {
                if (now)
                    co_await FailAtOnce("boom");
                else
                    co_await FailAfterFrame("boom");
            } catch (const std::runtime_error& e) {
                out = e.what();
            }
        };
        Task<> task = body(caught, synchronous);
        Frames(2);
        EXPECT_EQ(caught, "boom") << "synchronous " << synchronous;
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        EXPECT_EQ(log.Count(LogLevel::Exception), 0u) << "an observed failure is not logged";
    }
}

TEST_F(TaskCore, AFailingTaskReadsAsFaultedAndACancelledOneAsCanceled) {
    Task<> failing = FailAfterFrame("x");
    Task<> canceled = CancelAfterFrame();
    Frames(1);
    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_FALSE(failing.IsCanceled());
    EXPECT_TRUE(canceled.IsCanceled());
    EXPECT_FALSE(canceled.IsFaulted());
    // Observe both so the fixture's log stays clean.
    auto observe = [](Task<>& a, Task<>& b) -> Task<> {
        try {
            co_await a;
        } catch (...) {
        }
        try {
            co_await b;
        } catch (...) {
        }
    };
    // Both tasks have ended, so the observer runs to its end inside this call and its reference
    // parameters stay valid.
    observe(failing, canceled).Forget();
}

TEST_F(TaskCore, AForgottenFailureIsLoggedOnceAndEndsOnlyThatSequence) {
    Trace trace;
    // The failure passes through an awaiting parent: logged once, by the forgotten root.
    auto parent = [](Trace& out) -> Task<> {
        co_await FailAfterFrame("forgotten failure");
        out.push_back("never");
    };
    parent(trace).Forget();
    // This task has failed before Forget is called on it, so the failure has to be logged although
    // no later frame will touch the task.
    FailAtOnce("failed before suspending").Forget();
    Task<> other = RecordAround(trace);
    Frames(3);
    EXPECT_EQ(log.Count(LogLevel::Exception, "forgotten failure"), 1u);
    EXPECT_EQ(log.Count(LogLevel::Exception, "failed before suspending"), 1u);
    // The parent ended at its await, so its entry is missing, while the unrelated task ran to its
    // end.
    EXPECT_EQ(trace, (Trace{"start", "resumed"}));
    EXPECT_TRUE(other.IsCompletedSuccessfully());
}

TEST_F(TaskCore, ADroppedTaskRunsOnAndItsFailureIsLogged) {
    Trace trace;
    { Task<> dropped = RecordAround(trace); }
    { Task<> dropped = FailAfterFrame("dropped failure"); }
    // Both handles are gone by now. The coroutines still get their frame, because dropping a
    // handle does not stop the work.
    Frames(1);
    EXPECT_EQ(trace, (Trace{"start", "resumed"}));
    EXPECT_EQ(log.Count(LogLevel::Exception, "dropped failure"), 1u);
    EXPECT_EQ(Scheduler::unfinishedTasks(), 0u);
}

TEST_F(TaskCore, ForgettingATaskThatIsAwaitedStillResumesItsAwaiter) {
    for (bool fails : {false, true}) {
        int result = 0;
        std::string caught;
        // The closure is a temporary that dies at the end of this statement, while the coroutine
        // runs on. The message is therefore a parameter, which is kept in the frame; a capture
        // would dangle.
        Task<int> child = fails ? [](std::string message) -> Task<int> {
            co_await FailAfterFrame(message);
            co_return 0;
        }("late failure")
            : Later(21);
        auto parent = [](Task<int>& awaited, int& out, std::string& error) -> Task<> {
            try {
                out = co_await awaited;
            } catch (const std::runtime_error& e) {
                error = e.what();
            }
        };
        Task<> task = parent(child, result, caught);
        // The parent already waits on the child at this point. Forgetting must neither lose that
        // awaiter nor report a failure that the awaiter is going to see.
        child.Forget();
        Frames(2);
        EXPECT_TRUE(task.IsCompletedSuccessfully()) << fails;
        EXPECT_EQ(result, fails ? 0 : 42);
        EXPECT_EQ(caught, fails ? "late failure" : "");
        EXPECT_EQ(log.Count(LogLevel::Exception), 0u) << "the awaiter saw the failure";
        EXPECT_EQ(Scheduler::unfinishedTasks(), 0u);
    }
}

TEST_F(TaskCore, AForgottenCancellationEndsSilently) {
    CancelAfterFrame().Forget();
    CancellationTokenSource source;
    auto waiting = [](CancellationToken token) -> Task<> { co_await Delay(10.0f, token); };
    waiting(source.Token()).Forget();
    // Cancelled while the ten-second wait is pending. Two frames then suffice for the task to end,
    // and cancellation is not treated as a failure to log.
    source.Cancel();
    Frames(2);
    EXPECT_EQ(log.Count(LogLevel::Exception), 0u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(Scheduler::unfinishedTasks(), 0u);
}

TEST_F(TaskCore, AwaitingAnEmptyTaskIsAnError) {
    bool threw = false;
    auto body = [](bool& out) -> Task<> {
        // A default-constructed task has no coroutine behind it, so awaiting it throws at once
        // instead of waiting for something that cannot finish.
        Task<> empty;
        try {
            co_await empty;
        } catch (const std::logic_error&) {
            out = true;
        }
    };
    body(threw).Forget();
    EXPECT_TRUE(threw);
}

// A component whose member coroutines wait and then touch the component.
class Walker : public Component {
public:
    int steps = 0;
    bool reachedEnd = false;

    // After the object is destroyed the wait still runs out and the body goes on, up to the first
    // use of the game object.
    Task<> WalkWithoutToken() {
        co_await Delay(0.1f);
        ++steps;                   // the component's memory is still there
        (void)gameObject().name(); // the object is gone: throws MissingReferenceError
        reachedEnd = true;
    }
    // The token is fetched inside the call, while the component is alive. Once it is cancelled the
    // wait throws, and the lines after it do not run.
    Task<> WalkWithToken() {
        co_await Delay(0.1f, destroyCancellationToken());
        ++steps;
        reachedEnd = true;
    }
    // Has no exit of its own, so only the destruction of its frame can end it.
    Task<> Loop() {
        while (true) {
            co_await NextFrame();
            ++steps;
        }
    }
    // Closes a ring: the component holds the task, and the task's frame keeps the component. The
    // ring opens when the coroutine ends.
    Task<> m_Running;
};

TEST_F(TaskCore, AMemberCoroutineKeepsItsObjectsMemoryUntilItEnds) {
    GameObject* go = GameObject::Create("Walker");
    Walker* walker = go->AddComponent<Walker>();
    // A weak pointer watches the memory without keeping it alive, so expiry shows that the
    // coroutine was the last to hold it.
    std::weak_ptr<Object> life = walker->weak_from_this();
    walker->WalkWithoutToken().Forget();
    Frames(1);
    Object::DestroyImmediate(go);
    EXPECT_FALSE(life.expired()) << "the pending coroutine holds the destroyed component's memory";
    // Enough frames for the 0.1 second wait to run out, after which the body throws on the
    // destroyed object and its frame is released.
    Frames(12);
    EXPECT_TRUE(life.expired()) << "released once the coroutine ended";
    EXPECT_EQ(log.Count(LogLevel::Exception, "destroyed"), 1u) << "MissingReferenceError logged once";
}

TEST_F(TaskCore, TheDestroyTokenEndsAMemberCoroutineSilentlyAtItsNextPoll) {
    GameObject* go = GameObject::Create("Walker");
    Walker* walker = go->AddComponent<Walker>();
    Frames(1); // wakes the component
    std::weak_ptr<Object> life = walker->weak_from_this();
    walker->WalkWithToken().Forget();
    // Destroying the object cancels its token, but the coroutine only ends when its wait is next
    // polled, so frames are still needed after this line.
    Object::DestroyImmediate(go);
    Frames(12);
    EXPECT_TRUE(life.expired());
    EXPECT_EQ(log.Count(LogLevel::Exception), 0u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(TaskCore, AComponentHoldingItsOwnTaskIsFreedOnceTheTaskEnds) {
    GameObject* go = GameObject::Create("Holder");
    Walker* walker = go->AddComponent<Walker>();
    std::weak_ptr<Object> life = walker->weak_from_this();
    // The walk suspends inside the call, so the task stored here is still pending and the ring of
    // references exists from now on.
    walker->m_Running = walker->WalkWithToken();
    Frames(1);
    Object::DestroyImmediate(go);
    Frames(2);
    EXPECT_TRUE(life.expired()) << "the frame released the component, which released the frame";
}

// Reports its own destruction through a raw pointer, so the bool must outlive it. Copying is
// deleted because a copy's destructor would set the flag too early.
struct Flag {
    bool* destroyed;
    explicit Flag(bool* target) : destroyed(target) {}
    ~Flag() { *destroyed = true; }
    Flag(const Flag&) = delete;
    Flag& operator=(const Flag&) = delete;
};

// The two outputs tell the endings apart: the first is set when the frame is destroyed, the second
// only if the body goes on after its wait. The wait is far longer than any test runs.
Task<> PendingForever(bool* localDestroyed, bool* resumed) {
    Flag flag(localDestroyed);
    co_await Delay(1000.0f);
    *resumed = true;
}

TEST_F(TaskCore, WorldShutdownDestroysPendingFramesWithoutResumingThem) {
    bool forgottenLocal = false, forgottenResumed = false;
    bool heldLocal = false, heldResumed = false;
    // One task is forgotten and the next is held by a handle, since shutdown must destroy the
    // frame in both cases.
    PendingForever(&forgottenLocal, &forgottenResumed).Forget();
    Task<> held = PendingForever(&heldLocal, &heldResumed);

    GameObject* go = GameObject::Create("Looper");
    Walker* walker = go->AddComponent<Walker>();
    std::weak_ptr<Object> life = walker->weak_from_this();
    walker->Loop().Forget();
    Frames(2);
    // The forgotten task, the held task and the walker's loop.
    EXPECT_EQ(Scheduler::unfinishedTasks(), 3u);

    World::Get().Shutdown();
    EXPECT_TRUE(forgottenLocal);
    EXPECT_TRUE(heldLocal) << "destroyed although a handle still refers to it";
    EXPECT_FALSE(forgottenResumed);
    EXPECT_FALSE(heldResumed);
    EXPECT_TRUE(life.expired()) << "the destroyed frame released the component it kept";
    EXPECT_EQ(Scheduler::unfinishedTasks(), 0u);
    EXPECT_EQ(Scheduler::pendingWaits(), 0u);
    // The handle outlives its frame and reads as canceled, so code that still holds it gets a
    // definite answer.
    EXPECT_TRUE(held.IsCanceled());

    bool sawCancel = false;
    auto awaitHeld = [](Task<>& task, bool& out) -> Task<> {
        try {
            co_await task;
        } catch (const OperationCanceled&) {
            out = true;
        }
    };
    // Awaiting such a handle throws at once. No frame is run before the check, so the awaiter must
    // not suspend.
    awaitHeld(held, sawCancel).Forget();
    EXPECT_TRUE(sawCancel);
}

TEST_F(TaskCore, ShutdownDestroysAWholeChainOfAwaitingFrames) {
    bool leafLocal = false, leafResumed = false;
    bool parentResumed = false;
    auto parent = [](bool* local, bool* leafResumedOut, bool* resumed) -> Task<> {
        co_await PendingForever(local, leafResumedOut);
        *resumed = true;
    };
    // Only the parent has a handle here. The leaf is a temporary inside the parent's suspended
    // await, so shutdown has to take down both frames, each exactly once.
    Task<> held = parent(&leafLocal, &leafResumed, &parentResumed);
    Frames(1);
    World::Get().Shutdown();
    EXPECT_TRUE(leafLocal);
    EXPECT_FALSE(leafResumed);
    EXPECT_FALSE(parentResumed);
    EXPECT_EQ(Scheduler::unfinishedTasks(), 0u);
}

TEST_F(TaskCore, AShutdownFromAResumedTaskDestroysItOnceItHasSuspended) {
    bool local = false, resumedAfter = false, other = false, otherResumed = false;
    auto body = [](bool* localDestroyed, bool* resumed) -> Task<> {
        Flag flag(localDestroyed);
        co_await NextFrame();
        // The frame that makes this call is still running and cannot be destroyed under itself. It
        // is removed once it suspends at the next await, which is when its Flag is destroyed.
        World::Get().Shutdown(); // a restart driven by a sequence
        co_await NextFrame();
        *resumed = true;
    };
    body(&local, &resumedAfter).Forget();
    // A plain waiting task beside the one that shuts the world down; it too must be gone by the
    // end of that frame.
    PendingForever(&other, &otherResumed).Forget();
    Frames(1);
    EXPECT_TRUE(local);
    EXPECT_TRUE(other);
    EXPECT_EQ(Scheduler::unfinishedTasks(), 0u);
    // Had the second wait survived the shutdown, these frames would resume it and set the flag
    // checked next.
    Frames(2);
    EXPECT_FALSE(resumedAfter);
    EXPECT_FALSE(otherResumed);
}

} // namespace
} // namespace engine
