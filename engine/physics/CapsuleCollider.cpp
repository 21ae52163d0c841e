/*
 * Turns a centre, radius, height and axis into a Bullet capsule and answers nearest-point queries
 * without going through Bullet. Setters and loading only store values and mark the shape dirty;
 * BuildShape later reads them to make a new shape. CapsuleScale is shared by BuildShape and
 * WorldSegment, so the simulated capsule and the one ClosestPoint measures against follow the same
 * scaling rule.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsInternal.h"

#include <algorithm>
#include <cmath>

ENGINE_REGISTER_COMPONENT(engine::CapsuleCollider)

namespace engine {

using namespace physics_internal;

namespace {
// The radius scale (largest of the two cross axes) and the length scale (the axis itself).
void CapsuleScale(const Vector3& scale, int axis, float& radiusScale, float& lengthScale) {
    // For scale (2, 3, -4) and axis 1 the length scale is 3 and the radius scale is max(4, 2) = 4;
    // the modulo wraps to the two other axes.
    const Vector3 a = Abs(scale);
    lengthScale = a[axis];
    radiusScale = std::max(a[(axis + 1) % 3], a[(axis + 2) % 3]);
}
} // namespace

void CapsuleCollider::SetCenter(const Vector3& center) {
    m_Center = center;
    MarkShapeDirty();
}
void CapsuleCollider::SetRadius(float radius) {
    m_Radius = radius;
    MarkShapeDirty();
}
void CapsuleCollider::SetHeight(float height) {
    m_Height = height;
    MarkShapeDirty();
}
void CapsuleCollider::SetDirection(int direction) {
    // The value is used as a vector subscript, so it must stay within 0..2.
    m_Direction = std::clamp(direction, 0, 2);
    MarkShapeDirty();
}

void CapsuleCollider::BuildShape(ColliderShape& out, const Vector3& scale) {
    float radiusScale = 1.0f, lengthScale = 1.0f;
    CapsuleScale(scale, m_Direction, radiusScale, lengthScale);
    // Height 2 and radius 0.5 at unit scale leave a straight part of 1. When the caps use up the
    // whole height the straight part becomes 0 and the capsule is a sphere.
    const float radius = std::max(std::fabs(m_Radius) * radiusScale, 1e-4f);
    // Bullet measures the straight part between the cap centres.
    const float straight = std::max(std::fabs(m_Height) * lengthScale - 2.0f * radius, 0.0f);
    std::unique_ptr<btCapsuleShape> capsule;
    if (m_Direction == 0)
        capsule = std::make_unique<btCapsuleShapeX>(radius, straight);
    else if (m_Direction == 2)
        capsule = std::make_unique<btCapsuleShapeZ>(radius, straight);
    else
        capsule = std::make_unique<btCapsuleShape>(radius, straight);
    // The raw pointer is taken before the move empties `capsule`; the collider's state owns the
    // shape from then on.
    out.shape = capsule.get();
    out.offset = btTransform(btQuaternion::getIdentity(), ToBt(Vector3::Scale(m_Center, scale)));
    state().primitive = std::move(capsule);
}

void CapsuleCollider::WorldSegment(Vector3& a, Vector3& b, float& radius) const {
    const Transform& t = transform();
    float radiusScale = 1.0f, lengthScale = 1.0f;
    CapsuleScale(t.lossyScale(), m_Direction, radiusScale, lengthScale);
    radius = std::fabs(m_Radius) * radiusScale;
    // Half the height minus one cap: 2 * 0.5 - 0.5 = 0.5 for the default capsule.
    const float halfStraight = std::max(std::fabs(m_Height) * lengthScale * 0.5f - radius, 0.0f);
    Vector3 axis;
    axis[m_Direction] = 1.0f;
    const Vector3 centre = t.TransformPoint(m_Center);
    const Vector3 direction = (t.rotation() * axis).normalized();
    a = centre - direction * halfStraight;
    b = centre + direction * halfStraight;
}

Vector3 CapsuleCollider::ClosestPoint(const Vector3& point) const {
    Vector3 a, b;
    float radius = 0.0f;
    WorldSegment(a, b, radius);
    const Vector3 ab = b - a;
    const float length2 = ab.sqrMagnitude();
    // A sphere-like capsule has a zero-length segment, so the division is skipped and `a` serves
    // as the centre.
    const float t = length2 > 0.0f ? std::clamp(Vector3::Dot(point - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
    const Vector3 onAxis = a + ab * t;
    const Vector3 offset = point - onAxis;
    const float distance = offset.magnitude();
    // Returning here also guarantees that `distance` is above zero in the division below.
    if (distance <= radius)
        return point;
    return onAxis + offset * (radius / distance);
}

void CapsuleCollider::Serialize(Fields& fields) {
    Collider::Serialize(fields);
    fields("m_Center", m_Center);
    fields("m_Radius", m_Radius);
    fields("m_Height", m_Height);
    fields("m_Direction", m_Direction);
    if (fields.IsReading()) {
        // Loading writes the field directly, past the clamp in SetDirection.
        m_Direction = std::clamp(m_Direction, 0, 2);
        MarkShapeDirty();
    }
}

} // namespace engine
