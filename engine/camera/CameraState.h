#pragma once
// What a virtual camera computes each frame and the brain puts on the real camera: the raw pose and the lens.
// Extensions change it between the stages of the virtual camera's pipeline.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Fields;

struct LensSettings {
    float fieldOfView = 60.0f; // vertical, degrees
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    void Serialize(Fields& fields);
    static LensSettings Lerp(const LensSettings& a, const LensSettings& b, float t);
};

// The stages of a virtual camera's update; extensions are called after each.
enum class CameraStage { Body = 0, Aim = 1, Noise = 2, Finalize = 3 };

struct CameraState {
    Vector3 rawPosition;
    Quaternion rawOrientation = Quaternion::identity();
    LensSettings lens;

    static CameraState Lerp(const CameraState& a, const CameraState& b, float t);
};

} // namespace engine
