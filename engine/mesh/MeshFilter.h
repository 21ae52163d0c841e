#pragma once
// Holds the mesh a game object shows. `sharedMesh` may be shared with other objects; `mesh()` gives the object its
// own copy on first use, so changing it never touches the shared mesh or other objects.
//
// Ownership: the filter keeps a strong pointer to its shared mesh (a run-time mesh stays alive while shown) and owns
// its per-object copy. A destroyed mesh reads as none.
#include "engine/core/Component.h"
#include "engine/mesh/Mesh.h"

#include <memory>

namespace engine {

class MeshFilter : public Component {
public:
    Mesh* sharedMesh() const;
    // The mesh must be owned by a std::shared_ptr (Mesh::Create, an asset); otherwise the filter is left empty and an
    // error is logged.
    void SetSharedMesh(Mesh* mesh);
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    // This object's own copy of the shared mesh, made (and made the shared mesh) on first access; an empty mesh
    // when there is none to copy.
    Mesh* mesh();

    void Serialize(Fields& fields) override;

private:
    std::shared_ptr<Mesh> m_Mesh;
    std::shared_ptr<Mesh> m_Instance;
};

} // namespace engine
