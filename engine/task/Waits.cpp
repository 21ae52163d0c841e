/*
 * Decides when a suspended coroutine is due, by time, frame count, predicate or tween, and joins
 * several tasks into one. The time and frame waits measure from their construction, not from
 * co_await. Once queued, a wait has its Poll called by the scheduler each pass until it returns
 * true. The joins are coroutines that own the tasks handed to them.
 */
#include "engine/task/Waits.h"

#include "engine/core/Time.h"

namespace engine {
namespace {

// Frame times are floats: 45 frames of 1/90 s must reach 0.5 s however the sum rounds.
constexpr double kTimeEpsilon = 1e-6;

// An exception_ptr reveals its type only when rethrown; the pointer must not be null.
bool IsCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

DelayAwaiter::DelayAwaiter(float seconds, DelayType type, CancellationToken token)
    : CancelableWait(std::move(token)), m_Seconds(seconds), m_StartFrame(Time::frameCount()), m_Type(type) {
    if (type == DelayType::Realtime)
        m_Deadline = detail::RealtimeNow() + static_cast<double>(seconds);
}

bool DelayAwaiter::Poll(const detail::WaitContext& context) noexcept {
    if (PollCanceled())
        return true;
    if (m_Type == DelayType::Realtime)
        return context.realtime >= m_Deadline;
    // The frame of the call has already spent its time.
    if (context.frame != m_StartFrame)
        m_Elapsed +=
            static_cast<double>(m_Type == DelayType::DeltaTime ? context.deltaTime : context.unscaledDeltaTime);
    // A 0.5 s delay made in frame 10 with 0.25 s frames adds nothing in frame 10 and is due in
    // frame 12. Zero or less is due at the first poll.
    return m_Elapsed + kTimeEpsilon >= m_Seconds;
}

FrameAwaiter::FrameAwaiter(int frames, CancellationToken token)
    : CancelableWait(std::move(token)), m_TargetFrame(Time::frameCount() + frames) {}

bool FrameAwaiter::Poll(const detail::WaitContext& context) noexcept {
    if (PollCanceled())
        return true;
    // A one-frame wait made in frame 10 targets frame 11; zero frames is due at the first poll.
    return context.frame >= m_TargetFrame;
}

PredicateAwaiter::PredicateAwaiter(std::function<bool()> predicate, bool until, CancellationToken token)
    : CancelableWait(std::move(token)), m_Predicate(std::move(predicate)), m_Until(until) {}

bool PredicateAwaiter::Poll(const detail::WaitContext&) noexcept {
    if (PollCanceled())
        return true;
    try {
        return m_Predicate() == m_Until;
    } catch (...) {
        // Poll is noexcept, so the predicate's exception is stored and the wait ends.
        m_Error = std::current_exception();
        return true;
    }
}

TweenAwaiter::TweenAwaiter(Tween tween, CancellationToken token) : CancelableWait(std::move(token)), m_Tween(tween) {
    if (m_Token.IsCancellationRequested()) {
        m_Tween.Kill();
        m_Canceled = true;
    }
}

// A frame destroyed while suspended never reaches await_resume, so the registration is dropped
// here too.
TweenAwaiter::~TweenAwaiter() {
    m_Registration.Dispose();
}

bool TweenAwaiter::await_suspend(std::coroutine_handle<> waiter) {
    if (!m_Canceled && m_Token.CanBeCanceled()) {
        // The callback holds its own copy of the tween and so never refers to this awaiter.
        Tween tween = m_Tween;
        m_Registration = m_Token.Register([tween]() mutable { tween.Kill(); });
    }
    Enqueue(waiter);
    return true;
}

void TweenAwaiter::await_resume() {
    // Disposed before the base call, which may throw, so a later cancellation can't kill the tween
    // through this wait.
    m_Registration.Dispose();
    CancelableWait::await_resume();
}

bool TweenAwaiter::Poll(const detail::WaitContext&) noexcept {
    if (m_Canceled)
        return true;
    return !m_Tween.IsActive() || m_Tween.IsComplete();
}

DelayAwaiter Delay(float seconds, DelayType type, CancellationToken token) {
    return DelayAwaiter(seconds, type, std::move(token));
}
DelayAwaiter Delay(float seconds, bool unscaled, CancellationToken token) {
    return DelayAwaiter(seconds, unscaled ? DelayType::UnscaledDeltaTime : DelayType::DeltaTime, std::move(token));
}
DelayAwaiter Delay(float seconds, CancellationToken token) {
    return DelayAwaiter(seconds, DelayType::DeltaTime, std::move(token));
}
DelayAwaiter DelayRealtime(int milliseconds, CancellationToken token) {
    return DelayAwaiter(static_cast<float>(milliseconds) / 1000.0f, DelayType::Realtime, std::move(token));
}
FrameAwaiter DelayFrame(int frames, CancellationToken token) {
    return FrameAwaiter(frames, std::move(token));
}
FrameAwaiter NextFrame(CancellationToken token) {
    return FrameAwaiter(1, std::move(token));
}
YieldAwaiter Yield() {
    return YieldAwaiter();
}

TweenAwaiter AwaitTween(Tween tween, CancellationToken token) {
    return TweenAwaiter(tween, std::move(token));
}

namespace detail {

// Needs at least one failure. A single real failure makes it throw all of them together,
// cancellations included; if all are cancellations, the first is rethrown alone.
void ThrowJoinFailures(std::vector<std::exception_ptr> failures) {
    for (const auto& failure : failures)
        if (!IsCancellation(failure))
            throw AggregateError(std::move(failures));
    std::rethrow_exception(failures.front());
}

} // namespace detail

// Tasks start eagerly, so awaiting them in turn doesn't serialise them: waits of 3, 1 and 2 frames
// join after 3. A failure doesn't cut the loop short.
Task<> WhenAll(std::vector<Task<>> tasks) {
    std::vector<std::exception_ptr> failures;
    for (Task<>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            failures.push_back(std::current_exception());
        }
    }
    if (!failures.empty())
        detail::ThrowJoinFailures(std::move(failures));
}

Task<std::size_t> WhenAny(std::vector<Task<>> tasks) {
    if (tasks.empty())
        throw std::invalid_argument("WhenAny needs at least one task.");
    // Shared because the detached watchers of slower tasks can outlive this frame.
    auto state = std::make_shared<detail::AnyState<void>>();
    for (std::size_t i = 0; i < tasks.size(); ++i)
        detail::WatchAny<void>(std::move(tasks[i]), state, i).Forget();
    co_await detail::AnyAwaiter<void>(*state);
    if (state->error)
        std::rethrow_exception(state->error);
    co_return state->winner;
}

} // namespace engine
