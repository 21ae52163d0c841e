/*
 * Picks the mesh to draw, preferring the component's own shared mesh over the one MeshRenderer
 * finds, and serializes that mesh after the base class's fields.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/mesh/Mesh.h"

ENGINE_REGISTER_COMPONENT(engine::SkinnedMeshRenderer)

namespace engine {

Mesh* SkinnedMeshRenderer::meshToDraw() const {
    return m_SharedMesh ? m_SharedMesh.get() : MeshRenderer::meshToDraw();
}

void SkinnedMeshRenderer::Serialize(Fields& f) {
    MeshRenderer::Serialize(f);
    Ref<Mesh> mesh(m_SharedMesh.get());
    f("m_Mesh", mesh);
    if (f.IsReading())
        m_SharedMesh = mesh.lock();
}

} // namespace engine
