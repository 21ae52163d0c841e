#pragma once
// A capsule collider along local axis `direction` (0 = x, 1 = y, 2 = z); `height` is its full length, caps
// included. The radius is scaled by the larger of the two other scale axes, the height by the axis's own scale.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    Vector3 center() const noexcept { return m_Center; }
    void SetCenter(const Vector3& center);
    float radius() const noexcept { return m_Radius; }
    void SetRadius(float radius);
    float height() const noexcept { return m_Height; }
    void SetHeight(float height);
    int direction() const noexcept { return m_Direction; }
    // Values outside 0..2 are clamped.
    void SetDirection(int direction);

    Vector3 ClosestPoint(const Vector3& point) const override;
    void Serialize(Fields& fields) override;

protected:
    void BuildShape(physics_internal::ColliderShape& out, const Vector3& scale) override;

private:
    // World-space segment between the cap centres and the world radius.
    void WorldSegment(Vector3& a, Vector3& b, float& radius) const;

    Vector3 m_Center{};
    float m_Radius = 0.5f;
    float m_Height = 2.0f;
    int m_Direction = 1;
};

} // namespace engine
