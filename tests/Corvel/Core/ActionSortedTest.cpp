/*
 * Exercises the ordered handler pipeline ActionSorted, the Single and Multi fronts over it, and
 * the request types ActionResultSingle and ActionResultMulti. Most tests register delegates made
 * by a Recorder, fire the pipeline and compare the recorded event list, which checks call order
 * and passed values in one go. Tasks run inside the call up to their first real wait, so results
 * can mostly be checked straight after Invoke; the gated tests open the gate and step frames
 * instead. A fire logs handler failures and goes on, while InvokeFirst and the requests hand a
 * failure to whoever awaits the task.
 */
#include "EngineTest.h"

#include "Corvel/ActionResultMulti.h"
#include "Corvel/ActionResultSingle.h"
#include "Corvel/ActionSortedMulti.h"
#include "Corvel/ActionSortedSingle.h"
#include "Corvel/Core/ActionSorted.h"
#include "engine/task/Waits.h"

#include <any>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Corvel::Core::ActionSorted;
using Corvel::Core::TaskDelegate;
using engine::LogLevel;
using engine::Task;

// Records what handlers did. Handlers of the same name compare equal (same key and tag).
class Recorder {
public:
    // Immediate finishes within the call and Gated stays pending until gateOpen is set.
    // FailingTask and ThrowingCall differ in where the exception appears: inside the returned
    // task, or out of the delegate call itself before there is a task.
    enum class Kind { Immediate, Gated, FailingTask, ThrowingCall };

    TaskDelegate<int> Make(const std::string& name, Kind kind = Kind::Immediate) {
        // The tag is the map's size plus one, computed before the insertion, and try_emplace
        // leaves an existing entry alone. The first name gets 1, the second 2, and asking for the
        // first again still gives 1. The kind plays no part, so one name with two kinds compares
        // equal.
        auto [it, added] = m_Tags.try_emplace(name, m_Tags.size() + 1);
        (void)added;
        // Two calls of Make build separate lambdas, so the identity comes from the recorder's
        // address and the tag. That is what lets Register(false, Make("a")) find a handler added
        // by an earlier Make("a"). The lambda holds a raw pointer to the recorder, which must
        // outlive every call.
        return TaskDelegate<int>::Keyed(
            this,
            [this, name, kind](int value) -> Task<> {
                switch (kind) {
                case Kind::Immediate:
                    return Immediate(this, name, value);
                case Kind::Gated:
                    return Gated(this, name, value);
                case Kind::FailingTask:
                    return Failing(this, name);
                case Kind::ThrowingCall:
                    break;
                }
                // Recorded before the throw, so a test can tell that the handler was called at
                // all.
                events.push_back(name + " threw");
                throw std::runtime_error(name + " broke while called");
            },
            it->second);
    }

    std::vector<std::string> events;
    // Shared by all gated handlers of this recorder: setting it once releases every one that
    // waits.
    bool gateOpen = false;

private:
    static Task<> Immediate(Recorder* r, std::string name, int value) {
        r->events.push_back(name + ":" + std::to_string(value));
        co_return;
    }
    // A static coroutine that takes its data as parameters: those are copied into the coroutine
    // frame and stay valid while it is suspended. A coroutine lambda would read its captures from
    // the closure, which may be gone by then.
    static Task<> Gated(Recorder* r, std::string name, int value) {
        r->events.push_back(name + " start:" + std::to_string(value));
        co_await engine::WaitUntil([r] { return r->gateOpen; });
        r->events.push_back(name + " end");
    }
    static Task<> Failing(Recorder* r, std::string name) {
        r->events.push_back(name + " failing");
        throw std::runtime_error(name + " task failed");
        // Never reached, but it makes this function a coroutine, so the throw above ends up in the
        // returned task. Without it the exception would leave the call directly, as with
        // ThrowingCall.
        co_return;
    }

    std::map<std::string, std::size_t> m_Tags;
};

