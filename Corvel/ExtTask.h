#pragma once
// The runtime's small task functions: marking a task as not awaited, awaiting a task while logging its failures, an
// already completed task, and polling waits (condition, frames, seconds) that share one global cancellation source.
#include "engine/core/Cancellation.h"
#include "engine/task/Task.h"

#include <functional>

namespace Corvel {

class ExtTask {
public:
    ExtTask() = delete;

    // Marks a task as neither awaited nor examined. Dropping an engine task detaches it, so a later failure still
    // reaches the log once instead of vanishing.
    template <class T> static void NoWait(engine::Task<T> task) { task.Forget(); }
    template <class T> [[deprecated("use NoWait()")]] static void Skip(engine::Task<T> task) { task.Forget(); }

    // Awaits `task` and completes normally whatever happened: every failure it carries (each inner failure of a
    // join) is logged as an exception. A cancellation is not a failure and is dropped silently.
    static engine::Task<> CaptureErrors(engine::Task<> task);

    // Polls `predicate` (first at once, then after every `sleep` ms of wall clock) and calls `call` once it holds.
    // Ends with OperationCanceled when the global source is cancelled at the start, during a delay or at the end.
    static engine::Task<> WaitUntil(std::function<bool()> predicate, int sleep = 100, std::function<void()> call = {});
    // Completes at the first poll in a frame at least `delayFrames` after the current one (0: at once).
    static engine::Task<> WaitFrames(int delayFrames = 1, int sleep = 1, std::function<void()> call = {});
    // Completes once the game clock (or the unscaled clock) is strictly past now + `delaySeconds`.
    static engine::Task<> WaitSeconds(float delaySeconds = 0.0f, bool unscaled = false,
                                      std::function<void()> call = {});
    // An already completed task, for handlers that have nothing to wait for.
    static engine::Task<> WaitInstant();

private:
    friend struct ExtTaskTestAccess;

    // Cancels the global source (not in batch mode, where running waits go on) and installs a fresh one.
    static void ResetGlobalToken();

    // Waits read it at every use, so a replacement reaches waits already running at their next delay.
    inline static engine::CancellationTokenSource globalToken{};
};

} // namespace Corvel
