#pragma once
// A triangle-mesh collider. Assigning a mesh (again) takes a copy of its surface; contacts and raycasts see the
// new surface from the next step or query. A mesh that is a regular grid displaced only along the grid's normal (a
// terrain chunk, in any local axis plane) is backed by a height field whose heights are updated in place; any other
// mesh by a bounding-volume tree that is refitted while its triangles stay the same and rebuilt when they change.
// A mesh collider on a moving rigid body only collides with primitive colliders.
#include "engine/core/Ref.h"
#include "engine/mesh/Mesh.h"
#include "engine/physics/Collider.h"

#include <memory>

namespace engine {

// How a mesh collider refreshes its shape when a mesh is assigned.
enum class MeshColliderRefresh {
    Automatic, // a height field for displaced grids, otherwise a tree refitted while the triangles are unchanged
    Refit,     // always a tree, refitted while the triangles are unchanged
    Rebuild,   // always a tree, rebuilt on every assignment (the slow reference path)
};

// What currently backs the collider.
enum class MeshColliderBacking { None, HeightField, TriangleTree };

class MeshCollider : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;

    Mesh* sharedMesh() const { return m_Mesh.get(); }
    // Copies the mesh's surface now (nullptr clears it). Without an assignment, the collider takes the mesh of the
    // object's MeshFilter when it first enters the physics scene.
    void SetSharedMesh(Mesh* mesh);

    MeshColliderRefresh refreshMode() const noexcept { return m_Refresh; }
    // Takes effect at the next assignment.
    void SetRefreshMode(MeshColliderRefresh mode) noexcept { m_Refresh = mode; }
    MeshColliderBacking backing() const;

    Bounds bounds() const override;
    // The nearest point on the surface (the mesh has no inside).
    Vector3 ClosestPoint(const Vector3& point) const override;
    void Serialize(Fields& fields) override;

    struct Data;

protected:
    void BuildShape(physics_internal::ColliderShape& out, const Vector3& scale) override;

private:
    void Assign(const Mesh* mesh);

    Ref<Mesh> m_Mesh;
    MeshColliderRefresh m_Refresh = MeshColliderRefresh::Automatic;
    bool m_Assigned = false; // set by code or content: no fallback to the MeshFilter
    bool m_Pending = false;  // content set m_Mesh; its surface is copied when the shape is built
    std::unique_ptr<Data> m_Data;
};

} // namespace engine
