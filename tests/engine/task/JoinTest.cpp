// WhenAll and WhenAny: completion timing, results in input order, failures gathered in input order.
#include "EngineTest.h"

#include "engine/core/Time.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

// Runs joins over small tasks that finish, fail or cancel after a chosen number of frames, then
// steps the frames by hand and checks what the join gave and when. The frame counts are picked so
// that completion order differs from input order, which keeps the two from being confused. Results
// leave the coroutines through reference parameters, so the locals they refer to must outlive the
// tasks.
class TaskJoin : public testing::EngineTest {};

Task<int> ValueAfter(int frames, int value) {
    co_await DelayFrame(frames);
    co_return value;
}

// Ids are added on completion, so the vector shows the order of finishing, not of starting.
Task<> DoneAfter(int frames, std::vector<int>& finished, int id) {
    co_await DelayFrame(frames);
    finished.push_back(id);
}

Task<> FailAfter(int frames, std::string message) {
    co_await DelayFrame(frames);
    throw std::runtime_error(message);
}

Task<> CancelAfter(int frames) {
    co_await DelayFrame(frames);
    throw OperationCanceled();
}

// An exception_ptr can only be read by rethrowing it, so each one is thrown and caught here in
// turn. The order of the list is kept; an error not derived from std::exception would escape.
std::vector<std::string> Messages(const AggregateError& error) {
    std::vector<std::string> messages;
    for (const auto& inner : error.errors()) {
        try {
            std::rethrow_exception(inner);
        } catch (const std::exception& e) {
            messages.push_back(e.what());
        }
    }
    return messages;
}

TEST_F(TaskJoin, WhenAllCompletesWhenTheLastTaskDoes) {
    std::vector<int> finished;
    int joinedAt = 0;
    auto body = [](std::vector<int>& out, int& at) -> Task<> {
        // All three tasks start while the arguments are evaluated and count their frames side by
        // side, so the join takes the longest wait, 3 frames, and not the sum of 6.
        co_await WhenAll(DoneAfter(3, out, 1), DoneAfter(1, out, 2), DoneAfter(2, out, 3));
        at = Time::frameCount();
    };
    // Read before the call, because the body already runs up to its first suspension inside it.
    const int start = Time::frameCount();
    Task<> task = body(finished, joinedAt);
    Frames(5);
    EXPECT_EQ(finished, (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(joinedAt - start, 3);
}

TEST_F(TaskJoin, WhenAllGivesTheResultsInInputOrder) {
    std::vector<int> results;
    auto body = [](std::vector<int>& out) -> Task<> {
        std::vector<Task<int>> tasks;
        tasks.push_back(ValueAfter(3, 10));
        tasks.push_back(ValueAfter(1, 20));
        // The last task in the list is the first to finish, so results stored by completion would
        // read 30, 20, 10.
        tasks.push_back(ValueAfter(0, 30));
        out = co_await WhenAll(std::move(tasks));
    };
    Task<> task = body(results);
    Frames(4);
    EXPECT_EQ(results, (std::vector<int>{10, 20, 30}));
}

TEST_F(TaskJoin, WhenAllGathersFailuresInInputOrder) {
    std::vector<std::string> messages;
    std::vector<int> finished;
    auto body = [](std::vector<std::string>& out, std::vector<int>& done) -> Task<> {
        try {
            // The second fails first; the report keeps the input order, and the healthy task still finishes.
            co_await WhenAll(FailAfter(3, "first"), FailAfter(1, "second"), DoneAfter(2, done, 7), CancelAfter(1));
        } catch (const AggregateError& e) {
            out = Messages(e);
        }
    };
    Task<> task = body(messages, finished);
    Frames(4);
    // Next to real failures a cancellation is reported as one more entry, in its input place. The
    // healthy task adds none.
    EXPECT_EQ(messages, (std::vector<std::string>{"first", "second", "The operation was canceled."}));
    EXPECT_EQ(finished, std::vector<int>{7});
    EXPECT_EQ(log.Count(LogLevel::Exception), 0u);
}

TEST_F(TaskJoin, WhenAllOfCancellationsOnlyIsACancellation) {
    bool canceled = false;
    auto body = [](bool& out) -> Task<> {
        try {
            // With no real failure among the inputs the join throws OperationCanceled itself, not
            // an AggregateError.
            co_await WhenAll(CancelAfter(1), CancelAfter(2));
        } catch (const OperationCanceled&) {
            out = true;
        }
    };
    Task<> task = body(canceled);
    Frames(3);
    EXPECT_TRUE(canceled);
}

TEST_F(TaskJoin, WhenAllOfFinishedTasksContinuesAtOnce) {
    bool done = false;
    auto ready = []() -> Task<> { co_return; };
    auto joinReady = [](bool& out, Task<> a, Task<> b) -> Task<> {
        co_await WhenAll(std::move(a), std::move(b));
        out = true;
    };
    // Both inputs are finished before joinReady starts, and no frame is run before the check, so
    // the join must not suspend.
    Task<> task = joinReady(done, ready(), ready());
    EXPECT_TRUE(done);
}

TEST_F(TaskJoin, WhenAnyCompletesWithTheFirstAndLetsTheOthersRunOn) {
    std::vector<int> finished;
    // Not a valid index for three tasks, so a join that wrote nothing would be noticed.
    std::size_t winner = 99;
    int joinedAt = 0;
    auto body = [](std::vector<int>& out, std::size_t& index, int& at) -> Task<> {
        index = co_await WhenAny(DoneAfter(3, out, 1), DoneAfter(1, out, 2), DoneAfter(2, out, 3));
        at = Time::frameCount();
    };
    const int start = Time::frameCount();
    Task<> task = body(finished, winner, joinedAt);
    Frames(1);
    EXPECT_EQ(winner, 1u);
    EXPECT_EQ(joinedAt - start, 1);
    // The losers end at frames 2 and 3, after the join was decided, and still add their ids.
    Frames(3);
    EXPECT_EQ(finished, (std::vector<int>{2, 3, 1}));
}

TEST_F(TaskJoin, WhenAnyGivesTheWinnersResult) {
    std::pair<std::size_t, int> winner{99, 0};
    auto body = [](std::pair<std::size_t, int>& out) -> Task<> {
        std::vector<Task<int>> tasks;
        tasks.push_back(ValueAfter(2, 10));
        tasks.push_back(ValueAfter(1, 20));
        out = co_await WhenAny(std::move(tasks));
    };
    Task<> task = body(winner);
    // Runs past the loser's end at frame 2, which must not replace the winner's result from frame
    // 1.
    Frames(3);
    EXPECT_EQ(winner.first, 1u);
    EXPECT_EQ(winner.second, 20);
}

TEST_F(TaskJoin, WhenAnyRethrowsTheWinnersFailureAndLogsALateLosersFailure) {
    std::string caught;
    auto body = [](std::string& out) -> Task<> {
        try {
            co_await WhenAny(FailAfter(1, "winner failed"), FailAfter(2, "loser failed"));
        } catch (const std::runtime_error& e) {
            out = e.what();
        }
    };
    Task<> task = body(caught);
    // The loser fails at frame 2, when the join has already thrown, so the frames must go beyond
    // that point for its failure to reach the log.
    Frames(3);
    EXPECT_EQ(caught, "winner failed");
    EXPECT_EQ(log.Count(LogLevel::Exception, "loser failed"), 1u) << "nobody else can see it";
    EXPECT_EQ(log.Count(LogLevel::Exception, "winner failed"), 0u);
}

} // namespace
} // namespace engine
