/*
 * Checks mesh building, editing and sharing. Parameterized tests build planes and closed shapes
 * and test their winding, size and normals. Others edit a mesh through its setters and check that
 * bad data throws and changes nothing, and that counters and bounds follow good data. Vertices and
 * triangle indices are checked against each other, so the order of the setters matters. The filter
 * tests cover ownership: sharedMesh() hands out the assigned mesh, while mesh() gives the object
 * its own copy.
 */
#include "EngineTest.h"

#include "engine/core/GameObject.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshBuilders.h"
#include "engine/mesh/MeshFilter.h"

#include <cmath>
#include <functional>
#include <stdexcept>

namespace {

using namespace engine;
using engine::testing::EngineTest;
using MeshBuilders::Facing;

struct FacingCase {
    Facing facing;
    Vector3 normal;
};

class PlaneNormalsTest : public ::testing::TestWithParam<FacingCase> {};

TEST_P(PlaneNormalsTest, FlatPlaneNormalsPointOutOfItsFace) {
    // 8 by 4 cells need 9 by 5 vertices, and each cell is split into two triangles, 64 in all.
    auto plane = MeshBuilders::Plane(4, 2, 8, 4, GetParam().facing);
    EXPECT_EQ(plane->vertexCount(), 9 * 5);
    EXPECT_EQ(plane->triangleCount(), 2 * 8 * 4);
    // Computing the normals anew from the triangles makes the test depend on their winding: a face
    // wound the wrong way gives the opposite normal.
    plane->RecalculateNormals();
    for (const Vector3& n : plane->normals())
        EXPECT_TRUE(Vector3::Approximately(n, GetParam().normal)) << n;
    EXPECT_NEAR(Vector3::Dot(plane->bounds().size(), GetParam().normal), 0.0f, 1e-6f) << "flat";
}

INSTANTIATE_TEST_SUITE_P(
    Facings, PlaneNormalsTest,
    ::testing::Values(FacingCase{Facing::Up, Vector3::up()}, FacingCase{Facing::Down, Vector3::down()},
                      FacingCase{Facing::Back, Vector3::back()}, FacingCase{Facing::Forward, Vector3::forward()},
                      FacingCase{Facing::Right, Vector3::right()}, FacingCase{Facing::Left, Vector3::left()}));

TEST(MeshTest, DentedPlaneNormalsTiltTowardTheDent) {
    auto plane = MeshBuilders::Plane(4, 4, 16, 16);
    std::vector<Vector3> vertices = plane->vertices();
    for (Vector3& v : vertices) {
        // The dent is a bowl of radius 1 and depth 0.5. Its height is -(1 - r * r) / 2, whose
        // slope is r, so at r = 0.5 the drop is 0.375 and the ideal normal leans inward by about
        // 0.45.
        const float d2 = v.x * v.x + v.z * v.z;
        if (d2 < 1.0f)
            v.y -= (1.0f - d2) * 0.5f;
    }
    plane->SetVertices(vertices);
    plane->RecalculateNormals();
    int checked = 0;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vector3& v = vertices[i];
        const Vector3& n = plane->normals()[i];
        EXPECT_NEAR(n.magnitude(), 1.0f, 1e-5f);
        EXPECT_GT(n.y, 0.0f);
        const float r = std::sqrt(v.x * v.x + v.z * v.z);
        // Leaves out the centre, where the lean vanishes and r would be a zero divisor, and the
        // rim, where normals mix the slope with flat triangles.
        if (r > 0.2f && r < 0.8f) {
            // On the slope the normal leans horizontally toward the dent's centre.
            const float towardCentre = -(n.x * v.x + n.z * v.z) / r;
            EXPECT_GT(towardCentre, 0.1f) << v << " " << n;
            ++checked;
        } else if (r > 1.3f) {
            // Cells are 0.25 wide, so a vertex this far out shares no triangle with a lowered one,
            // and its normal must stay straight up.
            EXPECT_TRUE(Vector3::Approximately(n, Vector3::up())) << v << " " << n;
        }
    }
    // Without this the test would pass even if no vertex fell on the slope.
    EXPECT_GT(checked, 10);
}

struct BuilderCase {
    const char* name;
    std::function<std::shared_ptr<Mesh>()> build;
    Vector3 size; // expected bounds size
};

class BuilderTest : public ::testing::TestWithParam<BuilderCase> {};