// Awaits a task that should fail and keeps its message (an awaited failure is observed, so nothing is logged).
template <class T> Task<> CatchFailure(Task<T> task, std::string* message) {
    // The message is written through the pointer and only on failure, so the caller's string has
    // to outlive the task and stays as it was when the awaited task succeeds.
    try {
        co_await task;
    } catch (const std::exception& e) {
        *message = e.what();
    }
}

using Kind = Recorder::Kind;
using Events = std::vector<std::string>;

class ActionSortedTest : public engine::testing::EngineTest {
protected:
    // Declared before the pipeline and therefore destroyed after it, so the delegates stored there
    // do not outlive the recorder they point to.
    Recorder rec;
    ActionSorted<int> pipeline;
};

TEST_F(ActionSortedTest, AFireWithoutOrdersCompletesAtOnce) {
    auto fire = pipeline.Invoke(1);
    EXPECT_TRUE(fire.IsCompletedSuccessfully());
}

// The orders are registered as 0, -10, -11 and must run as -11, -10, 0, each handler receiving the
// fired value 7.
TEST_F(ActionSortedTest, OrdersRunAscendingWhateverTheRegistrationOrder) {
    pipeline.Register(true, rec.Make("zero"), 0);
    pipeline.Register(true, rec.Make("minus10"), -10);
    pipeline.Register(true, rec.Make("minus11"), -11);
    auto fire = pipeline.Invoke(7);
    EXPECT_TRUE(fire.IsCompletedSuccessfully());
    EXPECT_EQ(rec.events, (Events{"minus11:7", "minus10:7", "zero:7"}));
}

TEST_F(ActionSortedTest, ALaterOrderStartsOnlyWhenEveryHandlerOfTheEarlierOneEnded) {
    pipeline.Register(true, rec.Make("a", Kind::Gated), 0);
    pipeline.Register(true, rec.Make("b", Kind::Gated), 0);
    pipeline.Register(true, rec.Make("five"), 5);
    auto fire = pipeline.Invoke(1);
    // Both handlers of order 0 started before either was awaited.
    EXPECT_EQ(rec.events, (Events{"a start:1", "b start:1"}));
    // Frames alone must not move the fire on: with the gate shut it stays pending and "five" has
    // not started, so there are still two events.
    Frames(3);
    EXPECT_FALSE(fire.IsCompleted());
    EXPECT_EQ(rec.events.size(), 2u);
    rec.gateOpen = true;
    // One frame is enough for the rest: both waits see the open gate, and order 5 starts and
    // finishes in that same frame because its handler never suspends.
    Frames(1);
    EXPECT_EQ(rec.events, (Events{"a start:1", "b start:1", "a end", "b end", "five:1"}));
    EXPECT_TRUE(fire.IsCompletedSuccessfully());
}

TEST_F(ActionSortedTest, AFailingHandlerIsLoggedAndTheFireGoesOn) {
    struct Case {
        Kind kind;
        const char* logged;
    };
    // Runs the same checks for both ways to fail: an exception stored in the task and one thrown
    // by the call itself.
    for (const Case c :
         {Case{Kind::FailingTask, "bad task failed"}, Case{Kind::ThrowingCall, "bad broke while called"}}) {
        SCOPED_TRACE(c.logged);
        // A new pipeline and recorder for each case keep the event positions fixed: "bad" is at 0,
        // "sibling" at 1 and "zero" last. The log is shared by both passes, so it is cleared
        // before the exact counts below.
        ActionSorted<int> p;
        Recorder r;
        log.Clear();
        p.Register(true, r.Make("bad", c.kind), -10);
        p.Register(true, r.Make("sibling"), -10);
        p.Register(true, r.Make("zero"), 0);
        auto fire = p.Invoke(2);
        EXPECT_TRUE(fire.IsCompletedSuccessfully());
        EXPECT_EQ(r.events.back(), "zero:2");
        EXPECT_EQ(r.events[1], "sibling:2");
        // The total and the count by text belong together: one exception was logged, and it is the
        // expected one.
        EXPECT_EQ(log.Count(LogLevel::Exception), 1u);
        EXPECT_EQ(log.Count(LogLevel::Exception, c.logged), 1u);
    }
}

