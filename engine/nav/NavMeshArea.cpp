/*
 * Adds its box to NavMesh while enabled; the bounds are computed from the transform on each call,
 * so a moved object needs no new registration.
 */
#include "engine/nav/NavMeshArea.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"

ENGINE_REGISTER_COMPONENT(engine::NavMeshArea)

namespace engine {

Bounds NavMeshArea::worldBounds() const {
    return Bounds(transform().position() + m_Center, m_Size);
}

void NavMeshArea::OnEnable() {
    NavMesh::Register(*this);
}
void NavMeshArea::OnDisable() {
    NavMesh::Unregister(*this);
}

void NavMeshArea::Serialize(Fields& fields) {
    fields("m_Center", m_Center);
    fields("m_Size", m_Size);
}

} // namespace engine
