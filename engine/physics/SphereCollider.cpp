/*
 * Turns a local centre and radius into a Bullet sphere and finds the closest point on it. Setters
 * and a reading Serialize only mark the shape dirty; BuildShape makes the sphere from the values
 * current at that time. BuildShape and ClosestPoint scale the radius by the same rule.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsInternal.h"

#include <algorithm>
#include <cmath>

ENGINE_REGISTER_COMPONENT(engine::SphereCollider)

namespace engine {

using namespace physics_internal;

namespace {
float LargestAxis(const Vector3& scale) {
    // The sign of an axis is dropped, so a mirrored scale works too: (1, -3, 2) gives 3.
    const Vector3 a = Abs(scale);
    return std::max({a.x, a.y, a.z});
}
} // namespace

void SphereCollider::SetCenter(const Vector3& center) {
    m_Center = center;
    MarkShapeDirty();
}

void SphereCollider::SetRadius(float radius) {
    m_Radius = radius;
    MarkShapeDirty();
}

void SphereCollider::BuildShape(ColliderShape& out, const Vector3& scale) {
    // A zero radius or scale still yields a sphere of 1e-4 instead of a degenerate shape.
    auto sphere = std::make_unique<btSphereShape>(std::max(std::fabs(m_Radius) * LargestAxis(scale), 1e-4f));
    // A plain pointer; state().primitive takes ownership below, and the move leaves the address
    // unchanged.
    out.shape = sphere.get();
    out.offset = btTransform(btQuaternion::getIdentity(), ToBt(Vector3::Scale(m_Center, scale)));
    state().primitive = std::move(sphere);
}

Vector3 SphereCollider::ClosestPoint(const Vector3& point) const {
    const Transform& t = transform();
    const Vector3 centre = t.TransformPoint(m_Center);
    const float radius = std::fabs(m_Radius) * LargestAxis(t.lossyScale());
    const Vector3 offset = point - centre;
    const float distance = offset.magnitude();
    if (distance <= radius)
        return point;
    // Here distance is greater than a radius of at least 0, so the division is never by zero. With
    // radius 2 and distance 8 the offset shrinks to a quarter.
    return centre + offset * (radius / distance);
}

void SphereCollider::Serialize(Fields& fields) {
    Collider::Serialize(fields);
    fields("m_Center", m_Center);
    fields("m_Radius", m_Radius);
    if (fields.IsReading())
        MarkShapeDirty();
}

} // namespace engine
