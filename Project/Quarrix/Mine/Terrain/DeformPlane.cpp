/*
 * Digs into a chunk's mesh by editing a kept vertex array, uploading it, recomputing normals and
 * handing the mesh to the collider. Neighbour gathering links planes by matching the world
 * positions of their undug outline vertices. From those links each normal update adds up the
 * triangles on both sides of a border and writes the result into every linked plane. The mesh is
 * set up lazily through EnsureMesh, so a strike or a link may come before Start.
 */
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

#include <algorithm>
#include <cmath>

ENGINE_REGISTER_COMPONENT(Project::Quarrix::DeformPlane)

namespace Project::Quarrix {

namespace {

// Border vertices of neighbouring chunks meet on the same world point; keys compare them on a 1/256 lattice, far
// finer than any mesh's spacing and far coarser than the float error of placing a chunk hundreds of units deep.
constexpr float kKeyScale = 256.0f;

// Packs three 21-bit lattice coordinates into bits 0 to 62. A coordinate of 1.5 becomes 384, and
// the mask keeps the low bits of a negative one, so -1/256 becomes 0x1FFFFF. Coordinates wrap
// every 8192 units (2^21 / 256), so points that far apart along an axis share a key.
std::uint64_t WorldKey(const engine::Vector3& p) {
    auto part = [](float v) {
        return static_cast<std::uint64_t>(static_cast<std::int64_t>(std::lround(v * kKeyScale)) & 0x1FFFFF);
    };
    return part(p.x) | (part(p.y) << 21) | (part(p.z) << 42);
}

// A vector of almost no length, as from a vertex without triangles, gives zero instead of a
// division by zero.
engine::Vector3 Normalised(const engine::Vector3& v) {
    const float length = std::sqrt(v.sqrMagnitude());
    return length > 1e-20f ? v / length : engine::Vector3();
}

} // namespace

void DeformPlane::Start() {
    EnsureMesh();
}

bool DeformPlane::EnsureMesh() {
    if (m_MeshTaken)
        return m_mesh != nullptr;
    // Set before the lookups, so a missing filter is reported once and later calls return false
    // through the null mesh.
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

    // The outline: vertices on the extremes of every axis along which the mesh has extent (a flat grid has two).
    const engine::Bounds bounds = m_mesh->bounds();
    const engine::Vector3 lo = bounds.min();
    const engine::Vector3 hi = bounds.max();
    // The tolerance grows with the mesh: a flat 10 by 10 grid has a diagonal of about 14.1 and so
    // a tolerance of about 0.0014. Meshes smaller than one unit use 0.0001.
    const float eps = 1e-4f * std::max(1.0f, bounds.size().magnitude());
    for (int i = 0; i < static_cast<int>(m_vertices.size()); ++i) {
        const engine::Vector3& v = m_vertices[static_cast<std::size_t>(i)];
        bool outline = false;
        // An axis without extent is skipped; on a flat grid every vertex lies at both of its
        // extremes and would count as outline.
        for (int axis = 0; axis < 3 && !outline; ++axis)
            if (hi[axis] - lo[axis] > eps)
                outline = std::fabs(v[axis] - lo[axis]) <= eps || std::fabs(v[axis] - hi[axis]) <= eps;
        if (outline) {
            m_Border.push_back(i);
            // The rest position is kept because digging moves the vertex, and a key made from the
            // moved position would no longer match the neighbour's.
            m_BorderRest.push_back(v);
        }
    }
    UpdateNormals();
    return true;
}

const std::unordered_map<std::uint64_t, int>& DeformPlane::BorderKeys() {
    // The keys are made once from the transform as it is now, so the chunk must be in its final
    // place before its first link.
    if (!m_BorderKeysMade) {
        m_BorderKeysMade = true;
        for (std::size_t k = 0; k < m_Border.size(); ++k)
            m_BorderKeys.emplace(WorldKey(transform().TransformPoint(m_BorderRest[k])), m_Border[k]);
    }
    return m_BorderKeys;
}

void DeformPlane::LinkBorder(DeformPlane& other) {
    if (&other == this || !EnsureMesh() || !other.EnsureMesh())
        return;
    // A second link would add the shared entries again and count the neighbour's triangles twice.
    // Each link is recorded on both planes, so it does not matter which of them calls first.
    if (std::find(m_Linked.begin(), m_Linked.end(), &other) != m_Linked.end())
        return;
    m_Linked.push_back(&other);
    other.m_Linked.push_back(this);
    const auto& mine = BorderKeys();
    const auto& theirs = other.BorderKeys();
    bool any = false;
    for (const auto& [key, index] : mine) {
        const auto match = theirs.find(key);
        if (match == theirs.end())
            continue;
        any = true;
        m_Shared.push_back(SharedVertex{index, engine::Ref<DeformPlane>(&other), match->second});
        other.m_Shared.push_back(SharedVertex{match->second, engine::Ref<DeformPlane>(this), index});
    }
    if (!any)
        return;
    const auto byMine = [](const SharedVertex& a, const SharedVertex& b) { return a.mine < b.mine; };
    // UpdateNormals walks m_Shared in runs of equal `mine`, so the new entries must be sorted in
    // before it runs again.
    std::stable_sort(m_Shared.begin(), m_Shared.end(), byMine);
    std::stable_sort(other.m_Shared.begin(), other.m_Shared.end(), byMine);
    // Undug planes already agree along the border (flat on both sides); a plane dug before the link shares what
    // it holds now.
    if (m_Dug)
        UpdateNormals();
    if (other.m_Dug)
        other.UpdateNormals();
}

void DeformPlane::RecalculateFaceSums() {
    const std::vector<int>& triangles = m_mesh->triangles();
    m_FaceSums.assign(m_vertices.size(), engine::Vector3());
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const auto a = static_cast<std::size_t>(triangles[i]);
        const auto b = static_cast<std::size_t>(triangles[i + 1]);
        const auto c = static_cast<std::size_t>(triangles[i + 2]);
        // The cross product's length is twice the triangle's area: the sum weights each triangle by its area.
        const engine::Vector3 face =
            engine::Vector3::Cross(m_vertices[b] - m_vertices[a], m_vertices[c] - m_vertices[a]);
        m_FaceSums[a] += face;
        m_FaceSums[b] += face;
        m_FaceSums[c] += face;
    }
}

