#pragma once
// Small functions several game components share: the flight of one currency model, a repeated haptic preset, the
// point-in-square test of the terrain chunks and the display names of upgrade types.
#include "Project/Quarrix/Economy/CurrencyType.h"
#include "Project/Quarrix/Upgrades/UpgradeType.h"

#include "engine/haptics/Haptics.h"
#include "engine/math/Vector2.h"
#include "engine/task/Task.h"

#include <string>

namespace engine {
class Transform;
}

namespace Project::Quarrix {

class CurrencyManager;

class Helper {
public:
    // Starts one flight of the currency's model from near `_source` to near `_target` (a jump of 0.75 s, a rest of
    // 1 s, a shrink of 0.5 s, then back to the pool) and completes 0.05 s after the start.
    static engine::Task<> CurrencyAnimation(CurrencyManager& cm, CurrencyType type, engine::Transform& _source,
                                            engine::Transform& _target);
    // Plays `type` `count` times, `delay` seconds apart (the sequence ends one delay after the last preset).
    static void RepetetitveHaptic(engine::HapticPreset type, int count, float delay);
    // The borders count as inside.
    static bool IsPointInsideSquare(engine::Vector2 point, engine::Vector2 center, float edgeLength);
    static std::string GetUpgradeTypeName(UpgradeType type);

private:
    static engine::Task<> RepeatHaptic(engine::HapticPreset type, int count, float delay);
};

} // namespace Project::Quarrix
