/*
 * Names the lens fields for serialization and blends two camera states: position and lens values
 * go linearly, orientation by spherical interpolation.
 */
#include "engine/camera/CameraState.h"

#include "engine/content/Fields.h"
#include "engine/math/Mathf.h"

namespace engine {

void LensSettings::Serialize(Fields& f) {
    f("FieldOfView", fieldOfView);
    f("OrthographicSize", orthographicSize);
    f("NearClipPlane", nearClipPlane);
    f("FarClipPlane", farClipPlane);
}

LensSettings LensSettings::Lerp(const LensSettings& a, const LensSettings& b, float t) {
    return {Mathf::Lerp(a.fieldOfView, b.fieldOfView, t), Mathf::Lerp(a.orthographicSize, b.orthographicSize, t),
            Mathf::Lerp(a.nearClipPlane, b.nearClipPlane, t), Mathf::Lerp(a.farClipPlane, b.farClipPlane, t)};
}

CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float t) {
    // The braces fill the members in declaration order, so a member added or moved in the struct
    // must be matched here.
    return {Vector3::Lerp(a.rawPosition, b.rawPosition, t), Quaternion::Slerp(a.rawOrientation, b.rawOrientation, t),
            LensSettings::Lerp(a.lens, b.lens, t)};
}

} // namespace engine
