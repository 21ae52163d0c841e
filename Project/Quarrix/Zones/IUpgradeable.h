#pragma once
// A base zone the player can pay into (upgrade zones, worker mines): the player's detector starts an interaction
// when the player steps on it and disconnects it when the player leaves.
#include "Project/Quarrix/Economy/CurrencyType.h"
#include "Project/Quarrix/Upgrades/UpgradeType.h"

#include "engine/task/Task.h"

namespace Project::Quarrix {

class IUpgradeable {
public:
    virtual ~IUpgradeable() = default;
    virtual Quarrix::UpgradeType UpgradeType() const = 0;
    virtual Quarrix::CurrencyType CurrencyType() const = 0;
    // The player entered the zone. The detector starts it and does not await it.
    [[nodiscard]] virtual engine::Task<> Interact() = 0;
    // The player left the zone.
    virtual void Disconnect() = 0;
};

} // namespace Project::Quarrix
