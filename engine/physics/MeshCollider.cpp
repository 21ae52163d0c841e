/*
 * Gives a mesh a Bullet shape, either a height field when its vertices form a regular lattice or a
 * triangle tree otherwise. Assign copies the mesh into Data and picks the cheapest update: new
 * heights in place, a refit of the tree, or a new geometry. BuildShape is where a deferred mesh is
 * fetched, the scale applied and the shape handed to the world. Replaced geometries wait in a
 * retired list, because Bullet may still point at them. The queries bounds and ClosestPoint work
 * on the copied vertices, not on the Bullet shape.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/physics/MeshLattice.h"
#include "engine/physics/PhysicsInternal.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

ENGINE_REGISTER_COMPONENT(engine::MeshCollider)

namespace engine {

using namespace physics_internal;

static_assert(sizeof(Vector3) == 3 * sizeof(float), "vertex arrays are handed to Bullet as packed floats");

namespace {

// A height field whose height range can be widened in place (the heights are read from our array at query time).
class LatticeShape : public btHeightfieldTerrainShape {
public:
    // `heights` is not copied, so the array must outlive the shape and must not be reallocated
    // while the shape exists.
    LatticeShape(int width, int length, const float* heights, float minHeight, float maxHeight, int upAxis, bool flip)
        : btHeightfieldTerrainShape(width, length, heights, minHeight, maxHeight, upAxis, flip) {}

    void SetRange(float minHeight, float maxHeight) {
        // initialize resets the local scaling to 1, so it is saved first and put back afterwards.
        const btVector3 scaling = m_localScaling;
        initialize(m_heightStickWidth, m_heightStickLength, m_heightfieldDataFloat, 1.0f, minHeight, maxHeight,
                   m_upAxis, PHY_FLOAT, m_flipQuadEdges);
        setLocalScaling(scaling);
    }
    float minHeight() const { return m_minHeight; }
    float maxHeight() const { return m_maxHeight; }
};

// A triangle tree refitted without Bullet's own bounds pass (which walks every triangle six times): the bounds of
// the moved vertices are known already.
class TreeShape : public btBvhTriangleMeshShape {
public:
    // The flags turn on quantized bounds and build the tree at once, so the mesh interface must be
    // complete and scaled before it is passed in.
    explicit TreeShape(btStridingMeshInterface* mesh) : btBvhTriangleMeshShape(mesh, true, true) {}

    // Keeps the tree's structure and recomputes its node bounds. `lo` and `hi` must be in scaled
    // coordinates and enclose every vertex; they also replace the cached box of the shape, which
    // would otherwise still describe the old vertices.
    void Refit(const btVector3& lo, const btVector3& hi) {
        getOptimizedBvh()->refit(m_meshInterface, lo, hi);
        m_localAabbMin = lo;
        m_localAabbMax = hi;
    }
};

btVector3 ClampScale(const Vector3& scale) {
    // Keeps the sign but never lets an axis collapse: 0 becomes 1e-6, -1e-9 becomes -1e-6, and -2
    // stays -2.
    auto clampAxis = [](float s) {
        if (std::fabs(s) >= 1e-6f)
            return s;
        return s < 0.0f ? -1e-6f : 1e-6f;
    };
    return {clampAxis(scale.x), clampAxis(scale.y), clampAxis(scale.z)};
}

} // namespace

// Everything one built shape reads; a retired geometry stays alive until Bullet no longer points at it.
struct MeshGeometry {
    virtual ~MeshGeometry() = default;
    virtual btCollisionShape* shape() = 0;
};

// Fit creates `field`, so it has to run before shape, ApplyScale or Offset can be of use, and
// `heights` must be filled before Fit.
struct HeightFieldGeometry : MeshGeometry {
    MeshLattice lattice;
    // Declared before `field` so that it is destroyed after the shape that reads it.
    std::vector<float> heights;
    std::unique_ptr<LatticeShape> field;
    Vector3 scale{1.0f, 1.0f, 1.0f};
    btCollisionShape* shape() override { return field.get(); }

    // Bullet's height-field raycast walks the wrong grid axes when x is up, so a grid facing along x is built with
    // z up and turned into place: Bullet's (x, y, z) are the lattice's (a, b, normal) = mesh (y, z, x).
    bool turned() const { return lattice.normalAxis == 0; }
    int upAxis() const { return turned() ? 2 : lattice.normalAxis; }

    // Slack on each side of the heights, so that digging rarely has to widen the range.
    float Slack() const {
        // In unscaled mesh units: 11 by 5 points at spacing 1 have a longer side of 10 and get a
        // slack of 2.5. The floor keeps the range from being flat on a tiny grid.
        const float extent = std::max(lattice.spacingA * static_cast<float>(lattice.countA - 1),
                                      lattice.spacingB * static_cast<float>(lattice.countB - 1));
        return std::max(extent * 0.25f, 1e-3f);
    }
    void Fit(float lo, float hi) {
        // With slack 2.5, heights 0..1 give the range -2.5..3.5. Digging to -2 changes nothing
        // here; digging to -3 widens the range to -5.5..3.5. That shifts its middle from 0.5 to
        // -1, so Offset has to be read again after a Fit.
        if (field && lo >= field->minHeight() && hi <= field->maxHeight())
            return;
        const float slack = Slack();
        if (!field)
            field = std::make_unique<LatticeShape>(lattice.countA, lattice.countB, heights.data(), lo - slack,
                                                   hi + slack, upAxis(), lattice.mainDiagonal);
        else
            field->SetRange(lo - slack, hi + slack);
    }
    void ApplyScale(const Vector3& s) {
        scale = s;
        // Absolute values suffice because mirrored scales are given a triangle tree instead.
        const float a = lattice.spacingA * std::fabs(s[lattice.axisA]);
        const float b = lattice.spacingB * std::fabs(s[lattice.axisB]);
        const float n = std::fabs(s[lattice.normalAxis]);
        btVector3 scaling;
        if (turned()) {
            scaling.setValue(a, b, n);
        } else {
            scaling[lattice.axisA] = a;
            scaling[lattice.axisB] = b;
            scaling[lattice.normalAxis] = n;
        }
        field->setLocalScaling(scaling);
    }
    // Bullet centres the field on its box: the lattice's middle, and the middle of the height range.
    btTransform Offset() const {
        Vector3 centre;
        // An origin of 0 with 11 points at spacing 1 has its middle at 5, since 11 points span 10
        // cells.
        centre[lattice.axisA] = lattice.originA + lattice.spacingA * static_cast<float>(lattice.countA - 1) * 0.5f;
        centre[lattice.axisB] = lattice.originB + lattice.spacingB * static_cast<float>(lattice.countB - 1) * 0.5f;
        centre[lattice.normalAxis] = (field->minHeight() + field->maxHeight()) * 0.5f;
        // The offset is applied outside the shape's own scaling, so the centre has to be scaled
        // here with the same absolute factors as in ApplyScale.
        const btVector3 origin = ToBt(Vector3::Scale(centre, Abs(scale)));
        if (!turned())
            return btTransform(btMatrix3x3::getIdentity(), origin);
        // Columns: Bullet x -> mesh y, Bullet y -> mesh z, Bullet z -> mesh x.
        return btTransform(btMatrix3x3(0, 0, 1, 1, 0, 0, 0, 1, 0), origin);
    }
};

struct TriangleGeometry : MeshGeometry {
    // Bullet keeps pointers into both arrays. Members are destroyed in reverse order, so the tree
    // goes first, then the array that describes the buffers, then the buffers.
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> array;
    std::unique_ptr<TreeShape> tree;
    btCollisionShape* shape() override { return tree.get(); }

    // Neither span may be empty; Assign returns before building in that case.
    TriangleGeometry(std::span<const Vector3> v, std::span<const int> t, const Vector3& scale)
        : vertices(v.begin(), v.end()), indices(t.begin(), t.end()) {
        array = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(indices.size() / 3), indices.data(), static_cast<int>(3 * sizeof(int)),
            static_cast<int>(vertices.size()), &vertices.data()->x, static_cast<int>(sizeof(Vector3)));
        // Set before the tree is created, so that the tree is built once, in scaled coordinates.
        array->setScaling(ClampScale(scale));
        tree = std::make_unique<TreeShape>(array.get());
    }
    void Refit(std::span<const Vector3> v) {
        // Overwrites in place to keep Bullet's pointer valid, so `v` must have exactly as many
        // vertices as the geometry was built with.
        std::memcpy(vertices.data(), v.data(), v.size() * sizeof(Vector3));
        const btVector3 scaling = array->getScaling();
        btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
        btVector3 hi(-BT_LARGE_FLOAT, -BT_LARGE_FLOAT, -BT_LARGE_FLOAT);
        for (const Vector3& p : vertices) {
            // Scaling comes before the comparison so that a negative factor still gives ordered
            // bounds: x from 1 to 3 at scale -2 becomes -6..-2.
            const btVector3 q = ToBt(p) * scaling;
            lo.setMin(q);
            hi.setMax(q);
        }
        tree->Refit(lo, hi);
    }
    void ApplyScale(const Vector3& scale) {
        // Bullet rebuilds the tree when the scaling really changes.
        tree->setLocalScaling(ClampScale(scale));
    }
};

struct MeshCollider::Data {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    Bounds localBounds;
    std::uint64_t sourceId = 0;
    std::uint64_t sourceTopology = 0;
    std::shared_ptr<MeshGeometry> geometry;
    // The void pointers still run the geometry's own deleter, which lets the shared collider state
    // hold them without knowing the type.
    std::vector<std::shared_ptr<void>> retired;
    MeshColliderBacking backing = MeshColliderBacking::None;
    // The scale last seen by BuildShape; Assign builds new geometry with it.
    Vector3 scale{1.0f, 1.0f, 1.0f};

    // Detaches the current geometry without freeing it. With no geometry only the backing is
    // reset.
    void Retire() {
        if (geometry)
            retired.push_back(std::move(geometry));
        geometry.reset();
        backing = MeshColliderBacking::None;
    }
    void BuildTree() {
        Retire();
        geometry = std::make_shared<TriangleGeometry>(vertices, triangles, scale);
        backing = MeshColliderBacking::TriangleTree;
    }
    // Returns false without touching the current geometry, so the caller can fall back to a tree.
    // The old geometry is retired only once the new field is complete.
    bool BuildHeightField() {
        if (scale.x < 0.0f || scale.y < 0.0f || scale.z < 0.0f)
            return false; // a mirrored field would need negative scaling, which Bullet's field does not handle
        auto lattice = MeshLattice::Detect(vertices, triangles);
        if (!lattice)
            return false;
        auto field = std::make_shared<HeightFieldGeometry>();
        field->lattice = std::move(*lattice);
        float lo = 0.0f, hi = 0.0f;
        if (!field->lattice.ReadHeights(vertices, field->heights, lo, hi))
            return false;
        // Fit must come first, as it creates the field that ApplyScale scales.
        field->Fit(lo, hi);
        field->ApplyScale(scale);
        Retire();
        geometry = std::move(field);
        backing = MeshColliderBacking::HeightField;
        return true;
    }
    // Heights in place; false when some vertex left its lattice point.
    bool UpdateHeightField() {
        // The cast holds only while the backing is HeightField, which Assign checks. After a false
        // return the geometry must be replaced, which Assign does by going on to a build.
        auto& field = static_cast<HeightFieldGeometry&>(*geometry);
        float lo = 0.0f, hi = 0.0f;
        if (!field.lattice.ReadHeights(vertices, field.heights, lo, hi))
            return false;
        field.Fit(lo, hi);
        return true;
    }
};

MeshCollider::MeshCollider() : m_Data(std::make_unique<Data>()) {}

MeshCollider::~MeshCollider() {
    // Bullet must let go of the shapes before they are freed with m_Data.
    ReleasePhysics();
}

MeshColliderBacking MeshCollider::backing() const {
    return m_Data->backing;
}

void MeshCollider::SetSharedMesh(Mesh* mesh) {
    m_Mesh = mesh;
    // Set even for a null mesh, so that clearing the mesh on purpose does not bring back the one
    // from the MeshFilter.
    m_Assigned = true;
    m_Pending = false;
    // Runs even when the same mesh is passed again, which is how edited vertices are picked up.
    Assign(mesh);
    // Nothing in Bullet points at replaced shapes while the collider is out of the scene.
    if (!state().object && !state().host)
        m_Data->retired.clear();
    MarkShapeDirty();
}

void MeshCollider::Assign(const Mesh* mesh) {
    Data& d = *m_Data;
    static const std::vector<Vector3> kNoVertices;
    static const std::vector<int> kNoTriangles;
    const auto& vertices = mesh ? mesh->vertices() : kNoVertices;
    const auto& triangles = mesh ? mesh->triangles() : kNoTriangles;

    // Requiring triangles also rules out a null mesh, so the next test can dereference `mesh`.
    bool sameTopology =
        triangles.size() == d.triangles.size() && vertices.size() == d.vertices.size() && !triangles.empty();
    // An unchanged mesh id and topology count spare the comparison. Otherwise the indices are
    // compared, so another mesh with identical triangles can still reuse the geometry.
    if (sameTopology && !(mesh->GetInstanceID() == d.sourceId && mesh->topologyCount() == d.sourceTopology))
        sameTopology = std::memcmp(triangles.data(), d.triangles.data(), triangles.size() * sizeof(int)) == 0;
    d.vertices.assign(vertices.begin(), vertices.end());
    if (!sameTopology)
        d.triangles.assign(triangles.begin(), triangles.end());
    d.sourceId = mesh ? mesh->GetInstanceID() : 0;
    d.sourceTopology = mesh ? mesh->topologyCount() : 0;

    if (d.vertices.empty()) {
        d.localBounds = Bounds();
    } else {
        Vector3 lo = d.vertices[0], hi = d.vertices[0];
        for (const Vector3& v : d.vertices) {
            lo = Vector3::Min(lo, v);
            hi = Vector3::Max(hi, v);
        }
        d.localBounds.SetMinMax(lo, hi);
    }

    // Nothing to collide with: the geometry is dropped, and BuildShape then reports a null shape.
    if (d.vertices.empty() || d.triangles.empty()) {
        d.Retire();
        return;
    }
    // Both in-place paths rely on equal vertex and triangle counts. A failed height update, or a
    // height field outside Automatic mode, falls through to the builds below.
    if (sameTopology && d.geometry && m_Refresh != MeshColliderRefresh::Rebuild) {
        if (d.backing == MeshColliderBacking::HeightField && m_Refresh == MeshColliderRefresh::Automatic) {
            if (d.UpdateHeightField())
                return;
        } else if (d.backing == MeshColliderBacking::TriangleTree) {
            // A tree is refitted even in Automatic mode, so an unchanged topology is not tested
            // for a lattice again.
            static_cast<TriangleGeometry&>(*d.geometry).Refit(d.vertices);
            return;
        }
    }
    if (m_Refresh == MeshColliderRefresh::Automatic && d.BuildHeightField())
        return;
    d.BuildTree();
}

void MeshCollider::BuildShape(ColliderShape& out, const Vector3& scale) {
    Data& d = *m_Data;
    // Without an assigned mesh and without geometry this is tried again on each build, so a
    // MeshFilter that receives its mesh later is still found.
    if (m_Pending || (!m_Assigned && !d.geometry)) {
        // Content set the mesh, or nothing did and the object's MeshFilter provides it.
        Mesh* source = m_Mesh.get();
        if (!m_Assigned && !source)
            if (auto* filter = GetComponent<MeshFilter>())
                source = filter->sharedMesh();
        m_Pending = false;
        if (source) {
            m_Mesh = source;
            Assign(source);
        }
    }
    // Assign above may have built with the previous scale; this brings the geometry to the new
    // one.
    if (d.geometry && scale != d.scale) {
        // Stored before BuildTree, which reads it.
        d.scale = scale;
        if (d.backing == MeshColliderBacking::HeightField) {
            if (scale.x < 0.0f || scale.y < 0.0f || scale.z < 0.0f)
                d.BuildTree();
            else
                static_cast<HeightFieldGeometry&>(*d.geometry).ApplyScale(scale);
        } else {
            static_cast<TriangleGeometry&>(*d.geometry).ApplyScale(scale);
        }
    }
    // Recorded even without geometry, so that a mesh assigned later is built at the right scale.
    d.scale = scale;
    // Shapes replaced since the last build are released once the world has switched to the new one.
    for (auto& old : d.retired)
        state().retired.push_back(std::move(old));
    d.retired.clear();
    if (!d.geometry) {
        out.shape = nullptr;
        out.offset = btTransform::getIdentity();
        return;
    }
    // Tree vertices are already in mesh coordinates and need no offset. A field is centred by
    // Bullet, and its offset is computed anew each time because the scale or the height range may
    // have changed.
    out.shape = d.geometry->shape();
    out.offset = d.backing == MeshColliderBacking::HeightField ? static_cast<HeightFieldGeometry&>(*d.geometry).Offset()
                                                               : btTransform::getIdentity();
}

Bounds MeshCollider::bounds() const {
    if (!isActiveAndEnabled() || m_Data->vertices.empty())
        return Bounds();
    // Transforms the corners of the local box rather than every vertex, so the result encloses the
    // mesh but can be larger than needed when the object is rotated.
    const Matrix4x4& m = transform().localToWorldMatrix();
    const Vector3 lo = m_Data->localBounds.min();
    const Vector3 hi = m_Data->localBounds.max();
    Bounds box;
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of `corner` picks one axis: 5 is binary 101 and gives (hi.x, lo.y, hi.z).
        const Vector3 p((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y, (corner & 4) ? hi.z : lo.z);
        const Vector4 w = m * Vector4(p.x, p.y, p.z, 1.0f);
        const Vector3 q(w.x, w.y, w.z);
        // The first corner starts the box; encapsulating into a default box could wrongly include
        // the origin.
        if (corner == 0)
            box = Bounds(q, Vector3());
        else
            box.Encapsulate(q);
    }
    return box;
}

namespace {
// The nearest point of triangle abc to p (real-time collision detection, Voronoi regions).
Vector3 ClosestOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c) {
    // Tests the corner and edge regions in turn and returns from the first that matches; only a
    // point above the interior reaches the end. Later tests reuse the dot products of earlier
    // ones.
    const Vector3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = Vector3::Dot(ab, ap), d2 = Vector3::Dot(ac, ap);
    if (d1 <= 0.0f && d2 <= 0.0f)
        return a;
    const Vector3 bp = p - b;
    const float d3 = Vector3::Dot(ab, bp), d4 = Vector3::Dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3)
        return b;
    const float vc = d1 * d4 - d3 * d2;
    // d1 - d3 is the squared length of ab, so the quotient is the position along the edge. For a
    // (0,0,0), b (1,0,0), c (0,1,0) and p (0.5,-1,0), d1 is 0.5 and d3 is -0.5, giving (0.5,0,0).
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f)
        return a + ab * (d1 / (d1 - d3));
    const Vector3 cp = p - c;
    const float d5 = Vector3::Dot(ab, cp), d6 = Vector3::Dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6)
        return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f)
        return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // va, vb and vc are the unnormalised weights of a, b and c. With the same triangle and p
    // (0.25,0.25,1) they are 0.5, 0.25 and 0.25, giving (0.25,0.25,0).
    const float denominator = 1.0f / (va + vb + vc);
    return a + ab * (vb * denominator) + ac * (vc * denominator);
}
} // namespace

Vector3 MeshCollider::ClosestPoint(const Vector3& point) const {
    const Data& d = *m_Data;
    if (d.triangles.empty())
        return point;
    const Matrix4x4& m = transform().localToWorldMatrix();
    // Distances are compared in world space because a non-uniform scale can change which triangle
    // is nearest. Transforming each vertex once avoids repeating it for every triangle that shares
    // it.
    std::vector<Vector3> world(d.vertices.size());
    for (std::size_t i = 0; i < d.vertices.size(); ++i) {
        const Vector3& v = d.vertices[i];
        const Vector4 w = m * Vector4(v.x, v.y, v.z, 1.0f);
        world[i] = Vector3(w.x, w.y, w.z);
    }
    Vector3 best = point;
    float bestDistance = std::numeric_limits<float>::infinity();
    // Visits every triangle, so the cost grows with the mesh; the bound skips an incomplete last
    // triple.
    for (std::size_t t = 0; t + 2 < d.triangles.size(); t += 3) {
        const Vector3 q = ClosestOnTriangle(point, world[static_cast<std::size_t>(d.triangles[t])],
                                            world[static_cast<std::size_t>(d.triangles[t + 1])],
                                            world[static_cast<std::size_t>(d.triangles[t + 2])]);
        const float distance = (q - point).sqrMagnitude();
        // Squared distances are enough for the comparison, and on a tie the earlier triangle wins.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = q;
        }
    }
    return best;
}

void MeshCollider::Serialize(Fields& fields) {
    Collider::Serialize(fields);
    fields("m_Mesh", m_Mesh);
    if (fields.IsReading()) {
        // A null mesh in the content counts as unassigned, which leaves the MeshFilter as the
        // source.
        m_Assigned = m_Mesh != nullptr;
        // Vertices are not copied here; the next BuildShape does it through Assign.
        m_Pending = true;
        MarkShapeDirty();
    }
}

} // namespace engine