// Equality is by key and tag, so the second "a" under order 3 changes nothing. An order exists
// only as long as it has a handler, which is why removing the single "a" also empties Orders().
TEST_F(ActionSortedTest, AnEqualHandlerIsKeptOnceAndItsRemovalRemovesTheOrder) {
    pipeline.Register(true, rec.Make("a"), 3);
    pipeline.Register(true, rec.Make("a"), 3);
    auto fire = pipeline.Invoke(1);
    EXPECT_EQ(rec.events, (Events{"a:1"}));
    EXPECT_EQ(pipeline.Orders(), (std::vector<int>{3}));

    // Neither removal finds its target: the first has the right handler under a missing order, the
    // second a handler that order 3 does not hold. Both leave the pipeline unchanged, and order 99
    // is not created on the way.
    pipeline.Register(false, rec.Make("a"), 99); // no such order
    pipeline.Register(false, rec.Make("b"), 3);  // not in the order
    EXPECT_EQ(pipeline.Orders(), (std::vector<int>{3}));
    pipeline.Register(false, rec.Make("a"), 3);
    EXPECT_TRUE(pipeline.Orders().empty());
}

// Duplicates are refused only within one order. The same handler under orders 1 and 2 is two
// entries, so one fire calls it twice.
TEST_F(ActionSortedTest, AHandlerUnderTwoOrdersRunsOncePerOrder) {
    pipeline.Register(true, rec.Make("a"), 1);
    pipeline.Register(true, rec.Make("a"), 2);
    auto fire = pipeline.Invoke(4);
    EXPECT_EQ(rec.events, (Events{"a:4", "a:4"}));
}

// Within an order, handlers run by slot and not by age. Removing "a" and then "c" frees slot 0 and
// then slot 2; the slot freed last is taken first, so "d" goes to 2, "e" to 0, and "f" is appended
// as slot 3. The run order is therefore e, b, d, f.
TEST_F(ActionSortedTest, AHandlerAddedAfterRemovalsTakesTheSlotFreedLast) {
    for (const char* name : {"a", "b", "c"})
        pipeline.Register(true, rec.Make(name), 0);
    pipeline.Register(false, rec.Make("a"), 0);
    pipeline.Register(false, rec.Make("c"), 0);
    pipeline.Register(true, rec.Make("d"), 0); // c's slot
    pipeline.Register(true, rec.Make("e"), 0); // a's slot
    pipeline.Register(true, rec.Make("f"), 0); // a new slot at the end
    auto fire = pipeline.Invoke(0);
    EXPECT_EQ(rec.events, (Events{"e:0", "b:0", "d:0", "f:0"}));
}

TEST_F(ActionSortedTest, ClearOrderEmptiesAndRemovesOnlyThatOrder) {
    pipeline.Register(true, rec.Make("a"), 1);
    pipeline.Register(true, rec.Make("b"), 1);
    pipeline.Register(true, rec.Make("c"), 2);
    pipeline.ClearOrder(1);
    // Clearing an order that does not exist has no effect and does not create it.
    pipeline.ClearOrder(42);
    EXPECT_EQ(pipeline.Orders(), (std::vector<int>{2}));
    auto fire = pipeline.Invoke(1);
    EXPECT_EQ(rec.events, (Events{"c:1"}));
}

