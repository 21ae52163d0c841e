#pragma once
// Task<T>: the engine's coroutine type for sequences that run on the frame loop (docs/tasks.md).
// A task starts eagerly: the call runs its body up to the first suspension. Awaiting a finished task continues at
// once; a failure is rethrown at co_await. A task nobody awaits is Forget()-ed (or simply dropped): a failure is then
// logged once as an error and ends only that sequence, a cancellation ends it silently.
// A member coroutine of an engine object keeps the object's memory alive until it ends.
#include "engine/core/Cancellation.h"
#include "engine/core/Object.h"

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace engine {

template <class T = void> class Task;

namespace detail {

enum class TaskState : std::uint8_t { Running, Succeeded, Faulted, Canceled, Destroyed };

// Sits in front of every task frame. It outlives the frame while a Task handle still refers to it, so a handle whose
// frame world shutdown destroyed reads "destroyed" instead of touching freed memory. Unfinished frames are linked
// into one list so that shutdown can destroy them without resuming them.
struct alignas(std::max_align_t) TaskFrameHeader {
    TaskFrameHeader* prev = nullptr;
    TaskFrameHeader* next = nullptr;
    std::uint32_t magic = 0;
    TaskState state = TaskState::Running;
    bool handleAlive = false;
    bool frameAlive = true;
    bool linked = false;
};

inline TaskFrameHeader* HeaderOf(void* frame) noexcept {
    return static_cast<TaskFrameHeader*>(frame) - 1;
}

void* AllocateTaskFrame(std::size_t size);
void FreeTaskFrame(void* frame) noexcept;
void FreeTaskHeader(TaskFrameHeader* header) noexcept;

class TaskPromiseBase;

// Called from every frame's final suspension: records the outcome, releases the kept object, resumes the awaiting
// coroutine (inline: no symmetric transfer, see docs/tasks.md) or, for a detached task, reports and frees.
void FinishTask(std::coroutine_handle<> frame, TaskPromiseBase& promise) noexcept;
// Drops the Task handle's claim on a frame.
void ReleaseTask(std::coroutine_handle<> frame, TaskPromiseBase* promise) noexcept;

class TaskFinalAwaiter {
public:
    TaskFinalAwaiter() noexcept {}
    bool await_ready() const noexcept { return false; }
    template <class Promise> void await_suspend(std::coroutine_handle<Promise> frame) noexcept {
        FinishTask(frame, frame.promise());
    }
    void await_resume() const noexcept {}
};

class TaskPromiseBase {
public:
    TaskPromiseBase() noexcept = default;
    // The coroutine's parameters: for a member coroutine the first is the object itself. When it is an engine
    // object, the frame holds its memory until the coroutine ends (a destroyed object then throws
    // MissingReferenceError when reached through the engine, instead of being freed under the coroutine).
    template <class First, class... Rest> explicit TaskPromiseBase(First& first, Rest&...) noexcept {
        if constexpr (std::is_base_of_v<Object, std::remove_cv_t<First>>)
            m_KeepAlive = static_cast<const Object&>(first).weak_from_this().lock();
    }
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;

    std::suspend_never initial_suspend() const noexcept { return {}; }
    TaskFinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept;

    static void* operator new(std::size_t size) { return AllocateTaskFrame(size); }
    static void operator delete(void* frame, std::size_t) noexcept { FreeTaskFrame(frame); }

    TaskFrameHeader& header() const noexcept { return *m_Header; }
    const Object* keptObject() const noexcept { return m_KeepAlive.get(); }

protected:
    void AttachHeader(void* frame) noexcept;

private:
    friend void FinishTask(std::coroutine_handle<>, TaskPromiseBase&) noexcept;
    friend void ReleaseTask(std::coroutine_handle<>, TaskPromiseBase*) noexcept;
    template <class T, bool Move> friend class TaskAwaiter;

    void SetContinuation(std::coroutine_handle<> awaiting);
    void RethrowIfFailed();

    TaskFrameHeader* m_Header = nullptr;
    std::coroutine_handle<> m_Continuation;
    std::exception_ptr m_Error;
    std::shared_ptr<const Object> m_KeepAlive;
    bool m_Canceled = false;
    bool m_Detached = false;
    bool m_Observed = false;
};

template <class T> class TaskPromise final : public TaskPromiseBase {
public:
    using TaskPromiseBase::TaskPromiseBase;
    Task<T> get_return_object() noexcept;
    // By value, so that `co_return {a, b};` works too.
    void return_value(T value) noexcept(std::is_nothrow_move_constructible_v<T>) { m_Result.emplace(std::move(value)); }
    std::optional<T>& result() noexcept { return m_Result; }

private:
    std::optional<T> m_Result;
};

template <> class TaskPromise<void> final : public TaskPromiseBase {
public:
    using TaskPromiseBase::TaskPromiseBase;
    Task<void> get_return_object() noexcept;
    void return_void() const noexcept {}
};

// The awaiter of `co_await task`. It resumes the awaiting coroutine inline and returns bool from await_suspend:
// g++ 12 only runs symmetric transfer in constant stack when it emits a tail call.
template <class T, bool Move> class TaskAwaiter {
public:
    explicit TaskAwaiter(std::coroutine_handle<TaskPromise<T>> frame) noexcept : m_Frame(frame) {}
    bool await_ready() const noexcept { return !m_Frame || HeaderOf(m_Frame.address())->state != TaskState::Running; }
    bool await_suspend(std::coroutine_handle<> awaiting) {
        m_Frame.promise().SetContinuation(awaiting);
        return true;
    }
    T await_resume() {
        if (!m_Frame)
            throw std::logic_error("Awaited an empty task.");
        if (HeaderOf(m_Frame.address())->state == TaskState::Destroyed)
            throw OperationCanceled("The task was destroyed before it finished.");
        TaskPromise<T>& promise = m_Frame.promise();
        promise.RethrowIfFailed();
        if constexpr (!std::is_void_v<T>) {
            if constexpr (Move || !std::is_copy_constructible_v<T>)
                return std::move(*promise.result());
            else
                return *promise.result();
        }
    }

private:
    std::coroutine_handle<TaskPromise<T>> m_Frame;
};

} // namespace detail

template <class T> class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;

    // An empty task: awaiting it throws std::logic_error.
    Task() noexcept {}
    Task(Task&& other) noexcept : m_Frame(std::exchange(other.m_Frame, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            m_Frame = std::exchange(other.m_Frame, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    // Dropping a task that has not finished detaches it: it runs on, exactly as if Forget() had been called.
    ~Task() { Release(); }

    bool valid() const noexcept { return static_cast<bool>(m_Frame); }
    // Finished in any way (a task that world shutdown destroyed counts as cancelled).
    bool IsCompleted() const noexcept { return m_Frame && state() != detail::TaskState::Running; }
    bool IsCompletedSuccessfully() const noexcept { return m_Frame && state() == detail::TaskState::Succeeded; }
    bool IsFaulted() const noexcept { return m_Frame && state() == detail::TaskState::Faulted; }
    bool IsCanceled() const noexcept {
        return m_Frame && (state() == detail::TaskState::Canceled || state() == detail::TaskState::Destroyed);
    }

    // Nobody (else) will await this task: a failure nobody saw is logged once as an error; a cancellation ends it
    // silently. A coroutine already awaiting it still resumes with its result.
    void Forget() noexcept {
        Release();
        m_Frame = {};
    }

    // Await a task once: the result is moved out (an lvalue of a copyable result is copied).
    detail::TaskAwaiter<T, false> operator co_await() & noexcept { return detail::TaskAwaiter<T, false>(m_Frame); }
    detail::TaskAwaiter<T, true> operator co_await() && noexcept { return detail::TaskAwaiter<T, true>(m_Frame); }

private:
    friend class detail::TaskPromise<T>;
    explicit Task(std::coroutine_handle<promise_type> frame) noexcept : m_Frame(frame) {}

    detail::TaskState state() const noexcept { return detail::HeaderOf(m_Frame.address())->state; }
    void Release() noexcept {
        if (!m_Frame)
            return;
        detail::TaskFrameHeader* header = detail::HeaderOf(m_Frame.address());
        detail::ReleaseTask(m_Frame, header->frameAlive ? &m_Frame.promise() : nullptr);
    }

    std::coroutine_handle<promise_type> m_Frame;
};

namespace detail {

template <class T> Task<T> TaskPromise<T>::get_return_object() noexcept {
    auto frame = std::coroutine_handle<TaskPromise<T>>::from_promise(*this);
    AttachHeader(frame.address());
    return Task<T>(frame);
}

inline Task<void> TaskPromise<void>::get_return_object() noexcept {
    auto frame = std::coroutine_handle<TaskPromise<void>>::from_promise(*this);
    AttachHeader(frame.address());
    return Task<void>(frame);
}

// Unfinished task frames (diagnostics and tests).
std::size_t UnfinishedTaskCount() noexcept;
// Destroys every unfinished task frame without resuming it (world shutdown). Must not run inside a task.
void DestroyUnfinishedTasks() noexcept;

} // namespace detail

} // namespace engine
