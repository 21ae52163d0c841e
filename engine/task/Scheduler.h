#pragma once
// The per-frame continuation queue of the task waits. Once per frame, in the Tasks stage (after the Update pass),
// it polls every queued wait in the order the waits were queued and resumes those that are due. A wait queued while
// the queue is being polled is first polled in the next frame. World shutdown drops every queued wait and destroys
// every unfinished task frame without resuming it.
#include <coroutine>
#include <cstddef>
#include <limits>

namespace engine {

class Scheduler;

namespace detail {

// What the waits read once per poll pass.
struct WaitContext {
    int frame = 0;                  // Time::frameCount()
    float deltaTime = 0.0f;         // Time::deltaTime()
    float unscaledDeltaTime = 0.0f; // Time::unscaledDeltaTime()
    double realtime = 0.0;          // RealtimeNow()
};

// Seconds of a monotonic wall clock.
double RealtimeNow() noexcept;

// A suspended wait. It lives inside the suspended coroutine's frame (it is the awaiter), so it stays put while
// queued; destroying it unqueues it.
class WaitNode {
public:
    WaitNode() noexcept {}
    WaitNode(const WaitNode&) = delete;
    WaitNode& operator=(const WaitNode&) = delete;
    virtual ~WaitNode();

    // Called once per poll pass while queued; true resumes the waiting coroutine. Must not throw: a wait keeps the
    // failure of user code it calls and rethrows it from await_resume.
    virtual bool Poll(const WaitContext& context) noexcept = 0;

protected:
    void Enqueue(std::coroutine_handle<> waiter);

private:
    friend class engine::Scheduler;
    static constexpr std::size_t kNotQueued = std::numeric_limits<std::size_t>::max();
    std::coroutine_handle<> m_Waiter;
    std::size_t m_Slot = kNotQueued;
};

} // namespace detail

class Scheduler {
public:
    // One poll pass; the Tasks frame stage calls it. A nested call (a frame stepped from inside a task) is ignored.
    static void Tick();
    // Drops every queued wait and destroys every unfinished task frame without resuming it.
    static void Reset();

    static std::size_t pendingWaits() noexcept;
    static std::size_t unfinishedTasks() noexcept;

private:
    friend class detail::WaitNode;
    static void Enqueue(detail::WaitNode& node);
    static void Remove(detail::WaitNode& node) noexcept;
    static void Compact();
};

} // namespace engine
