/*
 * Answers the level start request by making a drill through the injected factory, then loading and
 * placing the level, and undoes both when the state becomes IdleArcade. The drill is held as a
 * reference, so DestroyDrill can run when there is none, as it does before the first run.
 */
#include "Project/Quarrix/Core/MineLoader.h"

#include "Project/Quarrix/Core/GameManager.h"
#include "Project/Quarrix/Core/GameSignals.h"
#include "Project/Quarrix/Mine/LevelManager.h"

#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Injector.h"

namespace Project::Quarrix {

void MineLoader::Inject(engine::di::Injector& injector) {
    injector(m_DrillFactory);
    injector(m_LevelManager);
}

void MineLoader::Serialize(engine::Fields& f) {
    f("m_DrillCam", m_DrillCam);
    f("m_MineParent", m_MineParent);
    f("m_DrillParent", m_DrillParent);
}

void MineLoader::Subscriptions(bool subscribe) {
    const engine::Delegate<void()> request(this, &MineLoader::OnLevelStartRequest);
    if (subscribe)
        GameSignals::LevelStartRequest.Add(request);
    else
        GameSignals::LevelStartRequest.Remove(request);
    GameManager::AddGameStateListener(Project::Quarrix::OnGameStateChanged(this, &MineLoader::OnGameStateChanged),
                                      subscribe);
}

void MineLoader::OnLevelStartRequest() {
    // A run holds one drill: a request while one is still alive replaces it instead of leaking it.
    DestroyDrill();
    if (engine::Component* drill = m_DrillFactory->Create()) {
        m_DrillInstance = drill;
        drill->transform().SetParent(m_DrillParent.get(), true);
        // Set after SetParent, because a local position is measured from the parent: the drill
        // ends up exactly on it.
        drill->transform().SetLocalPosition(engine::Vector3::zero());
        m_DrillCam->SetFollow(&drill->transform());
    } else {
        engine::Log::Error("MineLoader: the drill factory made no drill", this);
    }

    // The level is loaded and placed even when the factory returned no drill.
    m_LevelManager->LoadLevel();
    m_LevelManager->RepositionLevel(m_MineParent->position());
}

void MineLoader::OnGameStateChanged(GameState state) {
    // Entering Mining builds nothing here; only LevelStartRequest does.
    if (state != GameState::IdleArcade)
        return;
    m_LevelManager->UnloadLevel();
    DestroyDrill();
}

void MineLoader::DestroyDrill() {
    engine::Component* drill = m_DrillInstance.get();
    // Cleared before the destroy, so drillInstance() stops returning a drill that is on its way
    // out.
    m_DrillInstance.Reset();
    if (drill)
        engine::Object::Destroy(&drill->gameObject());
}

} // namespace Project::Quarrix

ENGINE_REGISTER_COMPONENT(Project::Quarrix::MineLoader)
