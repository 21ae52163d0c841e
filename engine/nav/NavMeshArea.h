#pragma once
// NavMeshArea: an authored walkable box, axis-aligned in world space and moved with its object (its rotation and
// scale are not applied). Only x and z matter; while enabled it is part of the NavMesh.
#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace engine {

class NavMeshArea : public Component {
public:
    Vector3 center() const noexcept { return m_Center; }
    void SetCenter(const Vector3& center) noexcept { m_Center = center; }
    Vector3 size() const noexcept { return m_Size; }
    void SetSize(const Vector3& size) noexcept { m_Size = size; }
    // The box in world space.
    Bounds worldBounds() const;

    void OnEnable() override;
    void OnDisable() override;
    void Serialize(Fields& fields) override;

private:
    Vector3 m_Center;                   // offset from the object's position
    Vector3 m_Size{10.0f, 0.0f, 10.0f}; // y is ignored
};

} // namespace engine
