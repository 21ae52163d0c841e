/*
 * Gives one terrain cell its texture, switches its renderer off while the cell is out of view, and
 * tells whether a point lies in its square. LoadTexture and LateUpdate look the mesh renderer up
 * on each call, so neither needs the other to have run first. The hit test reads only the
 * transform and EdgeLength, so a chunk that is not drawn can still be struck.
 */
#include "Project/Quarrix/Mine/Terrain/TerrainChunk.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

#include <array>

ENGINE_REGISTER_COMPONENT(Project::Quarrix::TerrainChunk)

namespace Project::Quarrix {

void TerrainChunk::LoadTexture(engine::Texture* texture) {
    auto* renderer = GetComponent<engine::MeshRenderer>();
    if (!renderer) {
        engine::Log::Error("TerrainChunk: " + name() + " has no mesh renderer to show its texture", this);
        return;
    }
    if (!m_Mpb)
        m_Mpb = std::make_unique<engine::MaterialPropertyBlock>();
    // The renderer's present block is read first, so that the write below changes only _MainTex
    // and carries its other overrides along.
    renderer->GetPropertyBlock(*m_Mpb);
    m_Mpb->SetTexture("_MainTex", texture);
    renderer->SetPropertyBlock(*m_Mpb);
}

void TerrainChunk::LateUpdate() {
    auto* renderer = GetComponent<engine::MeshRenderer>();
    const engine::Camera* camera = engine::Camera::main();
    if (!renderer || !camera)
        return;
    // A chunk's side is the margin: the camera follows the drill, which never moves that far in a frame.
    const bool visible = InView(*camera, renderer->bounds(), EdgeLength);
    // Compared with the renderer's own state rather than a stored flag, so a switch made elsewhere
    // is corrected on the next LateUpdate.
    if (renderer->enabled() != visible)
        renderer->SetEnabled(visible);
}

bool TerrainChunk::InView(const engine::Camera& camera, const engine::Bounds& box, float margin) {
    const engine::Matrix4x4 clip = camera.projectionMatrix() * camera.worldToCameraMatrix();
    const engine::Vector3 lo = box.min() - engine::Vector3(margin, margin, margin);
    const engine::Vector3 hi = box.max() + engine::Vector3(margin, margin, margin);
    // Outside when all eight corners lie beyond one of the six clip planes (-w <= x, y, z <= w).
    std::array<int, 6> beyond{};
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the index pick the side on each axis: corner 5 (binary 101) is hi.x,
        // lo.y, hi.z.
        const engine::Vector4 p((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y, (corner & 4) ? hi.z : lo.z,
                                1.0f);
        const float x = engine::Vector4::Dot(clip.GetRow(0), p);
        const float y = engine::Vector4::Dot(clip.GetRow(1), p);
        const float z = engine::Vector4::Dot(clip.GetRow(2), p);
        const float w = engine::Vector4::Dot(clip.GetRow(3), p);
        beyond[0] += x < -w;
        beyond[1] += x > w;
        beyond[2] += y < -w;
        beyond[3] += y > w;
        beyond[4] += z < -w;
        beyond[5] += z > w;
    }
    // Only a plane that has all eight corners beyond it rules the box out. Four corners past the
    // left plane and four past the top one give counts of 4, so the box is kept, even if it misses
    // the view: the test may draw too much.
    for (const int count : beyond)
        if (count == 8)
            return false;
    return true;
}

bool TerrainChunk::IsPointInside(const engine::Vector2& point) const {
    const engine::Vector3 centre = transform().position();
    const float half = EdgeLength * 0.5f;
    return centre.x - half <= point.x && point.x <= centre.x + half && centre.y - half <= point.y &&
           point.y <= centre.y + half;
}

void TerrainChunk::Serialize(engine::Fields& fields) {
    fields("Coordinate", Coordinate);
    fields("EdgeLength", EdgeLength);
}

} // namespace Project::Quarrix
