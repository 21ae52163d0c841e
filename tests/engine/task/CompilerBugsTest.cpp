// Regressions for the three g++ 12 coroutine faults the task layer is built around (docs/tasks.md). The test build
// runs under the address sanitizer at -O0, where each of them used to show: a double free, a compile error, a stack
// overflow.
#include "EngineTest.h"

#include "engine/task/Scheduler.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {
namespace {

class TaskCompilerBugs : public testing::EngineTest {};

// Counts live instances: a double destruction drives the count below zero.
struct Counted {
    static inline int live = 0;
    static inline int destroyed = 0;
    Counted() { ++live; }
    Counted(const Counted&) { ++live; }
    Counted(Counted&&) noexcept { ++live; }
    Counted& operator=(const Counted&) = default;
    ~Counted() {
        --live;
        ++destroyed;
    }
};

// A class argument with a user-declared constructor (not an aggregate).
class Options {
public:
    explicit Options(std::string path) : m_Path(std::move(path)), m_Counted(std::make_shared<Counted>()) {}
    const std::string& path() const { return m_Path; }

private:
    std::string m_Path;
    std::shared_ptr<Counted> m_Counted;
};

Task<std::size_t> Measure(Options options) {
    co_await NextFrame();
    co_return options.path().size();
}

TEST_F(TaskCompilerBugs, TemporariesInsideACoAwaitExpressionAreDestroyedOnce) {
    Counted::live = 0;
    CancellationTokenSource source; // shared state: a double destruction would free it twice
    std::size_t measured = 0;
    auto body = [](CancellationToken token, std::size_t& out) -> Task<> {
        co_await Delay(0.0f, DelayType::DeltaTime, token);
        co_await NextFrame(CancellationToken(token));
        co_await WaitUntil([] { return true; }, token);
        out = co_await Measure(Options(std::string(40, 'x')));
        auto shared = std::make_shared<Counted>();
        auto named = [shared] { return shared.use_count() > 0; }; // named first: see InlineAwaitSafe
        co_await WaitUntil(named, token);
        co_await WaitWhile([&shared] { return !shared; }, token);
    };
    Task<> task = body(source.Token(), measured);
    Frames(6);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(measured, 40u);
    EXPECT_EQ(Counted::live, 0);
}

template <class F>
concept WaitUntilAccepts = requires(F&& f) {
    WaitUntil(std::forward<F>(f));
};

TEST_F(TaskCompilerBugs, ThePredicateWaitsRefuseInlineLambdasWithNonTrivialCaptures) {
    auto shared = std::make_shared<int>(1);
    auto capturesShared = [shared] { return *shared > 0; };
    auto capturesThisLike = [p = shared.get()] { return *p > 0; };
    using Shared = decltype(capturesShared);
    using Trivial = decltype(capturesThisLike);
    static_assert(!WaitUntilAccepts<Shared>, "a temporary closure owning a shared_ptr must be named first");
    static_assert(WaitUntilAccepts<Shared&>, "a named closure is fine");
    static_assert(WaitUntilAccepts<Trivial>, "trivially destructible captures are fine inline");
    EXPECT_TRUE(capturesShared());
    EXPECT_TRUE(capturesThisLike());
}

Task<int> Number(int value) {
    co_await Yield();
    co_return value;
}

TEST_F(TaskCompilerBugs, SeveralAwaitedValuesAreGatheredThroughLocalsOrAJoin) {
    // `std::vector<int>{co_await a, co_await b}` does not compile on g++ 12: the supported forms.
    std::vector<int> hoisted, joined;
    auto body = [](std::vector<int>& first, std::vector<int>& second) -> Task<> {
        const int a = co_await Number(1);
        const int b = co_await Number(2);
        first = std::vector<int>{a, b};
        std::vector<Task<int>> tasks;
        tasks.push_back(Number(3));
        tasks.push_back(Number(4));
        second = co_await WhenAll(std::move(tasks));
    };
    Task<> task = body(hoisted, joined);
    Frames(4);
    EXPECT_EQ(hoisted, (std::vector<int>{1, 2}));
    EXPECT_EQ(joined, (std::vector<int>{3, 4}));
}

Task<int> Immediate(int value) {
    co_return value;
}

TEST_F(TaskCompilerBugs, ALoopOfSynchronouslyFinishingChildrenRunsInConstantStack) {
    long long sum = 0;
    auto body = [](long long& out) -> Task<> {
        for (int i = 0; i < 200000; ++i)
            out += co_await Immediate(1);
    };
    Task<> task = body(sum);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(sum, 200000);
}

Task<int> AfterAYield(int value) {
    co_await Yield();
    co_return value;
}

TEST_F(TaskCompilerBugs, ALoopOfChildrenThatFinishLaterRunsInConstantStack) {
    // Each child resumes its parent from its final suspension; the parent then starts the next child.
    int sum = 0;
    auto body = [](int& out) -> Task<> {
        for (int i = 0; i < 20000; ++i)
            out += co_await AfterAYield(1);
    };
    Task<> task = body(sum);
    Frames(20000);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(sum, 20000);
}

TEST_F(TaskCompilerBugs, SynchronousChildrenBetweenFrameWaitsRunInConstantStack) {
    // Mixed: synchronous children between late ones, the pattern of a walk made of frame steps.
    int steps = 0;
    auto body = [](int& out) -> Task<> {
        for (int i = 0; i < 3000; ++i) {
            for (int j = 0; j < 50; ++j)
                out += co_await Immediate(1);
            co_await NextFrame();
        }
    };
    Task<> task = body(steps);
    Frames(3000);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(steps, 150000);
    EXPECT_EQ(Scheduler::unfinishedTasks(), 0u);
}

} // namespace
} // namespace engine
