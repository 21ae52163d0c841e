/*
 * Checks that a MeshCollider follows its mesh, mainly by shooting rays at it and comparing the
 * hits with the mesh's own triangles. The parameterised suite builds a mesh, displaces its
 * vertices, hands the same pointer to SetSharedMesh again and repeats the comparison, over grids
 * and a sphere and with height fields as well as triangle trees. Separate tests cover the change
 * from height field to tree, the mesh taken from a MeshFilter, a sleeping body whose ground is dug
 * away, and closest point and bounds.
 */
#include "PhysicsTestSupport.h"

#include "engine/core/Random.h"
#include "engine/mesh/MeshBuilders.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <optional>

namespace {

using namespace engine;
using engine::testing::PhysicsTest;

Vector3 WorldPoint(const Transform& t, const Vector3& p) {
    return t.TransformPoint(p);
}

// The nearest hit of a ray against the mesh's own triangles placed by `t`: the reference for the collider.
std::optional<float> ReferenceHit(const Mesh& mesh, const Transform& t, const Vector3& origin, const Vector3& dir) {
    std::optional<float> best;
    const auto& v = mesh.vertices();
    const auto& tri = mesh.triangles();
    for (std::size_t i = 0; i < tri.size(); i += 3) {
        const Vector3 a = WorldPoint(t, v[static_cast<std::size_t>(tri[i])]);
        const Vector3 b = WorldPoint(t, v[static_cast<std::size_t>(tri[i + 1])]);
        const Vector3 c = WorldPoint(t, v[static_cast<std::size_t>(tri[i + 2])]);
        const Vector3 e1 = b - a, e2 = c - a;
        // This is the Möller-Trumbore test: a hit lies at a + u * e1 + w * e2, and all three
        // unknowns are divided by the same determinant.
        const Vector3 p = Vector3::Cross(dir, e2);
        const float det = Vector3::Dot(e1, p);
        // A determinant near 0 means that the ray runs parallel to the triangle or that the
        // triangle has no area, and dividing by it would give meaningless values. Its sign is not
        // looked at, so both sides of a triangle can be hit.
        if (std::fabs(det) < 1e-12f)
            continue;
        const Vector3 s = origin - a;
        const float u = Vector3::Dot(s, p) / det;
        const Vector3 q = Vector3::Cross(s, e1);
        const float w = Vector3::Dot(dir, q) / det;
        // The small slack keeps a ray aimed at a shared edge from slipping between two triangles
        // through rounding.
        if (u < -1e-6f || w < -1e-6f || u + w > 1.0f + 1e-6f)
            continue;
        // This is a length in world units only because the caller passes a direction of length 1.
        const float distance = Vector3::Dot(e2, q) / det;
        if (distance >= 0.0f && (!best || distance < *best))
            best = distance;
    }
    return best;
}

// A plane whose vertices are listed in a shuffled order (triangles remapped).
std::shared_ptr<Mesh> Shuffled(const std::shared_ptr<Mesh>& source) {
    const auto& v = source->vertices();
    std::vector<int> order(v.size());
    std::iota(order.begin(), order.end(), 0);
    // A fixed seed gives the same order on each run.
    Random::InitState(3);
    // A Fisher-Yates shuffle from the back: each step swaps entry i with one from the part not yet
    // settled.
    for (std::size_t i = order.size() - 1; i > 0; --i)
        std::swap(order[i], order[static_cast<std::size_t>(Random::Range(0, static_cast<int>(i) + 1))]);
    // The array order maps new positions to old ones, and where is its inverse, which the
    // triangles need because they name vertices by old index. With order {2, 0, 1}, where becomes
    // {1, 2, 0}.
    std::vector<int> where(v.size());
    std::vector<Vector3> vertices(v.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        vertices[i] = v[static_cast<std::size_t>(order[i])];
        where[static_cast<std::size_t>(order[i])] = static_cast<int>(i);
    }
    std::vector<int> triangles = source->triangles();
    for (int& index : triangles)
        index = where[static_cast<std::size_t>(index)];
    auto mesh = Mesh::Create("Shuffled");
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    return mesh;
}

// The same grid split along the other diagonal of every quad (or of every second quad when `mixed`).
std::shared_ptr<Mesh> Resplit(int quads, bool mixed) {
    auto mesh = MeshBuilders::Plane(6, 6, quads, quads);
    std::vector<int> triangles;
    const int stride = quads + 1;
    for (int j = 0; j < quads; ++j)
        for (int i = 0; i < quads; ++i) {
            // A row has one more vertex than quads. With 12 quads the stride is 13, so the quad at
            // i = 1, j = 2 has p00 = 27, p10 = 28, p01 = 40 and p11 = 41.
            const int p00 = j * stride + i, p10 = p00 + 1, p01 = p00 + stride, p11 = p01 + 1;
            // The first split shares the edge p10-p01 and the second shares p00-p11; both keep the
            // same winding, so the surface faces one way throughout. When mixed, the two alternate
            // like the squares of a chessboard.
            if (mixed && (i + j) % 2 == 0)
                triangles.insert(triangles.end(), {p00, p01, p10, p10, p01, p11});
            else
                triangles.insert(triangles.end(), {p00, p01, p11, p00, p11, p10});
        }
    mesh->SetTriangles(triangles);
    return mesh;
}

// One row of the suite: how the mesh is made, placed and refreshed, and which backing the collider
// must choose for it.
struct SurfaceCase {
    const char* name;
    // A function rather than a finished mesh, so the mesh is built while the test runs and each
    // case deforms its own.
    std::function<std::shared_ptr<Mesh>()> mesh;
    Vector3 normal; // local direction the vertices are displaced along and rays come from
    std::function<void(Transform&)> place;
    MeshColliderRefresh refresh;
    MeshColliderBacking backing;
    bool radial = false; // a closed mesh displaced along the vertex direction, rays aimed at its centre
};

// Moves each vertex by `amount(v)` along the case's displacement direction.
void Displace(Mesh& mesh, const SurfaceCase& c, const std::function<float(const Vector3&)>& amount) {
    // The vertices are changed in a copy and set back as a whole. The amount is worked out from
    // the position before the move, and a negative amount pushes a vertex inwards.
    std::vector<Vector3> vertices = mesh.vertices();
    for (Vector3& v : vertices)
        v += (c.radial ? v.normalized() : c.normal) * amount(v);
    mesh.SetVertices(vertices);
    mesh.RecalculateNormals();
}

// PhysicsTest already is a gtest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class MeshSurfaceTest : public PhysicsTest, public ::testing::WithParamInterface<SurfaceCase> {
protected:
    // Rays from outside towards the surface, compared against the mesh's own triangles.
    void ExpectRaysMatch(const Mesh& mesh, const Transform& t, const char* when) {
        const SurfaceCase& c = GetParam();
        int hits = 0;
        for (int a = -6; a <= 6; ++a)
            for (int b = -6; b <= 6; ++b) {
                Vector3 localOrigin, localDirection;
                if (c.radial) {
                    // The origin lies 4 from the centre, outside the sphere of radius 2. As z is
                    // fixed at 3 before normalising, the rays cover the side facing +z, where the
                    // bites are made.
                    localDirection = -Vector3(static_cast<float>(a), static_cast<float>(b), 3.0f).normalized();
                    localOrigin = -localDirection * 4.0f;
                } else {
                    // The axis is the one the grid faces, and the other two span it. For the
                    // normal (0, 1, 0) it is 1, so a moves the ray along z and b along x.
                    const int axis = std::fabs(c.normal.x) > 0.5f ? 0 : std::fabs(c.normal.y) > 0.5f ? 1 : 2;
                    // Steps of 0.41 reach 2.46 to each side, which with the shifts stays within
                    // 2.5, half the shortest side of the grids used. The small unequal shifts help
                    // to keep rays off grid lines and diagonals, where rounding would decide which
                    // triangle is hit.
                    localOrigin[(axis + 1) % 3] = 0.41f * static_cast<float>(a) + 0.013f;
                    localOrigin[(axis + 2) % 3] = 0.41f * static_cast<float>(b) - 0.021f;
                    localOrigin += c.normal * 4.0f;
                    localDirection = -c.normal;
                }
                const Vector3 origin = t.TransformPoint(localOrigin);
                const Vector3 direction = t.TransformDirection(localDirection).normalized();
                const auto expected = ReferenceHit(mesh, t, origin, direction);
                RaycastHit hit;
                const bool got = Physics::Raycast(origin, direction, hit, 50.0f);
                // Hit or miss has to agree first; distances can be compared only where both sides
                // found a hit.
                EXPECT_EQ(got, expected.has_value()) << when << " ray " << a << "," << b;
                if (!got || !expected)
                    continue;
                ++hits;
                EXPECT_NEAR(hit.distance, *expected, 2e-3f) << when << " ray " << a << "," << b;
            }
        // If every ray missed on both sides, the checks above would all pass without testing
        // anything, so more than 50 of the 169 rays must hit.
        EXPECT_GT(hits, 50) << when;
    }
};

