/*
 * Keeps the mesh an object shows behind a strong pointer and reads a destroyed one as none.
 * Assigning replaces that pointer, while mesh() swaps in a private clone that later calls return
 * again.
 */
#include "engine/mesh/MeshFilter.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/Log.h"

ENGINE_REGISTER_COMPONENT(engine::MeshFilter)

namespace engine {

Mesh* MeshFilter::sharedMesh() const {
    return m_Mesh && !m_Mesh->IsDestroyed() ? m_Mesh.get() : nullptr;
}

void MeshFilter::SetSharedMesh(Mesh* mesh) {
    if (!mesh) {
        m_Mesh.reset();
        return;
    }
    // A raw pointer carries no ownership, so the owner is looked up through the mesh's own weak
    // pointer. Without one, m_Mesh ends up empty.
    auto owned = std::static_pointer_cast<Mesh>(mesh->weak_from_this().lock());
    if (!owned)
        Log::Error("MeshFilter: mesh '" + mesh->name() + "' is not owned by a shared pointer and cannot be shown",
                   this);
    m_Mesh = std::move(owned);
}

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    m_Mesh = std::move(mesh);
}

Mesh* MeshFilter::mesh() {
    Mesh* shared = sharedMesh();
    // The copy is reused only while it is the shown mesh; once another is set, the next call
    // clones that one.
    if (m_Instance && shared == m_Instance.get())
        return m_Instance.get();
    std::shared_ptr<Mesh> copy = shared ? shared->Clone() : Mesh::Create();
    copy->SetName((shared ? shared->name() : std::string("Mesh")) + " Instance");
    m_Instance = copy;
    m_Mesh = std::move(copy);
    return m_Instance.get();
}

void MeshFilter::Serialize(Fields& fields) {
    Component::Serialize(fields);
    Ref<Mesh> ref(sharedMesh());
    fields("m_Mesh", ref);
    if (fields.IsReading())
        m_Mesh = ref.lock();
}

} // namespace engine
