#pragma once
// The awaitables of tasks: time and frame waits, predicate polls, joins and tween awaits. Every wait suspends: it is
// first tested in the Tasks stage after the call (the same frame when called before that stage, else the next frame),
// never inside the call, and waits resume in the order they were queued. A cancelled token is observed at that test:
// the await throws OperationCanceled; Cancel() itself never resumes anything (docs/tasks.md has the timing table).
#include "engine/core/Cancellation.h"
#include "engine/task/AggregateError.h"
#include "engine/task/Scheduler.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"

#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// What a Delay counts: scaled frame time, unscaled frame time, or the wall clock.
enum class DelayType { DeltaTime, UnscaledDeltaTime, Realtime };

namespace detail {

class CancelableWait : public WaitNode {
public:
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> waiter) {
        Enqueue(waiter);
        return true;
    }
    void await_resume() const {
        if (m_Canceled)
            throw OperationCanceled();
        if (m_Error)
            std::rethrow_exception(m_Error);
    }

protected:
    explicit CancelableWait(CancellationToken token) noexcept : m_Token(std::move(token)) {}
    // Cancellation is tested before anything else a wait checks.
    bool PollCanceled() noexcept {
        if (m_Token.CanBeCanceled() && m_Token.IsCancellationRequested())
            m_Canceled = true;
        return m_Canceled;
    }

    CancellationToken m_Token;
    std::exception_ptr m_Error;
    bool m_Canceled = false;
};

} // namespace detail

class DelayAwaiter final : public detail::CancelableWait {
public:
    DelayAwaiter(float seconds, DelayType type, CancellationToken token);
    bool Poll(const detail::WaitContext& context) noexcept override;

private:
    double m_Seconds;
    double m_Elapsed = 0.0;
    double m_Deadline = 0.0;
    int m_StartFrame;
    DelayType m_Type;
};

class FrameAwaiter final : public detail::CancelableWait {
public:
    FrameAwaiter(int frames, CancellationToken token);
    bool Poll(const detail::WaitContext& context) noexcept override;

private:
    int m_TargetFrame;
};

class YieldAwaiter final : public detail::CancelableWait {
public:
    YieldAwaiter() noexcept : CancelableWait(CancellationToken()) {}
    bool Poll(const detail::WaitContext&) noexcept override { return true; }
};

class PredicateAwaiter final : public detail::CancelableWait {
public:
    PredicateAwaiter(std::function<bool()> predicate, bool until, CancellationToken token);
    bool Poll(const detail::WaitContext& context) noexcept override;

private:
    std::function<bool()> m_Predicate;
    bool m_Until;
};

class TweenAwaiter final : public detail::CancelableWait {
public:
    TweenAwaiter(Tween tween, CancellationToken token);
    ~TweenAwaiter() override;
    bool await_suspend(std::coroutine_handle<> waiter);
    void await_resume();
    bool Poll(const detail::WaitContext& context) noexcept override;

private:
    Tween m_Tween;
    CancellationRegistration m_Registration;
};

// Completes at the first Tasks stage at which the time counted since the call reaches `seconds` (the frame of the
// call adds nothing; `seconds` <= 0 completes at the first test). At time scale 0 a scaled delay waits.
DelayAwaiter Delay(float seconds, DelayType type = DelayType::DeltaTime, CancellationToken token = {});
DelayAwaiter Delay(float seconds, bool unscaled, CancellationToken token = {});
DelayAwaiter Delay(float seconds, CancellationToken token);
// Wall-clock milliseconds, tested once per frame.
DelayAwaiter DelayRealtime(int milliseconds, CancellationToken token = {});
// Called in frame F, resumes in the Tasks stage of frame F + frames (frames <= 0: at the first test).
FrameAwaiter DelayFrame(int frames, CancellationToken token = {});
FrameAwaiter NextFrame(CancellationToken token = {});
// Resumes at the next Tasks stage.
YieldAwaiter Yield();

namespace detail {
// g++ 12 destroys twice a lambda temporary with non-trivially destructible captures (a shared_ptr, a string, a Ref)
// written inside a co_await expression. The predicate waits refuse such a temporary at compile time: name the
// lambda in a local first (captures of `this`, references and plain values are fine inline).
template <class F>
concept InlineAwaitSafe = std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>;
} // namespace detail

// Tests `predicate` once per frame, first at the next Tasks stage; cancellation is tested before the predicate.
// A throwing predicate fails the wait with its exception.
template <class F>
requires std::is_invocable_r_v<bool, F&> && detail::InlineAwaitSafe<F&&>
    PredicateAwaiter WaitUntil(F&& predicate, CancellationToken token = {}) {
    return PredicateAwaiter(std::function<bool()>(std::forward<F>(predicate)), true, std::move(token));
}
template <class F>
requires std::is_invocable_r_v<bool, F&> && detail::InlineAwaitSafe<F&&>
    PredicateAwaiter WaitWhile(F&& predicate, CancellationToken token = {}) {
    return PredicateAwaiter(std::function<bool()>(std::forward<F>(predicate)), false, std::move(token));
}

