#pragma once
// A virtual-camera extension that holds the camera at a set height: at the final stage of each camera update the
// height of the computed position becomes m_YPosition.
#include "engine/camera/VirtualCameraExtension.h"

class CustomLockCameraY : public engine::VirtualCameraExtension {
public:
    void PostPipelineStage(engine::VirtualCamera& camera, engine::CameraState& state, engine::CameraStage stage,
                           float deltaTime) override;
    void Serialize(engine::Fields& f) override;

    float m_YPosition = 10.0f;
};
