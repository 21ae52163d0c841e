/*
 * Finds the mesh on the object's MeshFilter and computes its world-space box from the mesh's local
 * one. Without a filter or mesh the base class's box is used.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/content/Registry.h"
#include "engine/core/Transform.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshFilter.h"

#include <array>

ENGINE_REGISTER_COMPONENT(engine::MeshRenderer)

namespace engine {

Mesh* MeshRenderer::meshToDraw() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh() : nullptr;
}

Bounds MeshRenderer::bounds() const {
    const Mesh* mesh = meshToDraw();
    if (!mesh)
        return Renderer::bounds();
    const Bounds local = mesh->bounds();
    const Matrix4x4& m = transform().localToWorldMatrix();
    const Vector3 c = local.center;
    const Vector3 e = local.extents;
    Vector3 lo = Vector3::positiveInfinity();
    Vector3 hi = Vector3::negativeInfinity();
    // Bits 0, 1 and 2 of i choose the sign of x, y and z, so 5 (binary 101) is the corner +x, -y,
    // +z. All eight are transformed because a rotation can make any of them an extreme.
    for (int i = 0; i < 8; ++i) {
        const Vector3 corner(c.x + ((i & 1) ? e.x : -e.x), c.y + ((i & 2) ? e.y : -e.y), c.z + ((i & 4) ? e.z : -e.z));
        const Vector3 w = m.MultiplyPoint3x4(corner);
        lo = Vector3::Min(lo, w);
        hi = Vector3::Max(hi, w);
    }
    return Bounds((lo + hi) * 0.5f, hi - lo);
}

void MeshRenderer::Serialize(Fields& f) {
    Renderer::Serialize(f);
}

} // namespace engine
