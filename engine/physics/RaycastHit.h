#pragma once
// What a raycast met: the point, the surface normal there, the distance along the ray and the collider.
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Ref<Collider> collider;

    // The collider's transform (nullptr when there is no collider).
    Transform* transform() const;
    // The rigid body that moves the collider, if any.
    Rigidbody* rigidbody() const;
};

} // namespace engine