TEST_F(ActionSortedTest, RegisteringWithBufferingCallsAtOnceOnlyWhenABufferIsHeld) {
    // The constructor argument is held as the buffer, so a registration that asks for buffering is
    // called at once with 5.
    ActionSorted<int> buffered(5);
    buffered.Register(true, rec.Make("late"), 0, true);
    EXPECT_EQ(rec.events, (Events{"late:5"}));
    // Already present: not added again, but called again.
    buffered.Register(true, rec.Make("late"), 0, true);
    EXPECT_EQ(rec.events, (Events{"late:5", "late:5"}));
    buffered.Register(true, rec.Make("quiet"), 0, false);
    EXPECT_EQ(rec.events.size(), 2u);

    // A default-constructed pipeline holds no buffer, so the same flag only adds the handler.
    pipeline.Register(true, rec.Make("unbuffered"), 0, true);
    EXPECT_EQ(rec.events.size(), 2u);

    // "late" was registered twice but occupies one entry, so this fire calls it once, with the new
    // value 6 and not the buffered 5.
    auto fire = buffered.Invoke(6);
    EXPECT_EQ(rec.events, (Events{"late:5", "late:5", "late:6", "quiet:6"}));
}

// Covers both failure kinds during the immediate call made by Register. The exception is logged
// and does not reach the caller, and the handler keeps its place.
TEST_F(ActionSortedTest, AHandlerFailingAtRegistrationIsLoggedAndStaysAdded) {
    ActionSorted<int> buffered(1);
    buffered.Register(true, rec.Make("bad", Kind::ThrowingCall), 0, true);
    buffered.Register(true, rec.Make("worse", Kind::FailingTask), 0, true);
    EXPECT_EQ(log.Count(LogLevel::Exception), 2u);
    // Drops the events of the registration calls, so those compared below can only come from the
    // fire.
    rec.events.clear();
    auto fire = buffered.Invoke(2);
    EXPECT_EQ(rec.events, (Events{"bad threw", "worse failing"}));
}

TEST_F(ActionSortedTest, BufferingFireStoresTheValueBeforeHandlersRun) {
    // The start value -1 differs from the default buffer 0, so a handler that was never called
    // cannot pass for one that read 0.
    int seen = -1;
    ActionSorted<int>* p = &pipeline;
    // The handler reads the buffer from inside its own call. It would see the previous value if a
    // buffering fire stored the new one only after its handlers had run.
    pipeline.Register(true, TaskDelegate<int>::Keyed(&seen, [p, &seen](int) {
                          seen = p->GetBuffer();
                          return Corvel::ExtTask::WaitInstant();
                      }));
    // Without the second argument a fire leaves the buffer alone: it stays 0 after firing 3, and
    // later stays 4 after firing 8.
    auto plain = pipeline.Invoke(3);
    EXPECT_EQ(seen, 0);
    EXPECT_EQ(pipeline.GetBuffer(), 0);
    auto buffering = pipeline.Invoke(4, true);
    EXPECT_EQ(seen, 4);
    EXPECT_EQ(pipeline.GetBuffer(), 4);
    auto again = pipeline.Invoke(8);
    EXPECT_EQ(pipeline.GetBuffer(), 4);
}

TEST_F(ActionSortedTest, ClearBufferGivesTheDefaultValue) {
    ActionSorted<bool> flags(true);
    flags.ClearBuffer();
    EXPECT_FALSE(flags.GetBuffer());
    // For std::any the default is an empty object, so has_value() turns false, whereas the bool
    // pipeline above falls back to false.
    ActionSorted<std::any> untyped(std::any(3));
    untyped.ClearBuffer();
    EXPECT_FALSE(untyped.GetBuffer().has_value());
    // No buffer held any more: a buffering registration is only an addition.
    bool called = false;
    flags.Register(true,
                   TaskDelegate<bool>::Keyed(&called,
                                             [&called](bool) {
                                                 called = true;
                                                 return Corvel::ExtTask::WaitInstant();
                                             }),
                   0, true);
    EXPECT_FALSE(called);
}

