#pragma once
// The tutorial's signal hub: steps announce when they start and end guiding, and the base's zones, tanks and
// deposits report the actions that complete steps. The achievement signals are raised only while the tutorial is
// enabled; every sender checks TutorialManager::Enabled() first.
#include "Project/Quarrix/Tutorial/TutorialID.h"

#include "engine/core/Event.h"

namespace Project::Quarrix {

struct TutorialSignals {
    static inline engine::Event<TutorialID> OnTutorialStarted;
    static inline engine::Event<TutorialID> OnTutorialCompleted;
    static inline engine::Event<> OnMineEntranceTutorialAchieved;
    static inline engine::Event<> OnSellMineTutorialAchieved;
    static inline engine::Event<> OnFillOilTutorialAchieved;
    static inline engine::Event<> OnEngineUpgradeTutorialAchieved;
    static inline engine::Event<> OnWorkerHireTutorialAchieved;
    static inline engine::Event<> OnPlayerCollectDeposit;
    static inline engine::Event<> OilDrillerTutorialAchieved;
    static inline engine::Event<> OnWorkerAnyMineCollected;

    // Adds (or removes) the pair of handlers with which a zone follows the guiding steps: blocked while a step of
    // another id guides, free again when any step ends.
    static void SubscribeStepHandlers(bool subscribe, const engine::Delegate<void(TutorialID)>& started,
                                      const engine::Delegate<void(TutorialID)>& completed);

    // Drops every handler (a new world starts without the old one's subscribers).
    static void ClearAll();
};

} // namespace Project::Quarrix
