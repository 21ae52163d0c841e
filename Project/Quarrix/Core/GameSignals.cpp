/*
 * Empties the static signal events at world shutdown, through a listener registered during static
 * initialization. A new event needs its own line in ClearAll, or its handlers outlive the world.
 */
#include "Project/Quarrix/Core/GameSignals.h"

#include "engine/core/Scene.h"

namespace Project::Quarrix {

void GameSignals::ClearAll() {
    OnCurrencyCollect.Clear();
    OnUpgrade.Clear();
    LevelStartRequest.Clear();
    LevelStartSignal.Clear();
    LevelEndSignal.Clear();
    LevelSuccessSignal.Clear();
    UpgradePanelOpenRequest.Clear();
    UpgradePanelCloseRequest.Clear();
}

namespace {
[[maybe_unused]] const int kShutdown = engine::World::Get().AddShutdownListener(&GameSignals::ClearAll);
} // namespace

} // namespace Project::Quarrix
