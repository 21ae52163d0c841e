#include "engine/task/Scheduler.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/task/Task.h"

#include <chrono>
#include <vector>

namespace engine {
namespace {

struct Queue {
    std::vector<detail::WaitNode*> nodes; // in queuing order; null where a node left mid-pass
    std::size_t queued = 0;
    bool holes = false;
    bool polling = false;
    bool destroyAfterPass = false; // a reset came from a coroutine resumed by the pass
    unsigned generation = 0;       // bumped by Reset, so a pass interrupted by shutdown stops
};

Queue& Q() {
    static Queue queue;
    return queue;
}

[[maybe_unused]] const int kTasksHook = AddFrameHook(FrameStage::Tasks, 0, &Scheduler::Tick);
[[maybe_unused]] const int kShutdownHook = World::Get().AddShutdownListener(&Scheduler::Reset);

} // namespace

namespace detail {

double RealtimeNow() noexcept {
    using Clock = std::chrono::steady_clock;
    static const Clock::time_point start = Clock::now();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

WaitNode::~WaitNode() {
    if (m_Slot != kNotQueued)
        Scheduler::Remove(*this);
}

void WaitNode::Enqueue(std::coroutine_handle<> waiter) {
    m_Waiter = waiter;
    Scheduler::Enqueue(*this);
}

} // namespace detail

void Scheduler::Enqueue(detail::WaitNode& node) {
    Queue& q = Q();
    if (node.m_Slot != detail::WaitNode::kNotQueued)
        return;
    node.m_Slot = q.nodes.size();
    q.nodes.push_back(&node);
    ++q.queued;
}

void Scheduler::Remove(detail::WaitNode& node) noexcept {
    Queue& q = Q();
    if (node.m_Slot < q.nodes.size() && q.nodes[node.m_Slot] == &node) {
        q.nodes[node.m_Slot] = nullptr;
        q.holes = true;
        --q.queued;
    }
    node.m_Slot = detail::WaitNode::kNotQueued;
}

// Keeps the order of the remaining nodes and renumbers their slots.
void Scheduler::Compact() {
    Queue& q = Q();
    if (!q.holes)
        return;
    std::size_t write = 0;
    for (std::size_t read = 0; read < q.nodes.size(); ++read) {
        if (detail::WaitNode* node = q.nodes[read]) {
            node->m_Slot = write;
            q.nodes[write] = node;
            ++write;
        }
    }
    q.nodes.resize(write);
    q.holes = false;
}

void Scheduler::Tick() {
    Queue& q = Q();
    if (q.polling)
        return;
    q.polling = true;
    const detail::WaitContext context{Time::frameCount(), Time::deltaTime(), Time::unscaledDeltaTime(),
                                      detail::RealtimeNow()};
    const unsigned generation = q.generation;
    // Waits queued by the coroutines resumed below land after `count` and wait for the next pass.
    const std::size_t count = q.nodes.size();
    for (std::size_t i = 0; i < count && generation == q.generation; ++i) {
        detail::WaitNode* node = q.nodes[i];
        if (!node || !node->Poll(context))
            continue;
        q.nodes[i] = nullptr;
        q.holes = true;
        --q.queued;
        node->m_Slot = detail::WaitNode::kNotQueued;
        try {
            node->m_Waiter.resume();
        } catch (const std::exception& e) {
            // Only a coroutine type other than Task lets a failure escape its resumption.
            Log::Exception(e);
        } catch (...) {
            Log::Error("A resumed coroutine threw an unknown exception");
        }
    }
    if (generation == q.generation)
        Compact();
    q.polling = false;
    if (q.destroyAfterPass) {
        q.destroyAfterPass = false;
        detail::DestroyUnfinishedTasks();
    }
}

void Scheduler::Reset() {
    Queue& q = Q();
    for (detail::WaitNode* node : q.nodes)
        if (node)
            node->m_Slot = detail::WaitNode::kNotQueued;
    q.nodes.clear();
    q.queued = 0;
    q.holes = false;
    ++q.generation;
    // A coroutine resumed by the running pass is still on the stack: its frame is destroyed once the pass is over,
    // when it has suspended again.
    if (q.polling)
        q.destroyAfterPass = true;
    else
        detail::DestroyUnfinishedTasks();
}

std::size_t Scheduler::pendingWaits() noexcept {
    return Q().queued;
}
std::size_t Scheduler::unfinishedTasks() noexcept {
    return detail::UnfinishedTaskCount();
}

} // namespace engine
