#pragma once
// An ordered asynchronous pipeline: handlers grouped by an integer order. A fire runs the orders from the lowest,
// starting every handler of one order before awaiting them together; the next order begins when all have ended.
// A failing handler (its task, or the call itself) is logged and the fire goes on. A buffered value lets a handler
// that registers late be called at once with the last value.
#include "Corvel/Core/TaskDelegate.h"
#include "Corvel/Core/TaskSet.h"
#include "Corvel/ExtTask.h"
#include "engine/task/Waits.h"

#include <exception>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Corvel::Core {

namespace detail {
// A task that has already failed with `error`.
engine::Task<> FailedTask(std::exception_ptr error);

// Calls a handler; a handler that throws instead of returning a task gives a failed task, so that the pipeline
// logs it like any other failure instead of stopping.
template <class V> engine::Task<> StartHandler(const TaskDelegate<V>& call, const V& value) {
    try {
        return call(value);
    } catch (...) {
        return FailedTask(std::current_exception());
    }
}
} // namespace detail

template <class V> class ActionSorted {
public:
    ActionSorted() = default;
    explicit ActionSorted(V value) { SetBuffer(std::move(value)); }

    // Adds (`doRegister` true) or removes a handler under `order`. Adding with `canBuffer` on a pipeline that holds
    // a buffer also calls the handler at once with the buffered value, even when it was already present; that call
    // is not awaited, and its failure is logged.
    void Register(bool doRegister, const TaskDelegate<V>& call, int order = 0, bool canBuffer = false) {
        if (!call)
            throw std::invalid_argument("call");
        if (doRegister) {
            TryCreateOrder(order);
            sortedList.at(order)->Add(call);
            if (canBuffer && hasBuffer)
                ExtTask::NoWait(ExtTask::CaptureErrors(detail::StartHandler(call, bufferValue)));
            return;
        }
        const auto it = sortedList.find(order);
        if (it == sortedList.end())
            return;
        it->second->Remove(call);
        TryRemoveOrder(order);
    }

    void SetBuffer(V value) {
        hasBuffer = true;
        bufferValue = std::move(value);
    }
    // The buffered value, whether or not one is held.
    const V& GetBuffer() const noexcept { return bufferValue; }
    void ClearBuffer() {
        hasBuffer = false;
        bufferValue = V{};
    }

    // One fire. With `canBuffer` the value becomes the buffer before any handler runs. The orders present now are
    // the ones that run; within an order, the handlers present when its turn comes. When every handler completes at
    // once, the whole fire has run before this returns.
    engine::Task<> Invoke(V value, bool canBuffer = false) {
        if (canBuffer)
            SetBuffer(value);
        return Fire(Snapshot(), std::move(value));
    }

    // Calls the first handler of the lowest order (InvokeLast: the last of the highest) and awaits it; its failure
    // fails the returned task and is not logged. The buffer plays no part.
    engine::Task<> InvokeFirst(V value) {
        if (sortedList.empty())
            return ExtTask::WaitInstant();
        auto calls = sortedList.begin()->second->ToList();
        if (calls.empty())
            return ExtTask::WaitInstant();
        return RunOne(std::move(calls.front()), std::move(value));
    }
    engine::Task<> InvokeLast(V value) {
        if (sortedList.empty())
            return ExtTask::WaitInstant();
        auto calls = sortedList.rbegin()->second->ToList();
        if (calls.empty())
            return ExtTask::WaitInstant();
        return RunOne(std::move(calls.back()), std::move(value));
    }

    // Empties the order's set (a fire that has not reached it yet sees it empty) and removes the order.
    void ClearOrder(int order) {
        const auto it = sortedList.find(order);
        if (it == sortedList.end())
            return;
        it->second->Clear();
        TryRemoveOrder(order);
    }
    // Removes every order; the sets are not emptied, so a fire already under way still runs their handlers.
    void Clear() { sortedList.clear(); }

    // The orders present, ascending (every one holds at least one handler).
    std::vector<int> Orders() const {
        std::vector<int> orders;
        for (const auto& entry : sortedList)
            orders.push_back(entry.first);
        return orders;
    }

private:
    using Snapshot_t = std::vector<std::pair<int, std::shared_ptr<TaskSet<V>>>>;

    void TryCreateOrder(int order) {
        if (!sortedList.contains(order))
            sortedList.emplace(order, std::make_shared<TaskSet<V>>());
    }
    void TryRemoveOrder(int order) {
        const auto it = sortedList.find(order);
        if (it != sortedList.end() && it->second->empty())
            sortedList.erase(it);
    }

    Snapshot_t Snapshot() const { return Snapshot_t(sortedList.begin(), sortedList.end()); }

    // Static, so a fire touches only its snapshot and never the pipeline object after it started.
    static engine::Task<> Fire(Snapshot_t snapshot, V value) {
        for (auto& entry : snapshot) {
            // The copies stay alive until the order has ended: a handler's frame may refer to its closure.
            const std::vector<TaskDelegate<V>> calls = entry.second->ToList();
            std::vector<engine::Task<>> tasks;
            tasks.reserve(calls.size());
            for (const auto& call : calls)
                tasks.push_back(detail::StartHandler(call, value));
            auto order = ExtTask::CaptureErrors(engine::WhenAll(std::move(tasks)));
            co_await order;
        }
    }

    static engine::Task<> RunOne(TaskDelegate<V> call, V value) {
        auto task = call(value);
        co_await task;
    }

    std::map<int, std::shared_ptr<TaskSet<V>>> sortedList;
    bool hasBuffer = false;
    V bufferValue{};
};

} // namespace Corvel::Core