TEST_P(MeshSurfaceTest, RaysAndContactsSeeEveryRefresh) {
    const SurfaceCase& c = GetParam();
    GameObject* go = GameObject::Create("Terrain");
    c.place(go->transform());
    // The collider is given a bare pointer, while this shared_ptr keeps the mesh alive to the end
    // of the test.
    auto mesh = c.mesh();
    auto* collider = go->AddComponent<MeshCollider>();
    collider->SetRefreshMode(c.refresh);
    collider->SetSharedMesh(mesh.get());
    EXPECT_EQ(collider->backing(), c.backing);
    ExpectRaysMatch(*mesh, go->transform(), "as built");

    // A bite and a bump, then a second bite on top, then a very deep one (the height field must widen its range).
    const Vector3 centre = c.radial ? Vector3(0, 0, 2.0f) : Vector3();
    Displace(*mesh, c, [&](const Vector3& v) {
        // The bite is 0.8 deep at its centre and fades to 0 where the squared distance reaches 2;
        // at a squared distance of 1 it is 0.4.
        const float d2 = (v - centre).sqrMagnitude();
        return d2 < 2.0f ? -(1.0f - d2 / 2.0f) * 0.8f : (v.x > 2.0f ? 0.3f : 0.0f);
    });
    collider->SetSharedMesh(mesh.get());
    EXPECT_EQ(collider->backing(), c.backing);
    ExpectRaysMatch(*mesh, go->transform(), "after a bite");
    // Distances now start from where the first bite left the vertices: the middle one of a grid is
    // 0.8 deep, 0.64 squared and still under 1, so it sinks to 1.3.
    Displace(*mesh, c, [&](const Vector3& v) { return (v - centre).sqrMagnitude() < 1.0f ? -0.5f : 0.0f; });
    collider->SetSharedMesh(mesh.get());
    ExpectRaysMatch(*mesh, go->transform(), "after a second bite");
    if (!c.radial) {
        Displace(*mesh, c, [&](const Vector3& v) { return (v - centre).sqrMagnitude() < 0.5f ? -20.0f : 0.0f; });
        collider->SetSharedMesh(mesh.get());
        EXPECT_EQ(collider->backing(), c.backing);
        ExpectRaysMatch(*mesh, go->transform(), "after a deep bite");
    }

    // Where the surface was at the bite's centre nothing is touched any more; at its new depth it is.
    const Vector3 oldSurface = go->transform().TransformPoint(centre);
    const Vector3 inward = go->transform().TransformDirection(c.radial ? -centre.normalized() : -c.normal).normalized();
    // A point counts as touching when a sphere of radius 0.05 around it overlaps this collider.
    const auto touching = [&](const Vector3& p) {
        const auto found = Physics::OverlapSphere(p, 0.05f);
        return std::find(found.begin(), found.end(), collider) != found.end();
    };
    RaycastHit hit;
    // The ray starts 10 units outside the old surface and finds where the surface is now.
    ASSERT_TRUE(Physics::Raycast(oldSurface - inward * 10.0f, inward, hit, 100.0f));
    EXPECT_TRUE(touching(hit.point));
    // Stepping back 0.2 is more than the query's radius of 0.05, so this point must be free.
    EXPECT_FALSE(touching(hit.point - inward * 0.2f));
    EXPECT_FALSE(touching(oldSurface)) << "the old surface is gone";
}

