#pragma once
// A single asynchronous request handler that returns a result; without a handler a request logs an error and
// yields the result type's default.
#include "Corvel/Core/TaskResultDelegate.h"
#include "engine/core/Log.h"

#include <utility>

namespace Corvel::Core {

template <class R, class V> class ActionResult {
public:
    void Set(TaskResultDelegate<R, V> call) { task = std::move(call); }
    void Clear() { task = {}; }

    // The handler's result; its failure fails the returned task.
    engine::Task<R> Invoke(V value) { return Run(task, std::move(value)); }

private:
    static engine::Task<R> Run(TaskResultDelegate<R, V> call, V value) {
        if (!call) {
            engine::Log::Error("task is null!, returns default(R)");
            co_return R{};
        }
        auto pending = call(std::move(value));
        co_return co_await std::move(pending);
    }

    TaskResultDelegate<R, V> task;
};

} // namespace Corvel::Core
