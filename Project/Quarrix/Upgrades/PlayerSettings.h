#pragma once
// Settings asset of the player's progression: the drill machine's upgrade data with the stats derived from the
// saved levels, the movement values, and the level lists of the worker mines and of the workers.
#include "Project/Quarrix/Upgrades/MineUpgradeData.h"
#include "Project/Quarrix/Upgrades/MovementSettings.h"
#include "Project/Quarrix/Upgrades/PlayerUpgradeData.h"
#include "Project/Quarrix/Upgrades/UpgradeContainer.h"
#include "Project/Quarrix/Upgrades/WorkerSettings.h"

#include "engine/content/Asset.h"

namespace engine {
class Object;
}

namespace Project::Quarrix {

class PlayerSettings : public engine::Asset {
public:
    PlayerUpgradeData UpgradeData;
    // Authored; the game does not read it.
    Project::Quarrix::MovementSettings MovementSettings;
    UpgradeContainer<MineUpgradeData> WorkerMineSettings;
    UpgradeContainer<Project::Quarrix::WorkerSettings> WorkerSettings;

    // Stats at the saved levels, read anew at every call.
    float FuelCapacity() const;
    float DrillSpeed() const;
    float DrillRadius() const;
    float BombPower() const;
    // The default term of a stat (0 for types without one).
    float GetDefaultValue(UpgradeType type) const;
    // The stat of Fuel, Engine, HelixNipper or BombGun; 0 for any other type.
    float GetTotalValue(UpgradeType type) const;

    // Whether a worker mine may use `id` as its save id: an id of an upgrade type (10 to 17) would share that
    // upgrade's saved level. Logs an error naming `context` when it may not.
    static bool CheckWorkerMineId(int id, const engine::Object* context = nullptr);

    void Serialize(engine::Fields& f) override;
    // Reports every upgrade list the stats sum over that is empty (its stat could not be read).
    void OnLoaded() override;
};

} // namespace Project::Quarrix
