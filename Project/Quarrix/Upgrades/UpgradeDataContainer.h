#pragma once
// The upgrade lists of the drill machine, one container per upgrade group; every operation picks the container of
// an upgrade type. The three oil drillers share one list, each with its own saved level.
#include "Project/Quarrix/Upgrades/BombGunSettings.h"
#include "Project/Quarrix/Upgrades/OilDrillerSettings.h"
#include "Project/Quarrix/Upgrades/UpgradeContainer.h"
#include "Project/Quarrix/Upgrades/UpgradeData.h"
#include "Project/Quarrix/Upgrades/UpgradeType.h"

#include "engine/content/Fields.h"

#include <string>

namespace Project::Quarrix {

struct UpgradeDataContainer {
    UpgradeContainer<Project::Quarrix::UpgradeData> FuelUpgradeData;
    UpgradeContainer<Project::Quarrix::UpgradeData> DrillPowerUpgradeData;
    UpgradeContainer<Project::Quarrix::UpgradeData> DrillSpeedUpgradeData;
    UpgradeContainer<BombGunSettings> BombSettings;
    UpgradeContainer<OilDrillerSettings> OilDrillerUpgradeData;

    // Each of these throws Novu::ArgumentOutOfRangeException for "type" when the type has no container here
    // (Worker, or a value outside the enum).
    int LoadLevel(UpgradeType type) const;
    void SaveLevel(UpgradeType type, int level) const;
    int MaxLevel(UpgradeType type) const;
    const Project::Quarrix::UpgradeData& GetUpgradeData(UpgradeType type, int level = -1) const;
    float GetValue(UpgradeType type, int level = -1) const;
    const std::string& GetDisplayName(UpgradeType type) const;
    const std::string& GetDescription(UpgradeType type) const;
    bool UnlockRequired(UpgradeType type) const;

    void Serialize(engine::Fields& f) {
        f("FuelUpgradeData", FuelUpgradeData);
        f("DrillPowerUpgradeData", DrillPowerUpgradeData);
        f("DrillSpeedUpgradeData", DrillSpeedUpgradeData);
        f("BombSettings", BombSettings);
        f("OilDrillerUpgradeData", OilDrillerUpgradeData);
    }

    // Calls `visit` with the container of `type`; throws for types without one.
    template <class F> decltype(auto) Visit(UpgradeType type, F&& visit) const;

private:
    [[noreturn]] static void ThrowUnsupported(UpgradeType type);
};

template <class F> decltype(auto) UpgradeDataContainer::Visit(UpgradeType type, F&& visit) const {
    switch (type) {
    case UpgradeType::Fuel:
        return visit(FuelUpgradeData);
    case UpgradeType::Engine:
        return visit(DrillSpeedUpgradeData);
    case UpgradeType::HelixNipper:
        return visit(DrillPowerUpgradeData);
    case UpgradeType::BombGun:
        return visit(BombSettings);
    case UpgradeType::OilDrillerNo1:
    case UpgradeType::OilDrillerNo2:
    case UpgradeType::OilDrillerNo3:
        return visit(OilDrillerUpgradeData);
    case UpgradeType::Worker:
        break;
    }
    ThrowUnsupported(type);
}

} // namespace Project::Quarrix
