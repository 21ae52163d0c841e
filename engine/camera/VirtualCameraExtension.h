#pragma once
// A component on a virtual camera's object that adjusts the camera's state after each stage of its update (a
// height lock, a shake, a clamp). The virtual camera calls every enabled extension of its object, in component
// order.
#include "engine/camera/CameraState.h"
#include "engine/core/Component.h"

namespace engine {

class VirtualCamera;

class VirtualCameraExtension : public Component {
public:
    virtual void PostPipelineStage(VirtualCamera& camera, CameraState& state, CameraStage stage, float deltaTime) = 0;
};

} // namespace engine
