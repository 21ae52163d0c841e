#pragma once
// The main-thread dispatcher: any thread may queue an action, and a pump started after the first scene has loaded
// runs the queued actions on the main thread once per frame. Also starts an action on a new thread.
#include "engine/task/Task.h"

#include <any>
#include <functional>

namespace Corvel {

class MnThread {
public:
    MnThread() = delete;

    // With `useMainThread`, queues `call` for the pump; otherwise runs it on a new detached thread whose priority
    // is `priority` (0 lowest, 1 below normal, 2 normal, 3 above normal, 4 highest; raising it above the process's
    // own needs privileges and is skipped without them). A failure on that thread is logged. Throws
    // std::invalid_argument for a priority outside 0..4.
    static void ExecuteInThread(std::function<void()> call, bool useMainThread = true, int priority = 2);

private:
    static void Register();
    static engine::Task<> InitAfterSceneLoad(std::any value);
    // Yields once per frame and drains the queue; an action that fails is logged and the drain goes on.
    static engine::Task<> AsyncUpdate();
    static bool TryTake(std::function<void()>& action);

    static const bool s_HookRegistered;
};

} // namespace Corvel
