/*
 * Adds and removes a zone's pair of step handlers, and empties every event in the hub when the
 * world shuts down.
 */
#include "Project/Quarrix/Tutorial/TutorialSignals.h"

#include "engine/core/Scene.h"

namespace Project::Quarrix {

void TutorialSignals::SubscribeStepHandlers(bool subscribe, const engine::Delegate<void(TutorialID)>& started,
                                            const engine::Delegate<void(TutorialID)>& completed) {
    if (subscribe) {
        OnTutorialStarted.Add(started);
        OnTutorialCompleted.Add(completed);
    } else {
        OnTutorialStarted.Remove(started);
        OnTutorialCompleted.Remove(completed);
    }
}

// The events are static and keep their handlers until cleared, so an event added to the hub needs
// a line here too.
void TutorialSignals::ClearAll() {
    OnTutorialStarted.Clear();
    OnTutorialCompleted.Clear();
    OnMineEntranceTutorialAchieved.Clear();
    OnSellMineTutorialAchieved.Clear();
    OnFillOilTutorialAchieved.Clear();
    OnEngineUpgradeTutorialAchieved.Clear();
    OnWorkerHireTutorialAchieved.Clear();
    OnPlayerCollectDeposit.Clear();
    OilDrillerTutorialAchieved.Clear();
    OnWorkerAnyMineCollected.Clear();
}

namespace {
// Held only for its initializer, which registers ClearAll during static initialization.
[[maybe_unused]] const int kShutdown = engine::World::Get().AddShutdownListener(&TutorialSignals::ClearAll);
} // namespace

} // namespace Project::Quarrix
