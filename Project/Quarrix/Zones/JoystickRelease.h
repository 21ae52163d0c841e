#pragma once
// The wait every zone interaction starts with: until the player lets go of the joystick, or until the zone's
// external token is cancelled (the player left). A cancelled wait logs "<zone>: Interact canceled" and reads false.
#include "engine/core/Cancellation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/task/Task.h"

namespace Project::Quarrix {

engine::Task<bool> WaitForJoystickRelease(engine::Component& zone, engine::Ref<engine::OnScreenJoystick> joystick,
                                          engine::CancellationToken token, const char* zoneName);

} // namespace Project::Quarrix
