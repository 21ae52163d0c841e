#pragma once
// The game's signal hub: the events components raise for each other (collected pickups, upgrades, the stages of a
// mine run and the upgrade panel requests). Handlers run in the order they were added.
#include "Project/Quarrix/Economy/CurrencyType.h"
#include "Project/Quarrix/Upgrades/UpgradeType.h"

#include "engine/core/Event.h"

namespace Project::Quarrix {

class Level;

struct GameSignals {
    // A mine pickup was collected: (amount, type).
    static inline engine::Event<int, CurrencyType> OnCurrencyCollect;
    // An upgrade gained a level: (type, the new level's own value, the new level).
    static inline engine::Event<UpgradeType, float, int> OnUpgrade;
    // The player starts walking into the mine: build the drill and the level.
    static inline engine::Event<> LevelStartRequest;
    // A level was created and its generation started.
    static inline engine::Event<Level&> LevelStartSignal;
    // The run is over (the fuel ran out).
    static inline engine::Event<> LevelEndSignal;
    // The run got deeper than the level's length.
    static inline engine::Event<> LevelSuccessSignal;
    static inline engine::Event<> UpgradePanelOpenRequest;
    static inline engine::Event<> UpgradePanelCloseRequest;

    // Drops every handler (a new world starts without the old one's subscribers).
    static void ClearAll();
};

} // namespace Project::Quarrix
