#pragma once
// The diggable surface of a terrain chunk: owns the chunk's own copy of its mesh and pushes vertices in along the
// chunk's local -y wherever the drill tip or a bomb strikes, then refreshes the chunk's collider so contacts meet
// the new surface. A strike also deforms the neighbouring chunks whose squares hold the strike point, so holes run
// across chunk borders.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/task/Task.h"

#include <vector>

namespace engine {
class Mesh;
class MeshCollider;
class MeshFilter;
} // namespace engine

namespace Project::Quarrix {

class TerrainChunk;

class DeformPlane : public engine::Component {
public:
    // The chunk on the same object; found when the neighbours are gathered.
    engine::Ref<Quarrix::TerrainChunk> TerrainChunk;

    // The planes of the chunk's grid neighbours gathered so far, in the order of the chunk's neighbour list.
    const std::vector<engine::Ref<DeformPlane>>& Neighbours() const noexcept { return m_Neighbours; }

    // Pushes every vertex within the ball of squared radius `radius` around the world point down the local y axis,
    // by `power` at the centre falling off linearly with the squared distance; then uploads the mesh and refreshes
    // the collider (also when nothing moved). Distances are in the chunk's local units.
    void DeformThisPlane(const engine::Vector3& positionToDeform, float radius, float power);
    // A strike as the drill tip and bombs make it: this plane, then each gathered neighbour whose chunk square holds
    // the point's (x, y), in order.
    void DeformWithNeighbours(const engine::Vector3& positionToDeform, float radius, float power);

    // Gathers the neighbour planes one per frame (ended by this object's destruction). Started, not awaited.
    engine::Task<> GetNeighbours();

    void Start() override;

private:
    // Takes the mesh instance and the vertex copy once; false when the object has no mesh filter.
    bool EnsureMesh();

    engine::Ref<engine::MeshFilter> m_meshFilter;
    engine::Mesh* m_mesh = nullptr; // owned by the filter, which lives on this object
    std::vector<engine::Vector3> m_vertices;
    engine::Ref<engine::MeshCollider> m_MeshCollider;
    std::vector<engine::Ref<DeformPlane>> m_Neighbours;
    bool m_MeshTaken = false;
};

} // namespace Project::Quarrix