TEST_P(BuilderTest, ClosedShapeFacesOutwardWithMatchingNormals) {
    auto mesh = GetParam().build();
    const Vector3 size = mesh->bounds().size();
    EXPECT_NEAR(size.x, GetParam().size.x, 1e-3f);
    EXPECT_NEAR(size.y, GetParam().size.y, 1e-3f);
    EXPECT_NEAR(size.z, GetParam().size.z, 1e-3f);
    EXPECT_NEAR(mesh->bounds().center.magnitude(), 0.0f, 1e-4f);
    ASSERT_EQ(mesh->normals().size(), mesh->vertices().size());
    ASSERT_EQ(mesh->uv().size(), mesh->vertices().size());
    const auto& v = mesh->vertices();
    const auto& t = mesh->triangles();
    float area = 0.0f;
    for (std::size_t i = 0; i < t.size(); i += 3) {
        const Vector3& a = v[static_cast<std::size_t>(t[i])];
        const Vector3& b = v[static_cast<std::size_t>(t[i + 1])];
        const Vector3& c = v[static_cast<std::size_t>(t[i + 2])];
        // The cross product points to the side the winding faces, and its length is twice the
        // triangle's area.
        const Vector3 face = Vector3::Cross(b - a, c - a);
        area += face.magnitude() * 0.5f;
        const Vector3 centroid = (a + b + c) / 3.0f;
        // The shapes are convex and centred on the origin, so an outward face has a positive
        // product with its own centroid. A triangle with no area gives 0 and fails too.
        EXPECT_GT(Vector3::Dot(face, centroid), 0.0f) << "triangle " << i / 3 << " faces inward";
        // The supplied normals lean the same way as the face.
        for (int k = 0; k < 3; ++k)
            EXPECT_GT(Vector3::Dot(mesh->normals()[static_cast<std::size_t>(t[i + static_cast<std::size_t>(k)])],
                                   face.normalized()),
                      0.2f);
    }
    EXPECT_GT(area, 0.0f);
}

// The last argument turns each case's name into a part of the test name, so names must be unique
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Builders, BuilderTest,
    ::testing::Values(BuilderCase{"Box",
                                  [] {
                                      return MeshBuilders::Box({1, 2, 3});
                                  },
                                  {1, 2, 3}},
                      BuilderCase{"Sphere", [] { return MeshBuilders::Sphere(0.5f, 24); }, {1, 1, 1}},
                      BuilderCase{"CoarseSphere", [] { return MeshBuilders::Sphere(2.0f, 4); }, {4, 4, 4}},
                      BuilderCase{"Capsule", [] { return MeshBuilders::Capsule(0.5f, 3.0f, 16); }, {1, 3, 1}},
                      BuilderCase{"Cylinder", [] { return MeshBuilders::Cylinder(0.5f, 2.0f, 16); }, {1, 2, 1}},
                      BuilderCase{"Cone", [] { return MeshBuilders::Cone(1.0f, 2.0f, 12); }, {2, 2, 2}}),
    [](const auto& tpi) { return std::string(tpi.param.name); });

TEST(MeshTest, RejectsInconsistentChannelsAndCountsChanges) {
    auto mesh = Mesh::Create("Quad");
    const std::uint64_t start = mesh->changeCount();
    mesh->SetVertices(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}});
    mesh->SetTriangles(std::vector<int>{0, 2, 1, 1, 2, 3});
    const std::uint64_t topology = mesh->topologyCount();
    EXPECT_GT(mesh->changeCount(), start);

    // The message is checked as well as the exception type: it has to name the mesh and the bad
    // index. Index 4 is one past the last of the four vertices.
    try {
        mesh->SetTriangles(std::vector<int>{0, 1, 4});
        FAIL() << "an index outside the vertices was accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("Quad"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("index 4"), std::string::npos);
    }
    EXPECT_THROW(mesh->SetTriangles(std::vector<int>{0, 1}), std::invalid_argument);
    EXPECT_THROW(mesh->SetVertices(std::vector<Vector3>{{0, 0, 0}}), std::invalid_argument)
        << "the triangles still use four vertices";
    EXPECT_THROW(mesh->SetNormals(std::vector<Vector3>{{0, 1, 0}}), std::invalid_argument);
    EXPECT_EQ(mesh->triangleCount(), 2) << "a rejected change leaves the mesh as it was";
    EXPECT_EQ(mesh->vertexCount(), 4);

    const std::uint64_t before = mesh->changeCount();
    std::vector<Vector3> moved = mesh->vertices();
    moved[3].y = 2.0f;
    mesh->SetVertices(moved);
    EXPECT_GT(mesh->changeCount(), before);
    EXPECT_EQ(mesh->topologyCount(), topology) << "moving vertices keeps the topology";
    EXPECT_NEAR(mesh->bounds().max().y, 2.0f, 1e-6f) << "bounds follow the vertices";
    mesh->RecalculateNormals();
    EXPECT_EQ(mesh->normals().size(), 4u);
    // The triangles still refer to vertices 0 to 3, so growing is accepted, but four normals no
    // longer match five vertices.
    mesh->SetVertices(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}, {2, 0, 2}});
    EXPECT_TRUE(mesh->normals().empty()) << "normals of the old vertex count are dropped";
    mesh->SetTriangles(std::vector<int>{0, 2, 4});
    EXPECT_NE(mesh->topologyCount(), topology);
}

