/*
 * Acts out a mine run through the game state and transition flag alone, and counts what was
 * called. `runs` and `created` are static, so they carry over between tests unless a test resets
 * them.
 */
#include "StandIns.h"

#include "Project/Quarrix/Core/GameManager.h"

#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/task/Waits.h"

namespace Project::Quarrix::Testing {

engine::Task<> StandInGenerator::Generate(MineData& mineData, PrefabContainer& prefabContainer,
                                          LevelContainer& levelContainer) {
    (void)mineData;
    (void)prefabContainer;
    (void)levelContainer;
    ++runs;
    // Lowered before the first wait and raised after it: with `framesToBuild` at 3, code polling
    // the flag sees it down for those three frames.
    GameManager::SetTransitionValid(false);
    co_await engine::DelayFrame(framesToBuild);
    GameManager::SetTransitionValid(true);
}

engine::Component* StandInDrillFactory::Create() {
    ++StandInDrill::created;
    return engine::GameObject::Create("Drill")->AddComponent<StandInDrill>();
}

void StandInEntrance::Enter() {
    ++enters;
    GameManager::ChangeGameState(GameState::Mining);
}

} // namespace Project::Quarrix::Testing

ENGINE_REGISTER_COMPONENT(Project::Quarrix::Testing::StandInGenerator)
ENGINE_REGISTER_COMPONENT(Project::Quarrix::Testing::StandInDrill)
ENGINE_REGISTER_COMPONENT(Project::Quarrix::Testing::FlightMarker)
ENGINE_REGISTER_COMPONENT(Project::Quarrix::Testing::StandInEntrance)
