#include "engine/physics/BoxCollider.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsInternal.h"

#include <algorithm>

ENGINE_REGISTER_COMPONENT(engine::BoxCollider)

namespace engine {

using namespace physics_internal;

void BoxCollider::SetCenter(const Vector3& center) {
    m_Center = center;
    MarkShapeDirty();
}

void BoxCollider::SetSize(const Vector3& size) {
    m_Size = size;
    MarkShapeDirty();
}

void BoxCollider::BuildShape(ColliderShape& out, const Vector3& scale) {
    Vector3 half = Vector3::Scale(Abs(m_Size), Abs(scale)) * 0.5f;
    half = Vector3::Max(half, Vector3(1e-4f, 1e-4f, 1e-4f));
    auto box = std::make_unique<btBoxShape>(ToBt(half));
    // The margin lies inside the box; keep it well below the smallest half extent.
    box->setMargin(std::min(0.04f, 0.5f * std::min({half.x, half.y, half.z})));
    out.shape = box.get();
    out.offset = btTransform(btQuaternion::getIdentity(), ToBt(Vector3::Scale(m_Center, scale)));
    state().primitive = std::move(box);
}

Vector3 BoxCollider::ClosestPoint(const Vector3& point) const {
    // Clamping in local coordinates is exact under non-uniform scale: the box stays axis-aligned there and the
    // distance separates per axis.
    const Transform& t = transform();
    const Vector3 local = t.InverseTransformPoint(point) - m_Center;
    const Vector3 half = Abs(m_Size) * 0.5f;
    const Vector3 clamped(std::clamp(local.x, -half.x, half.x), std::clamp(local.y, -half.y, half.y),
                          std::clamp(local.z, -half.z, half.z));
    if (clamped == local)
        return point;
    return t.TransformPoint(clamped + m_Center);
}

void BoxCollider::Serialize(Fields& fields) {
    Collider::Serialize(fields);
    fields("m_Center", m_Center);
    fields("m_Size", m_Size);
    if (fields.IsReading())
        MarkShapeDirty();
}

} // namespace engine