TEST(MeshTest, ChannelsCanBeSetFromTheMeshsOwnArrays) {
    auto mesh = MeshBuilders::Plane(2, 1, 2, 1);
    const std::vector<Vector3> before = mesh->vertices();
    // The arguments refer to the mesh's own storage, so a setter that cleared its array before
    // copying would lose its input.
    mesh->SetVertices(mesh->vertices());
    mesh->SetTriangles(mesh->triangles());
    mesh->SetNormals(mesh->normals());
    EXPECT_EQ(mesh->vertices(), before);
    EXPECT_EQ(mesh->triangleCount(), 4);
    // Part of its own arrays: the first triangle, then the four vertices it can use.
    mesh->SetTriangles(std::span<const int>(mesh->triangles()).first(3));
    // Works only after the triangles have been cut down, because the dropped ones also used the
    // last two of the six vertices.
    mesh->SetVertices(std::span<const Vector3>(mesh->vertices()).subspan(0, 4));
    EXPECT_EQ(mesh->triangleCount(), 1);
    EXPECT_EQ(mesh->vertices(), std::vector<Vector3>(before.begin(), before.begin() + 4));
}

TEST(MeshTest, CloneIsIndependent) {
    auto original = MeshBuilders::Box();
    auto copy = original->Clone();
    std::vector<Vector3> vertices = copy->vertices();
    vertices[0] = {9, 9, 9};
    copy->SetVertices(vertices);
    EXPECT_NE(original->vertices()[0], copy->vertices()[0]);
    EXPECT_EQ(original->triangles(), copy->triangles());
}

class MeshFilterTest : public EngineTest {};

TEST_F(MeshFilterTest, PerObjectCopyLeavesTheSharedMeshUntouched) {
    auto shared = MeshBuilders::Plane(2, 2, 2, 2);
    shared->SetName("Chunk");
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    auto* fa = a->AddComponent<MeshFilter>();
    auto* fb = b->AddComponent<MeshFilter>();
    fa->SetSharedMesh(shared.get());
    fb->SetSharedMesh(shared);

    Mesh* own = fa->mesh();
    ASSERT_NE(own, shared.get());
    EXPECT_EQ(fa->mesh(), own) << "the copy is made once";
    EXPECT_EQ(fa->sharedMesh(), own) << "the copy becomes the object's mesh";
    EXPECT_EQ(own->name(), "Chunk Instance");
    std::vector<Vector3> vertices = own->vertices();
    vertices[4].y = -1.0f;
    own->SetVertices(vertices);
    EXPECT_EQ(shared->vertices()[4].y, 0.0f);
    // Has to come before fb->mesh(), which would replace the shared mesh in this filter with a
    // copy.
    EXPECT_EQ(fb->sharedMesh(), shared.get());
    EXPECT_NE(fb->mesh(), own);

    // Assigning another shared mesh and asking again copies that one.
    auto other = MeshBuilders::Box();
    fa->SetSharedMesh(other.get());
    Mesh* second = fa->mesh();
    EXPECT_NE(second, own);
    EXPECT_EQ(second->vertexCount(), other->vertexCount());
}

TEST_F(MeshFilterTest, EmptyFilterGivesAnEmptyMeshAndKeepsItsSharedMeshAlive) {
    GameObject* go = GameObject::Create("Empty");
    auto* filter = go->AddComponent<MeshFilter>();
    EXPECT_EQ(filter->sharedMesh(), nullptr);
    // A filter with nothing assigned makes an empty mesh on request instead of returning null.
    ASSERT_NE(filter->mesh(), nullptr);
    EXPECT_EQ(filter->mesh()->vertexCount(), 0);

    // A weak pointer watches the mesh without keeping it alive, so if the mesh survives the block,
    // the filter is what holds it.
    std::weak_ptr<Mesh> weak;
    {
        auto temporary = MeshBuilders::Sphere();
        weak = temporary;
        // Only a raw pointer is passed, so the filter has to get shared ownership from the mesh
        // itself.
        filter->SetSharedMesh(temporary.get());
    }
    EXPECT_FALSE(weak.expired()) << "the filter holds the mesh it shows";
    EXPECT_EQ(filter->sharedMesh(), weak.lock().get());
}

} // namespace
