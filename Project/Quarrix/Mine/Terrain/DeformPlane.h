#pragma once
// The diggable surface of a terrain chunk: owns the chunk's own copy of its mesh and pushes vertices in along the
// chunk's local -y wherever the drill tip or a bomb strikes, then refreshes the chunk's collider so contacts meet
// the new surface. A strike also deforms the neighbouring chunks whose squares hold the strike point, so holes run
// across chunk borders. Normals along a border are shared with the neighbours: a vertex that several chunks hold
// gets the normal of all their triangles around it, so a dug wall shades as one surface across the chunks.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/task/Task.h"

#include <cstdint>
#include <unordered_map>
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

    // Links the vertices this plane shares with `other` along their common border (both ways); planes without a
    // common border are left unlinked. The neighbour gathering links each gathered neighbour.
    void LinkBorder(DeformPlane& other);

private:
    // A vertex of this plane that `plane` holds too, at its vertex `theirs`.
    struct SharedVertex {
        int mine = 0;
        engine::Ref<DeformPlane> plane;
        int theirs = 0;
    };

    // Takes the mesh instance and the vertex copy once; false when the object has no mesh filter.
    bool EnsureMesh();
    // The area-weighted triangle normal sums of the current vertices (local, not normalised).
    void RecalculateFaceSums();
    // This plane's normals from its own triangles, and along its borders from every linked plane's triangles too;
    // writes the shared normals into the linked planes and uploads every mesh whose normals changed.
    void UpdateNormals();
    // World-position keys of the undeformed border vertices, made when first needed.
    const std::unordered_map<std::uint64_t, int>& BorderKeys();

    engine::Ref<engine::MeshFilter> m_meshFilter;
    engine::Mesh* m_mesh = nullptr; // owned by the filter, which lives on this object
    std::vector<engine::Vector3> m_vertices;
    engine::Ref<engine::MeshCollider> m_MeshCollider;
    std::vector<engine::Ref<DeformPlane>> m_Neighbours;
    std::vector<engine::Vector3> m_FaceSums;
    std::vector<engine::Vector3> m_Normals;
    // Indices of the vertices on the undeformed mesh's outline, and their local positions then.
    std::vector<int> m_Border;
    std::vector<engine::Vector3> m_BorderRest;
    std::unordered_map<std::uint64_t, int> m_BorderKeys;
    bool m_BorderKeysMade = false;
    // Sorted by `mine`; a corner vertex appears once per plane that holds it.
    std::vector<SharedVertex> m_Shared;
    std::vector<const DeformPlane*> m_Linked;
    bool m_MeshTaken = false;
    bool m_Dug = false;
};

} // namespace Project::Quarrix