// Resumes once the tween has completed or been killed (polled in the Tasks stage: never inside Kill()).
// With a token: cancelled while the tween runs, the tween is killed where it stands (inside Cancel(), which only
// runs callbacks) and the await completes normally; already cancelled at the call, the tween is killed at once and
// the await ends with OperationCanceled.
TweenAwaiter AwaitTween(Tween tween, CancellationToken token = {});

// Completes when every task has; failures are gathered in input order: when any is not a cancellation the join
// throws AggregateError with all of them, when all are cancellations it throws OperationCanceled.
Task<> WhenAll(std::vector<Task<>> tasks);
template <class... Tasks>
requires(sizeof...(Tasks) > 0 && (std::is_same_v<Tasks, Task<>> && ...)) Task<> WhenAll(Tasks... tasks) {
    std::vector<Task<>> list;
    list.reserve(sizeof...(Tasks));
    (list.push_back(std::move(tasks)), ...);
    return WhenAll(std::move(list));
}

namespace detail {
[[noreturn]] void ThrowJoinFailures(std::vector<std::exception_ptr> failures);
} // namespace detail

// The results in input order.
template <class T>
requires(!std::is_void_v<T>) Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<std::exception_ptr> failures;
    std::vector<std::optional<T>> results(tasks.size());
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        try {
            results[i].emplace(co_await tasks[i]);
        } catch (...) {
            failures.push_back(std::current_exception());
        }
    }
    if (!failures.empty())
        detail::ThrowJoinFailures(std::move(failures));
    std::vector<T> values;
    values.reserve(results.size());
    for (auto& result : results)
        values.push_back(std::move(*result));
    co_return values;
}

namespace detail {

// The shared end of a WhenAny: the first task to finish wins; the winner's failure is the join's failure.
template <class T> struct AnyState {
    std::size_t winner = static_cast<std::size_t>(-1);
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
    std::exception_ptr error;
    std::coroutine_handle<> waiter;

    bool decided() const noexcept { return winner != static_cast<std::size_t>(-1); }
    void Decide(std::size_t index) {
        winner = index;
        if (auto resume = std::exchange(waiter, {}))
            resume.resume();
    }
};

template <class T> class AnyAwaiter {
public:
    explicit AnyAwaiter(AnyState<T>& state) noexcept : m_State(&state) {}
    bool await_ready() const noexcept { return m_State->decided(); }
    bool await_suspend(std::coroutine_handle<> waiter) noexcept {
        m_State->waiter = waiter;
        return true;
    }
    void await_resume() const noexcept {}

private:
    AnyState<T>* m_State;
};

// Awaits one task of a WhenAny; a task that loses the race and fails has nobody to report to, so the failure goes
// on to this forgotten watcher and is logged.
template <class T> Task<> WatchAny(Task<T> task, std::shared_ptr<AnyState<T>> state, std::size_t index) {
    std::exception_ptr failure;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            if (!state->decided())
                state->Decide(index);
        } else {
            T value = co_await task;
            if (!state->decided()) {
                state->value.emplace(std::move(value));
                state->Decide(index);
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        if (state->decided())
            std::rethrow_exception(failure);
        state->error = failure;
        state->Decide(index);
    }
}

} // namespace detail

// Completes when the first task does, with its index; the others run on. The winner's failure is rethrown.
Task<std::size_t> WhenAny(std::vector<Task<>> tasks);
template <class... Tasks>
requires(sizeof...(Tasks) > 0 && (std::is_same_v<Tasks, Task<>> && ...)) Task<std::size_t> WhenAny(Tasks... tasks) {
    std::vector<Task<>> list;
    list.reserve(sizeof...(Tasks));
    (list.push_back(std::move(tasks)), ...);
    return WhenAny(std::move(list));
}

// The index and the result of the first task to complete.
template <class T>
requires(!std::is_void_v<T>) Task<std::pair<std::size_t, T>> WhenAny(std::vector<Task<T>> tasks) {
    if (tasks.empty())
        throw std::invalid_argument("WhenAny needs at least one task.");
    auto state = std::make_shared<detail::AnyState<T>>();
    for (std::size_t i = 0; i < tasks.size(); ++i)
        detail::WatchAny<T>(std::move(tasks[i]), state, i).Forget();
    co_await detail::AnyAwaiter<T>(*state);
    if (state->error)
        std::rethrow_exception(state->error);
    co_return std::pair<std::size_t, T>(state->winner, std::move(*state->value));
}

} // namespace engine
