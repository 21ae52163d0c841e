#pragma once
// A box collider: `size` along the local axes around `center` (local units, scaled by the transform).
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 center() const noexcept { return m_Center; }
    void SetCenter(const Vector3& center);
    Vector3 size() const noexcept { return m_Size; }
    void SetSize(const Vector3& size);

    Vector3 ClosestPoint(const Vector3& point) const override;
    void Serialize(Fields& fields) override;

protected:
    void BuildShape(physics_internal::ColliderShape& out, const Vector3& scale) override;

private:
    Vector3 m_Center{};
    Vector3 m_Size{1.0f, 1.0f, 1.0f};
};

} // namespace engine
