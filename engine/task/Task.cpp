#include "engine/task/Task.h"

#include "engine/core/Log.h"

#include <cstdio>
#include <new>

namespace engine::detail {
namespace {

constexpr std::uint32_t kFrameMagic = 0x5441534bu;

// Unfinished frames, oldest first. Main thread only, like every engine object.
TaskFrameHeader* g_First = nullptr;
TaskFrameHeader* g_Last = nullptr;
std::size_t g_Unfinished = 0;
bool g_DestroyingFrames = false;

void Link(TaskFrameHeader* header) noexcept {
    header->prev = g_Last;
    header->next = nullptr;
    if (g_Last)
        g_Last->next = header;
    else
        g_First = header;
    g_Last = header;
    header->linked = true;
    ++g_Unfinished;
}

void Unlink(TaskFrameHeader* header) noexcept {
    if (!header->linked)
        return;
    if (header->prev)
        header->prev->next = header->next;
    else
        g_First = header->next;
    if (header->next)
        header->next->prev = header->prev;
    else
        g_Last = header->prev;
    header->prev = header->next = nullptr;
    header->linked = false;
    --g_Unfinished;
}

void ReportUnobserved(const std::exception_ptr& error, const Object* context) noexcept {
    try {
        Log::Exception(error, context);
    } catch (...) {
        // A failing log sink must not take the frame loop down with it.
    }
}

} // namespace

void* AllocateTaskFrame(std::size_t size) {
    void* memory = ::operator new(sizeof(TaskFrameHeader) + size);
    auto* header = new (memory) TaskFrameHeader();
    header->magic = kFrameMagic;
    Link(header);
    return header + 1;
}

void FreeTaskHeader(TaskFrameHeader* header) noexcept {
    header->magic = 0;
    header->~TaskFrameHeader();
    ::operator delete(header);
}

void FreeTaskFrame(void* frame) noexcept {
    TaskFrameHeader* header = HeaderOf(frame);
    Unlink(header);
    header->frameAlive = false;
    if (header->state == TaskState::Running)
        header->state = TaskState::Destroyed;
    if (!header->handleAlive)
        FreeTaskHeader(header);
}

void TaskPromiseBase::AttachHeader(void* frame) noexcept {
    m_Header = HeaderOf(frame);
    // The header is found from the frame address; a compiler that placed the frame elsewhere in the allocation
    // would break every task, so fail loudly at the first one.
    if (m_Header->magic != kFrameMagic) {
        std::fputs("engine::Task: coroutine frame address does not match its allocation\n", stderr);
        std::terminate();
    }
    m_Header->handleAlive = true;
}

void TaskPromiseBase::unhandled_exception() noexcept {
    m_Error = std::current_exception();
    try {
        throw;
    } catch (const OperationCanceled&) {
        m_Canceled = true;
    } catch (...) {
        m_Canceled = false;
    }
}

void TaskPromiseBase::SetContinuation(std::coroutine_handle<> awaiting) {
    if (m_Continuation)
        throw std::logic_error("A task can be awaited by one coroutine at a time.");
    m_Continuation = awaiting;
}

void TaskPromiseBase::RethrowIfFailed() {
    m_Observed = true;
    if (m_Error)
        std::rethrow_exception(m_Error);
}

void FinishTask(std::coroutine_handle<> frame, TaskPromiseBase& promise) noexcept {
    TaskFrameHeader* header = promise.m_Header;
    Unlink(header);
    const TaskState state =
        !promise.m_Error ? TaskState::Succeeded : (promise.m_Canceled ? TaskState::Canceled : TaskState::Faulted);
    header->state = state;
    // Released before anything resumes: the object may hold this task's handle (a member Task), and the cycle must
    // not keep both alive.
    std::shared_ptr<const Object> keepAlive = std::move(promise.m_KeepAlive);
    const std::coroutine_handle<> continuation = promise.m_Continuation;
    if (!promise.m_Detached) {
        keepAlive.reset();
        // Nothing below touches the frame: releasing the object or resuming the awaiting coroutine may destroy it.
        if (continuation)
            continuation.resume();
        return;
    }
    // No handle is left, so nothing else can destroy the frame. A coroutine that awaits it (its handle was dropped
    // meanwhile) reads the result first.
    if (continuation) {
        keepAlive.reset();
        continuation.resume();
    }
    if (state == TaskState::Faulted && !promise.m_Observed)
        ReportUnobserved(promise.m_Error, keepAlive.get());
    frame.destroy();
}

void ReleaseTask(std::coroutine_handle<> frame, TaskPromiseBase* promise) noexcept {
    TaskFrameHeader* header = HeaderOf(frame.address());
    header->handleAlive = false;
    switch (header->state) {
    case TaskState::Destroyed:
        if (!header->frameAlive)
            FreeTaskHeader(header);
        return;
    case TaskState::Running:
        // Runs on detached. During world shutdown the coroutine awaiting it is the frame being destroyed: forget it.
        promise->m_Detached = true;
        if (g_DestroyingFrames)
            promise->m_Continuation = {};
        return;
    case TaskState::Faulted:
        if (!promise->m_Observed)
            ReportUnobserved(promise->m_Error, nullptr);
        frame.destroy();
        return;
    case TaskState::Succeeded:
    case TaskState::Canceled:
        frame.destroy();
        return;
    }
}

std::size_t UnfinishedTaskCount() noexcept {
    return g_Unfinished;
}

void DestroyUnfinishedTasks() noexcept {
    // Destroying a frame runs its locals' destructors, which may release other frames (or, through a kept object,
    // handles to them); the list is re-read after each one.
    const bool outer = !g_DestroyingFrames;
    g_DestroyingFrames = true;
    while (TaskFrameHeader* header = g_First) {
        Unlink(header);
        header->state = TaskState::Destroyed;
        std::coroutine_handle<>::from_address(header + 1).destroy();
    }
    if (outer)
        g_DestroyingFrames = false;
}

} // namespace engine::detail