void DeformPlane::UpdateNormals() {
    RecalculateFaceSums();
    m_Normals.resize(m_FaceSums.size());
    for (std::size_t i = 0; i < m_FaceSums.size(); ++i)
        m_Normals[i] = Normalised(m_FaceSums[i]);

    std::vector<DeformPlane*> changed;
    // Each pass handles one vertex, whose entries are k up to end. A corner held by four linked
    // chunks has three entries here, and its normal adds this plane's sum to those of the three
    // others.
    for (std::size_t k = 0; k < m_Shared.size();) {
        const int index = m_Shared[k].mine;
        std::size_t end = k;
        // The sums are added in world space because each plane stores its own in local axes; the
        // result is turned back into each plane's axes before it is stored.
        engine::Vector3 sum = transform().TransformDirection(m_FaceSums[static_cast<std::size_t>(index)]);
        for (; end < m_Shared.size() && m_Shared[end].mine == index; ++end)
            if (const DeformPlane* other = m_Shared[end].plane.get(); other && !other->m_FaceSums.empty())
                sum += other->transform().TransformDirection(
                    other->m_FaceSums[static_cast<std::size_t>(m_Shared[end].theirs)]);
        const engine::Vector3 normal = Normalised(sum);
        m_Normals[static_cast<std::size_t>(index)] = transform().InverseTransformDirection(normal);
        // The same normal goes to every holder of the vertex; updating this plane alone would
        // leave a visible seam at the border.
        for (; k < end; ++k) {
            DeformPlane* other = m_Shared[k].plane.get();
            if (!other || other->m_Normals.empty())
                continue;
            engine::Vector3& theirs = other->m_Normals[static_cast<std::size_t>(m_Shared[k].theirs)];
            const engine::Vector3 local = other->transform().InverseTransformDirection(normal);
            // Differences below about 1e-6 in length are ignored, which spares the upload of a
            // neighbour whose border did not really change.
            if ((theirs - local).sqrMagnitude() > 1e-12f) {
                theirs = local;
                if (std::find(changed.begin(), changed.end(), other) == changed.end())
                    changed.push_back(other);
            }
        }
    }
    m_mesh->SetNormals(m_Normals);
    // Each changed neighbour is uploaded once, however many of its vertices were rewritten.
    for (DeformPlane* other : changed)
        other->m_mesh->SetNormals(other->m_Normals);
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
        // With radius 4 and power 1, a vertex at distance 1 has d2 = 1 and sinks by 0.75, while
        // one at distance 2 or more stays. A radius of zero or less moves nothing, so the division
        // is not reached.
        const float d2 = dx * dx + dy * dy + dz * dz;
        if (d2 < radius)
            v.y -= (1.0f - d2 / radius) * power;
    }
    // The new vertices go up first, so that the normals and the collider that follow belong to the
    // dug shape.
    m_mesh->SetVertices(m_vertices);
    m_Dug = true;
    UpdateNormals();
    if (auto* collider = m_MeshCollider.get())
        collider->SetSharedMesh(m_mesh);
}

void DeformPlane::DeformWithNeighbours(const engine::Vector3& positionToDeform, float radius, float power) {
    DeformThisPlane(positionToDeform, radius, power);
    // Only x and y choose the neighbours; z still counts in the distance test of each deformation.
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
    // Clearing first lets the gathering be run again without listing a neighbour twice; LinkBorder
    // ignores the repeated links.
    m_Neighbours.clear();
    if (!TerrainChunk)
        co_return;
    const engine::CancellationToken token = destroyCancellationToken();
    // A copy of the links: the chunk's list is not expected to change, but this walk spans frames.
    const std::vector<engine::Ref<Quarrix::TerrainChunk>> chunks = TerrainChunk->Neighbours;
    for (const auto& chunk : chunks) {
        if (Quarrix::TerrainChunk* c = chunk.get())
            if (DeformPlane* plane = c->GetComponent<DeformPlane>()) {
                m_Neighbours.emplace_back(plane);
                LinkBorder(*plane);
            }
        // One neighbour per frame spreads the cost of matching borders. Planes not reached yet are
        // missing from m_Neighbours, so strikes do not carry over to them until then.
        co_await engine::NextFrame(token);
    }
}

} // namespace Project::Quarrix
