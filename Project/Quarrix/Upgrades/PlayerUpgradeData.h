#pragma once
// The drill machine's default values and upgrade lists, with the stat sums over the saved levels and the level-up
// that saves the next level and announces it through GameSignals::OnUpgrade.
#include "Project/Quarrix/Upgrades/DrillMachineSettings.h"
#include "Project/Quarrix/Upgrades/UpgradeDataContainer.h"
#include "Project/Quarrix/Upgrades/UpgradeType.h"

#include "engine/content/Fields.h"

#include <string>

namespace Project::Quarrix {

class PlayerUpgradeData {
public:
    DrillMachineSettings DefaultMachineSettings;
    Project::Quarrix::UpgradeDataContainer UpgradeDataContainer;

    int LoadLevel(UpgradeType type) const { return UpgradeDataContainer.LoadLevel(type); }
    int MaxLevel(UpgradeType type) const { return UpgradeDataContainer.MaxLevel(type); }
    const UpgradeData& GetUpgradeData(UpgradeType type, int level = -1) const {
        return UpgradeDataContainer.GetUpgradeData(type, level);
    }
    const std::string& GetDisplayName(UpgradeType type) const { return UpgradeDataContainer.GetDisplayName(type); }
    const std::string& GetDescription(UpgradeType type) const { return UpgradeDataContainer.GetDescription(type); }

    // The saved level is at (or above) the top.
    bool IsMaxed(UpgradeType type) const { return LoadLevel(type) >= MaxLevel(type); }
    // The upgrade has to be bought before it works; false for types without a list.
    bool IsPurchasable(UpgradeType type) const;
    // The sum of the values of levels 0 to the saved level (or to `level`), both included; 0 below level 0.
    float GetTotalValue(UpgradeType type) const;
    float GetTotalValue(UpgradeType type, int level) const;

    // Saves the next level and raises GameSignals::OnUpgrade with that level's own value. Charges nothing.
    void LevelUp(UpgradeType type) const;

    void Serialize(engine::Fields& f) {
        f("DefaultMachineSettings", DefaultMachineSettings);
        f("UpgradeDataContainer", UpgradeDataContainer);
    }
};

} // namespace Project::Quarrix
