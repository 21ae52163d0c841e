/*
 * Replaces the y of the camera's raw position in the Finalize stage, after the earlier stages have
 * had their say, and leaves x and z as computed.
 */
#include "Project/Quarrix/Cameras/CustomLockCameraY.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"

void CustomLockCameraY::PostPipelineStage(engine::VirtualCamera& camera, engine::CameraState& state,
                                          engine::CameraStage stage, float deltaTime) {
    (void)camera;
    (void)deltaTime;
    if (stage == engine::CameraStage::Finalize)
        state.rawPosition.y = m_YPosition;
}

void CustomLockCameraY::Serialize(engine::Fields& f) {
    f("m_YPosition", m_YPosition);
}

ENGINE_REGISTER_COMPONENT(CustomLockCameraY)
