#pragma once
// Settings asset that bundles the economy and the player settings for the installer.
#include "Project/Quarrix/Economy/EconomySettings.h"
#include "Project/Quarrix/Upgrades/PlayerSettings.h"

#include "engine/content/Asset.h"
#include "engine/core/Ref.h"

namespace Project::Quarrix {

class GameSettings : public engine::Asset {
public:
    engine::Ref<EconomySettings> Economy;
    engine::Ref<PlayerSettings> Player;

    void Serialize(engine::Fields& f) override;
};

} // namespace Project::Quarrix
