/*
 * Builds each drill machine stat by adding the authored default to the upgrade values summed up to
 * the saved level, and offers the same numbers by upgrade type. Nothing is cached, so a saved
 * level-up shows in the next call. The code also keeps worker mine ids apart from upgrade ids and
 * checks the summed lists once the asset is loaded.
 */
#include "Project/Quarrix/Upgrades/PlayerSettings.h"

#include "engine/content/Registry.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <string>

namespace Project::Quarrix {

// With a default of 100 and level values 0, 20 and 30, saved level 2 gives 100 + 0 + 20 + 30 =
// 150.
float PlayerSettings::FuelCapacity() const {
    return UpgradeData.DefaultMachineSettings.FuelSettings.FuelCapacity + UpgradeData.GetTotalValue(UpgradeType::Fuel);
}

float PlayerSettings::DrillSpeed() const {
    return UpgradeData.DefaultMachineSettings.Speed + UpgradeData.GetTotalValue(UpgradeType::Engine);
}

// The HelixNipper values come from the list named DrillPowerUpgradeData, though here they add to
// the radius.
float PlayerSettings::DrillRadius() const {
    return UpgradeData.DefaultMachineSettings.Radius + UpgradeData.GetTotalValue(UpgradeType::HelixNipper);
}

// Sums the Value of the bomb gun entries, not their Power field. There is no default term.
float PlayerSettings::BombPower() const {
    return UpgradeData.GetTotalValue(UpgradeType::BombGun);
}

float PlayerSettings::GetDefaultValue(UpgradeType type) const {
    switch (type) {
    case UpgradeType::Fuel:
        return UpgradeData.DefaultMachineSettings.FuelSettings.FuelCapacity;
    case UpgradeType::Engine:
        return UpgradeData.DefaultMachineSettings.Speed;
    case UpgradeType::HelixNipper:
        return UpgradeData.DefaultMachineSettings.Radius;
    default:
        return 0.0f;
    }
}

// Oil drillers and Worker end in the default branch, so their lists are not consulted and nothing
// throws for Worker.
float PlayerSettings::GetTotalValue(UpgradeType type) const {
    switch (type) {
    case UpgradeType::Fuel:
        return FuelCapacity();
    case UpgradeType::Engine:
        return DrillSpeed();
    case UpgradeType::HelixNipper:
        return DrillRadius();
    case UpgradeType::BombGun:
        return BombPower();
    default:
        return 0.0f;
    }
}

// The test relies on Fuel and OilDrillerNo3 being the lowest and highest enum values: 9 and 18
// pass, 10 and 17 do not.
bool PlayerSettings::CheckWorkerMineId(int id, const engine::Object* context) {
    const int first = static_cast<int>(UpgradeType::Fuel);
    const int last = static_cast<int>(UpgradeType::OilDrillerNo3);
    if (id < first || id > last)
        return true;
    engine::Log::Error("Worker mine id " + std::to_string(id) +
                           " is taken by an upgrade: both would save their level "
                           "under T__" +
                           std::to_string(id) + "; give the mine an id outside 10 to 17",
                       context);
    return false;
}

void PlayerSettings::Serialize(engine::Fields& f) {
    f("UpgradeData", UpgradeData);
    f("MovementSettings", MovementSettings);
    f("WorkerMineSettings", WorkerMineSettings);
    f("WorkerSettings", WorkerSettings);
}

// With an empty list the level loads as 0 and reading entry 0 throws std::out_of_range, so the
// error logged here names the cause early. Loading itself goes on.
void PlayerSettings::OnLoaded() {
    const auto& lists = UpgradeData.UpgradeDataContainer;
    const auto report = [this](bool empty, const char* field) {
        if (empty)
            engine::Log::Error(id() + ": UpgradeData/UpgradeDataContainer/" + field +
                               "/UpgradeData is empty: it needs at least the entry of level 0");
    };
    report(lists.FuelUpgradeData.UpgradeData.empty(), "FuelUpgradeData");
    report(lists.DrillSpeedUpgradeData.UpgradeData.empty(), "DrillSpeedUpgradeData");
    report(lists.DrillPowerUpgradeData.UpgradeData.empty(), "DrillPowerUpgradeData");
    report(lists.BombSettings.UpgradeData.empty(), "BombSettings");
}

} // namespace Project::Quarrix

ENGINE_REGISTER_ASSET(Project::Quarrix::PlayerSettings)
