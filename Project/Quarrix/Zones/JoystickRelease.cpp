#include "Project/Quarrix/Zones/JoystickRelease.h"

#include "engine/core/Log.h"
#include "engine/task/Waits.h"

#include <string>

namespace Project::Quarrix {

engine::Task<bool> WaitForJoystickRelease(engine::Component& zone, engine::Ref<engine::OnScreenJoystick> joystick,
                                          engine::CancellationToken token, const char* zoneName) {
    // The predicate captures a plain pointer to the frame's parameter: captures with destructors inside a
    // co_await expression are destroyed twice by this compiler.
    const engine::Ref<engine::OnScreenJoystick>* stick = &joystick;
    bool cancelled = false;
    try {
        co_await engine::WaitUntil([stick] { return !(*stick)->IsInUse(); }, token);
    } catch (const engine::OperationCanceled&) {
        cancelled = true;
    }
    if (cancelled)
        engine::Log::Warning(std::string(zoneName) + ": Interact canceled", &zone);
    co_return !cancelled;
}

} // namespace Project::Quarrix
