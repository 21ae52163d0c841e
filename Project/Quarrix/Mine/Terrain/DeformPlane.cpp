#include "Project/Quarrix/Mine/Terrain/DeformPlane.h"

#include "Project/Quarrix/Mine/Terrain/TerrainChunk.h"

#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/physics/MeshCollider.h"
#include "engine/task/Waits.h"

ENGINE_REGISTER_COMPONENT(Project::Quarrix::DeformPlane)

namespace Project::Quarrix {

void DeformPlane::Start() {
    EnsureMesh();
}

bool DeformPlane::EnsureMesh() {
    if (m_MeshTaken)
        return m_mesh != nullptr;
    m_MeshTaken = true;
    auto* filter = GetComponent<engine::MeshFilter>();
    m_MeshCollider = GetComponent<engine::MeshCollider>();
    if (!filter) {
        engine::Log::Error("DeformPlane: " + name() + " has no mesh filter to deform", this);
        return false;
    }
    m_meshFilter = filter;
    // The object's own instance: deforming it changes neither the template's mesh nor another chunk's.
    m_mesh = filter->mesh();
    m_mesh->MarkDynamic();
    m_vertices = m_mesh->vertices();
    m_mesh->RecalculateNormals();
    return true;
}

void DeformPlane::DeformThisPlane(const engine::Vector3& positionToDeform, float radius, float power) {
    if (!EnsureMesh() || !m_meshFilter)
        return;
    const engine::Vector3 p = transform().InverseTransformPoint(positionToDeform);
    // The radius is compared with the squared distance: the ball's true radius is sqrt(radius).
    for (engine::Vector3& v : m_vertices) {
        const float dx = v.x - p.x;
        const float dy = v.y - p.y;
        const float dz = v.z - p.z;
        const float d2 = dx * dx + dy * dy + dz * dz;
        if (d2 < radius)
            v.y -= (1.0f - d2 / radius) * power;
    }
    m_mesh->SetVertices(m_vertices);
    m_mesh->RecalculateNormals();
    if (auto* collider = m_MeshCollider.get())
        collider->SetSharedMesh(m_mesh);
}

void DeformPlane::DeformWithNeighbours(const engine::Vector3& positionToDeform, float radius, float power) {
    DeformThisPlane(positionToDeform, radius, power);
    const engine::Vector2 point(positionToDeform.x, positionToDeform.y);
    for (const auto& neighbourRef : m_Neighbours) {
        DeformPlane* neighbour = neighbourRef.get();
        if (!neighbour)
            continue;
        // A neighbour that has not gathered yet has not looked up its chunk either.
        Quarrix::TerrainChunk* chunk = neighbour->TerrainChunk.get();
        if (!chunk)
            chunk = neighbour->GetComponent<Quarrix::TerrainChunk>();
        if (chunk && chunk->IsPointInside(point))
            neighbour->DeformThisPlane(positionToDeform, radius, power);
    }
}

engine::Task<> DeformPlane::GetNeighbours() {
    TerrainChunk = GetComponent<Quarrix::TerrainChunk>();
    m_Neighbours.clear();
    if (!TerrainChunk)
        co_return;
    const engine::CancellationToken token = destroyCancellationToken();
    // A copy of the links: the chunk's list is not expected to change, but this walk spans frames.
    const std::vector<engine::Ref<Quarrix::TerrainChunk>> chunks = TerrainChunk->Neighbours;
    for (const auto& chunk : chunks) {
        if (Quarrix::TerrainChunk* c = chunk.get())
            m_Neighbours.emplace_back(c->GetComponent<DeformPlane>());
        co_await engine::NextFrame(token);
    }
}

} // namespace Project::Quarrix