const auto kIdentity = [](Transform&) {};

// Under Automatic, a grid whose quads are all split the same way is expected to become a height
// field, whatever its facing, placement or vertex order; mixed diagonals and the closed sphere
// give a triangle tree, as do Refit and Rebuild even for a plain grid. The initialisers follow the
// order of the fields in SurfaceCase. The names become part of the test names, so they must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Meshes, MeshSurfaceTest,
    ::testing::Values(SurfaceCase{"GridFacingUp",
                                  [] { return MeshBuilders::Plane(6, 6, 24, 24); },
                                  {0, 1, 0},
                                  kIdentity,
                                  MeshColliderRefresh::Automatic,
                                  MeshColliderBacking::HeightField},
                      SurfaceCase{"GridFacingTheCameraPlacedAndScaled",
                                  [] { return MeshBuilders::Plane(6, 5, 20, 16, MeshBuilders::Facing::Back); },
                                  {0, 0, -1},
                                  [](Transform& tr) {
                                      // Position, rotation and uneven scale together show whether
                                      // hits come out right in world space and not just in the
                                      // mesh's own.
                                      tr.SetPosition({3, -20, 1});
                                      tr.SetEulerAngles({10, 30, 5});
                                      tr.SetLocalScale({1.5f, 0.75f, 2.0f});
                                  },
                                  MeshColliderRefresh::Automatic,
                                  MeshColliderBacking::HeightField},
                      SurfaceCase{"GridFacingRight",
                                  [] { return MeshBuilders::Plane(5, 6, 16, 20, MeshBuilders::Facing::Right); },
                                  {1, 0, 0},
                                  [](Transform& tr) {
                                      tr.SetEulerAngles({0, 0, 90});
                                  },
                                  MeshColliderRefresh::Automatic,
                                  MeshColliderBacking::HeightField},
                      SurfaceCase{"ShuffledVertices",
                                  [] { return Shuffled(MeshBuilders::Plane(6, 6, 12, 12)); },
                                  {0, 1, 0},
                                  kIdentity,
                                  MeshColliderRefresh::Automatic,
                                  MeshColliderBacking::HeightField},
                      SurfaceCase{"OtherDiagonal",
                                  [] { return Resplit(12, false); },
                                  {0, 1, 0},
                                  kIdentity,
                                  MeshColliderRefresh::Automatic,
                                  MeshColliderBacking::HeightField},
                      SurfaceCase{"MixedDiagonals",
                                  [] { return Resplit(12, true); },
                                  {0, 1, 0},
                                  kIdentity,
                                  MeshColliderRefresh::Automatic,
                                  MeshColliderBacking::TriangleTree},
                      SurfaceCase{"GridRefitted",
                                  [] { return MeshBuilders::Plane(6, 6, 24, 24); },
                                  {0, 1, 0},
                                  [](Transform& tr) {
                                      tr.SetLocalScale({2, 1, 0.5f});
                                  },
                                  MeshColliderRefresh::Refit,
                                  MeshColliderBacking::TriangleTree},
                      SurfaceCase{"GridRebuilt",
                                  [] { return MeshBuilders::Plane(6, 6, 24, 24); },
                                  {0, 1, 0},
                                  kIdentity,
                                  MeshColliderRefresh::Rebuild,
                                  MeshColliderBacking::TriangleTree},
                      SurfaceCase{"Sphere",
                                  [] { return MeshBuilders::Sphere(2.0f, 32); },
                                  {},
                                  kIdentity,
                                  MeshColliderRefresh::Automatic,
                                  MeshColliderBacking::TriangleTree,
                                  true}),
    [](const auto& tpi) { return std::string(tpi.param.name); });