// The set of orders is fixed when the fire starts, but the handlers of an order are read only when
// that order is reached. Hence "zero-late" and "seven" do not run, while order 5 reflects both
// changes: "five" is gone and "five-late" runs.
TEST_F(ActionSortedTest, ChangesDuringAFireFollowTheSnapshotRules) {
    pipeline.Register(true, rec.Make("gate", Kind::Gated), 0);
    pipeline.Register(true, rec.Make("five"), 5);
    auto fire = pipeline.Invoke(1);
    // While order 0 runs: its own set is already copied, order 5 is not reached yet, order 7 is new.
    pipeline.Register(true, rec.Make("zero-late"), 0);
    pipeline.Register(true, rec.Make("five-late"), 5);
    pipeline.Register(false, rec.Make("five"), 5);
    pipeline.Register(true, rec.Make("seven"), 7);
    rec.gateOpen = true;
    Frames(1);
    EXPECT_TRUE(fire.IsCompletedSuccessfully());
    EXPECT_EQ(rec.events, (Events{"gate start:1", "gate end", "five-late:1"}));
}

// Clear acts differently from single removals: a removal in an order not yet reached takes effect
// in the running fire, but after Clear that fire still finds "five". Only a fire started
// afterwards sees the empty pipeline.
TEST_F(ActionSortedTest, AClearedPipelineStillRunsTheSnapshotOfAFireUnderWay) {
    pipeline.Register(true, rec.Make("gate", Kind::Gated), 0);
    pipeline.Register(true, rec.Make("five"), 5);
    auto fire = pipeline.Invoke(1);
    pipeline.Clear();
    EXPECT_TRUE(pipeline.Orders().empty());
    rec.gateOpen = true;
    Frames(1);
    EXPECT_EQ(rec.events, (Events{"gate start:1", "gate end", "five:1"}));
    rec.events.clear();
    auto next = pipeline.Invoke(2);
    EXPECT_TRUE(rec.events.empty());
}

// InvokeFirst calls the first handler of the lowest order and InvokeLast the last handler of the
// highest. With two handlers at each end, that gives "low-a" and "high-b" and nothing between
// them.
TEST_F(ActionSortedTest, InvokeFirstAndLastPickTheEndsAndPassFailuresOn) {
    pipeline.Register(true, rec.Make("low-a"), -1);
    pipeline.Register(true, rec.Make("low-b"), -1);
    pipeline.Register(true, rec.Make("high-a"), 9);
    pipeline.Register(true, rec.Make("high-b"), 9);
    auto first = pipeline.InvokeFirst(1);
    auto last = pipeline.InvokeLast(2);
    EXPECT_EQ(rec.events, (Events{"low-a:1", "high-b:2"}));

    ActionSorted<int> failing;
    failing.Register(true, rec.Make("bad", Kind::FailingTask));
    std::string failure;
    // Unlike Invoke, the picked handler's failure travels in the returned task, so the awaiting
    // code gets the message and the exception count at the end stays 0.
    auto failed = CatchFailure(failing.InvokeFirst(1), &failure);
    EXPECT_EQ(failure, "bad task failed");
    // The temporary pipeline is gone after this statement; with no handler to call, the task it
    // returned is already complete.
    auto empty = ActionSorted<int>().InvokeLast(1);
    EXPECT_TRUE(empty.IsCompletedSuccessfully());
    EXPECT_EQ(log.Count(LogLevel::Exception), 0u);
}

// A default-constructed delegate has nothing to call. Register reports that by throwing, so it
// does not surface later during a fire.
TEST_F(ActionSortedTest, AnEmptyHandlerIsRefused) {
    EXPECT_THROW(pipeline.Register(true, TaskDelegate<int>()), std::invalid_argument);
}

// The view name makes no difference here: every name used gives the same pipeline, so a handler
// registered for "Client" also answers a fire for "elsewhere" or one that names no view.
TEST_F(ActionSortedTest, TheSingleFrontServesOnePipelineForEveryView) {
    Corvel::ActionSortedSingle<int> front;
    front.Register(true, rec.Make("a"), "Client");
    EXPECT_EQ(&front.GetActionSorted("Client"), &front.GetActionSorted("NotSet"));
    EXPECT_EQ(&front.GetActionSorted("Client"), &front.GetActionSorted("anything"));
    auto fire = front.Invoke(3, "elsewhere");
    EXPECT_EQ(rec.events, (Events{"a:3"}));
    front.ClearAll();
    auto after = front.Invoke(4);
    EXPECT_EQ(rec.events.size(), 1u);
}

