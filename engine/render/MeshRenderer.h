#pragma once
// Draws the mesh of the object's MeshFilter with its materials (one per submesh; this engine's meshes have one),
// lit by the main directional light unless the material's shader is "Unlit".
#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

class MeshRenderer : public Renderer {
public:
    // The mesh drawn: the MeshFilter's shared mesh.
    virtual Mesh* meshToDraw() const;
    Bounds bounds() const override;
    void Serialize(Fields& fields) override;
};

} // namespace engine