TEST_F(PhysicsTest, GridMovedWithinItsPlaneFallsBackToATree) {
    auto mesh = MeshBuilders::Plane(4, 4, 8, 8);
    GameObject* go = GameObject::Create("Terrain");
    auto* collider = go->AddComponent<MeshCollider>();
    collider->SetSharedMesh(mesh.get());
    ASSERT_EQ(collider->backing(), MeshColliderBacking::HeightField);
    std::vector<Vector3> vertices = mesh->vertices();
    // Vertex 40 is the middle of 9 by 9, since 4 * 9 + 4 = 40. A height field stores heights over
    // a regular lattice, so it can take the new y but not the shift in x.
    vertices[40].x += 0.2f; // no longer on its lattice point
    vertices[40].y = 1.0f;
    mesh->SetVertices(vertices);
    collider->SetSharedMesh(mesh.get());
    EXPECT_EQ(collider->backing(), MeshColliderBacking::TriangleTree);
    RaycastHit hit;
    const Vector3 top = go->transform().TransformPoint(vertices[40]);
    ASSERT_TRUE(Physics::Raycast(top + Vector3(0, 5, 0), Vector3::down(), hit));
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-3f);
}

TEST_F(PhysicsTest, MeshColliderTakesTheFilterMeshAndCanBeCleared) {
    GameObject* go = GameObject::Create("Terrain");
    go->AddComponent<MeshFilter>()->SetSharedMesh(MeshBuilders::Plane(4, 4, 4, 4));
    auto* collider = go->AddComponent<MeshCollider>();
    // The collider was given no mesh of its own, so a hit here shows that it took the one from the
    // filter.
    EXPECT_TRUE(Physics::Raycast({0, 3, 0}, Vector3::down()));
    EXPECT_EQ(collider->backing(), MeshColliderBacking::HeightField);
    // Null clears the shape even though the filter still holds its mesh: the collider does not go
    // back to that one.
    collider->SetSharedMesh(nullptr);
    EXPECT_FALSE(Physics::Raycast({0, 3, 0}, Vector3::down()));
    EXPECT_EQ(collider->backing(), MeshColliderBacking::None);
    // A different topology: a sphere.
    auto sphere = MeshBuilders::Sphere(1.0f, 16);
    collider->SetSharedMesh(sphere.get());
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 3, 0}, Vector3::down(), hit));
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-3f);
    EXPECT_EQ(collider->backing(), MeshColliderBacking::TriangleTree);
}