TEST_F(ActionSortedTest, TheMultiFrontCreatesViewsWithItsDefault) {
    // The value 9 becomes the buffer of a view's pipeline when that view is first used.
    // Registering "a" with buffering on the new view "left" therefore calls it with 9; the front
    // without a default adds "b" silently.
    Corvel::ActionSortedMulti<int> withDefault(9);
    withDefault.Register(true, rec.Make("a"), "left", 0, true);
    EXPECT_EQ(rec.events, (Events{"a:9"}));
    Corvel::ActionSortedMulti<int> plain;
    plain.Register(true, rec.Make("b"), "left", 0, true);
    EXPECT_EQ(rec.events, (Events{"a:9"}));

    // Views are separate.
    auto right = withDefault.Invoke(1, "right");
    // "right" has no handlers of its own, so firing it adds no event to the one already recorded.
    EXPECT_EQ(rec.events.size(), 1u);
    auto left = withDefault.Invoke(2, "left");
    EXPECT_EQ(rec.events.back(), "a:2");

    withDefault.ClearAll();
    auto cleared = withDefault.Invoke(3, "left");
    EXPECT_EQ(rec.events.back(), "a:2");
}

TEST_F(ActionSortedTest, ARequestWithoutAHandlerLogsAndYieldsTheDefault) {
    Corvel::ActionResultSingle<int, int> single;
    // Two requests must give two log lines, which shows that the message is repeated for each
    // request. A missing handler is no exception: the task completes successfully.
    for (int i = 0; i < 2; ++i) {
        auto result = single.Invoke(5);
        ASSERT_TRUE(result.IsCompletedSuccessfully());
    }
    EXPECT_EQ(log.Count(LogLevel::Error, "task is null!, returns default(R)"), 2u);
}

Task<int> Doubled(int value) {
    co_return value * 2;
}
// As in Recorder::Failing, the co_return puts the exception into the task, so calling Broken does
// not itself throw.
Task<int> Broken(int) {
    throw std::runtime_error("request broke");
    co_return 0;
}

// The flag tells a finished check from one that never ran: if the request stayed pending or
// failed, the comparison would be skipped without a word and the flag would remain false.
Task<> Expect(Task<int> request, int expected, bool* checked) {
    const int value = co_await request;
    EXPECT_EQ(value, expected);
    *checked = true;
}

TEST_F(ActionSortedTest, ARequestReturnsItsHandlersResultAndFailure) {
    Corvel::ActionResultMulti<int, int> multi;
    multi.Set(&Doubled, "calc");
    bool checked = false;
    auto done = Expect(multi.Invoke(21, "calc"), 42, &checked);
    EXPECT_TRUE(checked);

    bool otherChecked = false;
    // Handlers belong to one view, so "other" has none: the request yields 0, the default int, and
    // logs one error.
    auto other = Expect(multi.Invoke(21, "other"), 0, &otherChecked);
    EXPECT_TRUE(otherChecked);
    EXPECT_EQ(log.Count(LogLevel::Error, "task is null!"), 1u);

    // Set replaces the view's handler, so the next request reaches Broken and no longer Doubled.
    multi.Set(&Broken, "calc");
    std::string failure;
    auto failed = CatchFailure(multi.Invoke(1, "calc"), &failure);
    EXPECT_EQ(failure, "request broke");
    // After ClearView the view is back to having no handler, which raises the error count from 1
    // to 2. The failure of Broken went to its awaiter and added no logged exception.
    multi.ClearView("calc");
    auto cleared = multi.Invoke(1, "calc");
    EXPECT_EQ(log.Count(LogLevel::Error, "task is null!"), 2u);
    EXPECT_EQ(log.Count(LogLevel::Exception), 0u);
}

} // namespace
