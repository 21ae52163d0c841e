/*
 * Sums level values into stats and moves a saved level up by one, leaving storage and list choice
 * to the upgrade container.
 */
#include "Project/Quarrix/Upgrades/PlayerUpgradeData.h"

#include "Project/Quarrix/Core/GameSignals.h"

#include "Novu/Core/ArgumentException.h"

#include "engine/core/Log.h"

namespace Project::Quarrix {

bool PlayerUpgradeData::IsPurchasable(UpgradeType type) const {
    try {
        return UpgradeDataContainer.UnlockRequired(type);
    } catch (const Novu::ArgumentException&) {
        return false;
    }
}

float PlayerUpgradeData::GetTotalValue(UpgradeType type) const {
    return GetTotalValue(type, LoadLevel(type));
}

float PlayerUpgradeData::GetTotalValue(UpgradeType type, int level) const {
    float sum = 0.0f;
    // Level 2 adds entries 0, 1 and 2. Level -1 skips the loop and gives 0; it does not stand for
    // the saved level here.
    for (int i = 0; i <= level; ++i)
        sum += UpgradeDataContainer.GetValue(type, i);
    return sum;
}

void PlayerUpgradeData::LevelUp(UpgradeType type) const {
    const int level = LoadLevel(type);
    if (level >= MaxLevel(type)) {
        engine::Log::Warning("Max level reached! Can't level up");
        return;
    }
    // Saved before the signal, so listeners that read the stats already get the new level.
    UpgradeDataContainer.SaveLevel(type, level + 1);
    GameSignals::OnUpgrade.Invoke(type, UpgradeDataContainer.GetValue(type, level + 1), level + 1);
}

} // namespace Project::Quarrix
