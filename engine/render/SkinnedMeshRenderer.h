#pragma once
// The stand-in for a skinned mesh renderer: draws its own shared mesh (or the MeshFilter's) unskinned; poses come
// from the transforms the animator moves.
#include "engine/render/MeshRenderer.h"

#include <memory>

namespace engine {

class SkinnedMeshRenderer : public MeshRenderer {
public:
    Mesh* sharedMesh() const noexcept { return m_SharedMesh.get(); }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { m_SharedMesh = std::move(mesh); }
    Mesh* meshToDraw() const override;
    void Serialize(Fields& fields) override;

private:
    std::shared_ptr<Mesh> m_SharedMesh;
};

} // namespace engine
