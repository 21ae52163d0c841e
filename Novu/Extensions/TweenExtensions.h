#pragma once
// Stopping a kept tween before its replacement starts.
#include "engine/tween/Tween.h"

namespace Novu::Extensions::TweenExtensions {

// Kills the tween at once without completing it (its completion callback does not run); a dead tween is left alone.
inline void KillIfIsAlive(engine::Tween tween) {
    if (tween.IsActive())
        tween.Kill(false);
}

} // namespace Novu::Extensions::TweenExtensions
