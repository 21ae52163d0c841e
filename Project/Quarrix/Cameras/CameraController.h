#pragma once
// Switches between the base's and the mine's virtual cameras, and the mine's overlay camera, whenever the game
// state changes.
#include "Project/Quarrix/Core/GameState.h"

#include "Novu/Core/MonoBase.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace Project::Quarrix {

class CameraController : public Novu::MonoBase {
public:
    void Serialize(engine::Fields& f) override;

    engine::Ref<engine::VirtualCamera> m_IdleArcadeCam;
    engine::Ref<engine::VirtualCamera> m_MiningCam;
    engine::Ref<engine::Camera> m_MiningOverlayCam;

protected:
    void Subscriptions(bool subscribe) override;

private:
    void OnGameStateChanged(GameState state);
};

} // namespace Project::Quarrix