TEST_F(PhysicsTest, RestingBodyFallsIntoADugHole) {
    auto mesh = MeshBuilders::Plane(8, 8, 32, 32);
    GameObject* ground = GameObject::Create("Ground");
    auto* collider = ground->AddComponent<MeshCollider>();
    collider->SetSharedMesh(mesh.get());
    GameObject* piece = GameObject::Create("Piece");
    piece->transform().SetPosition({0, 0.2f, 0});
    piece->AddComponent<SphereCollider>()->SetRadius(0.2f);
    auto* body = piece->AddComponent<Rigidbody>();
    // The sphere starts just touching the ground and has to fall asleep, so that the second half
    // also shows that a sleeping body wakes.
    Step(150);
    ASSERT_TRUE(body->IsSleeping());
    EXPECT_NEAR(piece->transform().position().y, 0.2f, 0.02f);
    std::vector<Vector3> vertices = mesh->vertices();
    // Vertices within about 1.41 of the middle drop by 1, which gives a floor wide enough for the
    // sphere; its centre should then rest at -1 + 0.2 = -0.8.
    for (Vector3& v : vertices)
        if (v.sqrMagnitude() < 2.0f)
            v.y -= 1.0f;
    mesh->SetVertices(vertices);
    // The body itself is not touched: handing over the changed mesh must be enough to make it
    // fall.
    collider->SetSharedMesh(mesh.get());
    Step(100);
    EXPECT_NEAR(piece->transform().position().y, -0.8f, 0.05f);
}

TEST_F(PhysicsTest, MeshColliderClosestPointAndBounds) {
    GameObject* go = GameObject::Create("Terrain");
    go->transform().SetPosition({0, 1, 0});
    auto mesh = MeshBuilders::Plane(4, 2, 4, 2);
    auto* collider = go->AddComponent<MeshCollider>();
    collider->SetSharedMesh(mesh.get());
    const Vector3 above = collider->ClosestPoint({0.5f, 3, 0.25f});
    EXPECT_NEAR(above.x, 0.5f, 1e-5f);
    EXPECT_NEAR(above.y, 1.0f, 1e-5f);
    EXPECT_NEAR(above.z, 0.25f, 1e-5f);
    // The plane is 4 wide and centred on x 0, so a point past its edge is brought back to x 2.
    const Vector3 beyond = collider->ClosestPoint({5, 1, 0});
    EXPECT_NEAR(beyond.x, 2.0f, 1e-5f);
    const Bounds b = collider->bounds();
    EXPECT_NEAR(b.center.y, 1.0f, 1e-5f);
    // Extents are half sizes, so a plane of 4 by 2 gives 2 and 1.
    EXPECT_NEAR(b.extents.x, 2.0f, 1e-5f);
    EXPECT_NEAR(b.extents.z, 1.0f, 1e-5f);
}

} // namespace
