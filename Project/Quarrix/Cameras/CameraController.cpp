/*
 * Chooses the view by camera priority: each game state raises its own virtual camera to 1 and
 * leaves the other at 0, with the overlay camera on for mining and off otherwise. The changes
 * follow GameManager's state notifications.
 */
#include "Project/Quarrix/Cameras/CameraController.h"

#include "Project/Quarrix/Core/GameManager.h"

#include "engine/content/Registry.h"

namespace Project::Quarrix {

void CameraController::Serialize(engine::Fields& f) {
    f("m_IdleArcadeCam", m_IdleArcadeCam);
    f("m_MiningCam", m_MiningCam);
    f("m_MiningOverlayCam", m_MiningOverlayCam);
}

void CameraController::Subscriptions(bool subscribe) {
    GameManager::AddGameStateListener(Project::Quarrix::OnGameStateChanged(this, &CameraController::OnGameStateChanged),
                                      subscribe);
}

void CameraController::OnGameStateChanged(GameState state) {
    switch (state) {
    case GameState::IdleArcade:
        // Both drop to 0 first, so raising one cannot leave both at 1: from mining, (0, 1) becomes
        // (0, 0) and then (1, 0).
        m_IdleArcadeCam->SetPriority(0);
        m_MiningCam->SetPriority(0);
        m_IdleArcadeCam->SetPriority(1);
        m_MiningOverlayCam->SetEnabled(false);
        break;
    case GameState::Mining:
        m_IdleArcadeCam->SetPriority(0);
        m_MiningCam->SetPriority(0);
        m_MiningCam->SetPriority(1);
        m_MiningOverlayCam->SetEnabled(true);
        break;
    }
}

} // namespace Project::Quarrix

ENGINE_REGISTER_COMPONENT(Project::Quarrix::CameraController)
