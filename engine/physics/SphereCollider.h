#pragma once
// A sphere collider around `center`; the radius is scaled by the largest axis of the transform's scale.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    Vector3 center() const noexcept { return m_Center; }
    void SetCenter(const Vector3& center);
    float radius() const noexcept { return m_Radius; }
    void SetRadius(float radius);

    Vector3 ClosestPoint(const Vector3& point) const override;
    void Serialize(Fields& fields) override;

protected:
    void BuildShape(physics_internal::ColliderShape& out, const Vector3& scale) override;

private:
    Vector3 m_Center{};
    float m_Radius = 0.5f;
};

} // namespace engine
