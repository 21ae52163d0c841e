#include "Project/Quarrix/Mine/Terrain/TerrainChunk.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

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
    renderer->GetPropertyBlock(*m_Mpb);
    m_Mpb->SetTexture("_MainTex", texture);
    renderer->SetPropertyBlock(*m_Mpb);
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
