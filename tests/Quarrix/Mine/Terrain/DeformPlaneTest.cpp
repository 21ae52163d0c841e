#include "EngineTest.h"

#include "Project/Quarrix/Mine/Terrain/DeformPlane.h"
#include "Project/Quarrix/Mine/Terrain/TerrainChunk.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/mesh/MeshBuilders.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace engine;
using Project::Quarrix::DeformPlane;
using Project::Quarrix::TerrainChunk;

// A 4 x 4 plane of unit quads in the local x-z plane: vertices on whole coordinates from -2 to 2, y = 0.
struct Chunk {
    GameObject* go = nullptr;
    DeformPlane* plane = nullptr;
    TerrainChunk* chunk = nullptr;
    MeshFilter* filter = nullptr;
    MeshCollider* collider = nullptr;
};

Chunk MakeChunk(const std::string& name, std::shared_ptr<Mesh> shared, const Vector3& position = {},
                float edgeLength = 4.0f) {
    Chunk c;
    c.go = GameObject::Create(name);
    c.go->transform().SetPosition(position);
    c.filter = c.go->AddComponent<MeshFilter>();
    c.filter->SetSharedMesh(std::move(shared));
    c.collider = c.go->AddComponent<MeshCollider>();
    c.chunk = c.go->AddComponent<TerrainChunk>();
    c.chunk->EdgeLength = edgeLength;
    c.plane = c.go->AddComponent<DeformPlane>();
    return c;
}

std::shared_ptr<Mesh> UnitGrid() {
    return MeshBuilders::Plane(4, 4, 4, 4);
}

// The y of the vertex at local (x, z) of a whole-coordinate grid.
float HeightAt(const Mesh& mesh, float x, float z) {
    for (const Vector3& v : mesh.vertices())
        if (v.x == x && v.z == z)
            return v.y;
    ADD_FAILURE() << "no vertex at " << x << ", " << z;
    return 0.0f;
}

class DeformPlaneTest : public engine::testing::EngineTest {};

struct DeformCase {
    const char* name;
    float radius; // compared with squared distances
    float power;
    Vector3 strike; // local point, the chunk sits at the origin unrotated
    float vertexX, vertexZ;
    float expectedY;
};

class DeformTableTest : public DeformPlaneTest, public ::testing::WithParamInterface<DeformCase> {};

TEST_P(DeformTableTest, MovesTheVertexByTheSquaredDistanceFalloff) {
    const DeformCase& c = GetParam();
    Chunk chunk = MakeChunk("Chunk", UnitGrid());
    chunk.plane->DeformThisPlane(c.strike, c.radius, c.power);
    EXPECT_FLOAT_EQ(HeightAt(*chunk.filter->sharedMesh(), c.vertexX, c.vertexZ), c.expectedY);
}

INSTANTIATE_TEST_SUITE_P(Deformation, DeformTableTest,
                         ::testing::Values(DeformCase{"CentreMovesByThePower", 4, 1, {0, 0, 0}, 0, 0, -1.0f},
                                           DeformCase{"DistanceOneMovesThreeQuarters", 4, 1, {0, 0, 0}, 1, 0, -0.75f},
                                           DeformCase{"DiagonalAtSquaredTwoMovesHalf", 4, 1, {0, 0, 0}, 1, 1, -0.5f},
                                           DeformCase{"DistanceTwoIsOnTheEdgeAndStays", 4, 1, {0, 0, 0}, 2, 0, 0.0f},
                                           DeformCase{"SquaredDistanceEqualToRadiusStays", 1, 3, {0, 0, 0}, 1, 0, 0.0f},
                                           DeformCase{"RadiusIsNotTheDistance", 2, 1, {0, 0, 0}, 1, 1, 0.0f},
                                           DeformCase{"PowerScalesTheDepth", 4, 2.5f, {0, 0, 0}, 1, 0, -1.875f},
                                           DeformCase{"StrikeAboveThePlaneCountsHeight", 4, 1, {0, 1, 0}, 0, 0, -0.75f},
                                           DeformCase{"ZeroRadiusMovesNothing", 0, 1, {0, 0, 0}, 0, 0, 0.0f},
                                           DeformCase{"NegativeRadiusMovesNothing", -4, 1, {0, 0, 0}, 0, 0, 0.0f}),
                         [](const auto& tpi) { return std::string(tpi.param.name); });

TEST_F(DeformPlaneTest, StrikesAddUpAndLeaveTheTemplateMeshAlone) {
    auto shared = UnitGrid();
    Chunk a = MakeChunk("A", shared);
    Chunk b = MakeChunk("B", shared, {10, 0, 0});
    Frames(1);
    a.plane->DeformThisPlane({0, 0, 0}, 4, 1);
    a.plane->DeformThisPlane({0, 0, 0}, 4, 1);
    // The second strike measures from where the first left the vertices: the centre is 1 below it now.
    EXPECT_FLOAT_EQ(HeightAt(*a.filter->sharedMesh(), 0, 0), -1.0f - 0.75f);
    EXPECT_FLOAT_EQ(HeightAt(*a.filter->sharedMesh(), 1, 0), -0.75f - (1.0f - (1.0f + 0.75f * 0.75f) / 4.0f));
    EXPECT_FLOAT_EQ(HeightAt(*shared, 0, 0), 0.0f);
    EXPECT_FLOAT_EQ(HeightAt(*b.filter->sharedMesh(), 0, 0), 0.0f);
    EXPECT_NE(a.filter->sharedMesh(), b.filter->sharedMesh());
}

TEST_F(DeformPlaneTest, StrikeBeforeTheFirstFrameWorks) {
    Chunk a = MakeChunk("A", UnitGrid());
    // No frame has run: the plane has not started, yet a bomb may already fly into it.
    a.plane->DeformWithNeighbours({0, 0, 0}, 4, 1);
    EXPECT_TRUE(a.plane->Neighbours().empty());
    EXPECT_FLOAT_EQ(HeightAt(*a.filter->sharedMesh(), 0, 0), -1.0f);
    Frames(1);
    a.plane->DeformThisPlane({0, -1, 0}, 4, 1);
    EXPECT_FLOAT_EQ(HeightAt(*a.filter->sharedMesh(), 0, 0), -2.0f);
}

TEST_F(DeformPlaneTest, ZeroRadiusStillUploadsTheMesh) {
    Chunk a = MakeChunk("A", UnitGrid());
    Frames(1);
    Mesh* mesh = a.filter->sharedMesh();
    const auto before = mesh->changeCount();
    a.plane->DeformThisPlane({0, 0, 0}, 0, 1);
    EXPECT_GT(mesh->changeCount(), before);
    EXPECT_EQ(a.collider->sharedMesh(), mesh);
}

TEST_F(DeformPlaneTest, DistancesAreMeasuredInTheChunksLocalUnits) {
    // Turned so that local +y faces the camera (world -z) and scaled by 2: a world offset of 2 along x is local 1.
    Chunk a = MakeChunk("A", UnitGrid(), {5, -3, 0});
    a.go->transform().SetEulerAngles({-90, 0, 0});
    a.go->transform().SetLocalScale({2, 2, 2});
    a.plane->DeformThisPlane({7, -3, 0}, 4, 1);
    EXPECT_FLOAT_EQ(HeightAt(*a.filter->sharedMesh(), 1, 0), -1.0f);
    EXPECT_FLOAT_EQ(HeightAt(*a.filter->sharedMesh(), 0, 0), -0.75f);
    // The hole goes away from the camera: the surface point at the strike moved towards +z.
    const Vector3 bottom = a.go->transform().TransformPoint({1, HeightAt(*a.filter->sharedMesh(), 1, 0), 0});
    EXPECT_NEAR(bottom.z, 2.0f, 1e-5f);
}

TEST_F(DeformPlaneTest, ColliderMeetsTheNewSurface) {
    Chunk a = MakeChunk("A", MeshBuilders::Plane(8, 8, 16, 16));
    Frames(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
    a.plane->DeformThisPlane({0, 0, 0}, 4, 1);
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, -1.0f, 1e-4f);
}

TEST_F(DeformPlaneTest, ChunkWithoutMeshFilterLogsAndIgnoresStrikes) {
    GameObject* go = GameObject::Create("Bare");
    auto* plane = go->AddComponent<DeformPlane>();
    plane->DeformThisPlane({0, 0, 0}, 4, 1);
    plane->DeformThisPlane({0, 0, 0}, 4, 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "DeformPlane: Bare has no mesh filter"), 1u);
}

// Three chunks in a row, 4 units apart, squares of side 5: a strike near a border reaches the neighbour across it.
class NeighbourTest : public DeformPlaneTest {
protected:
    void SetUp() override {
        DeformPlaneTest::SetUp();
        for (int i = 0; i < 3; ++i) {
            // Turned to face the camera, as the mine lays them out: local x-z is world x-y.
            row[i] = MakeChunk("C" + std::to_string(i), UnitGrid(), {4.0f * static_cast<float>(i), 0, 0}, 5.0f);
            row[i].go->transform().SetEulerAngles({-90, 0, 0});
            row[i].chunk->Coordinate = {i, 0};
        }
        row[0].chunk->Neighbours = {row[1].chunk};
        row[1].chunk->Neighbours = {row[0].chunk, row[2].chunk};
        row[2].chunk->Neighbours = {row[1].chunk};
    }
    Chunk row[3];
};

TEST_F(NeighbourTest, GatheringAddsOnePlanePerFrame) {
    row[1].plane->GetNeighbours().Forget();
    EXPECT_EQ(row[1].plane->TerrainChunk.get(), row[1].chunk);
    ASSERT_EQ(row[1].plane->Neighbours().size(), 1u);
    EXPECT_EQ(row[1].plane->Neighbours()[0].get(), row[0].plane);
    Frames(1);
    ASSERT_EQ(row[1].plane->Neighbours().size(), 2u);
    EXPECT_EQ(row[1].plane->Neighbours()[1].get(), row[2].plane);
    Frames(3);
    EXPECT_EQ(row[1].plane->Neighbours().size(), 2u);
}

TEST_F(NeighbourTest, StrikeReachesOnlyNeighboursWhoseSquareHoldsThePoint) {
    for (auto& c : row)
        c.plane->GetNeighbours().Forget();
    Frames(2);
    // x = 5.5 lies in C1's square (1.5..6.5) and C2's (5.5..10.5 by its border), not in C0's (-2.5..2.5).
    // The ball (squared radius 16) reaches C0's nearest vertices too, so only the square test keeps C0 whole.
    row[1].plane->DeformWithNeighbours({5.5f, 0, 0}, 16, 1);
    // C1's local x of the point is 1.5; C2's is -2.5 (outside its vertices, but within reach of x = -2).
    EXPECT_FLOAT_EQ(HeightAt(*row[1].filter->sharedMesh(), 2, 0), -(1.0f - 0.25f / 16.0f));
    EXPECT_FLOAT_EQ(HeightAt(*row[2].filter->sharedMesh(), -2, 0), -(1.0f - 0.25f / 16.0f));
    for (const Vector3& v : row[0].filter->sharedMesh()->vertices())
        EXPECT_EQ(v.y, 0.0f);
}

TEST_F(NeighbourTest, GatheringStopsWhenThePlaneIsDestroyed) {
    auto task = row[1].plane->GetNeighbours();
    Object::Destroy(row[1].go);
    Frames(2);
    EXPECT_TRUE(task.IsCanceled());
}

TEST_F(NeighbourTest, PointInsideSquareCountsItsBorders) {
    struct Case {
        Vector2 point;
        bool inside;
    };
    // C1 is centred on (4, 0) with side 5.
    const Case cases[] = {{{4, 0}, true},       {{6.5f, 0}, true},   {{1.5f, 2.5f}, true}, {{6.51f, 0}, false},
                          {{4, -2.51f}, false}, {{1.49f, 0}, false}, {{4, 2.5f}, true}};
    for (const Case& c : cases)
        EXPECT_EQ(row[1].chunk->IsPointInside(c.point), c.inside) << c.point.x << ", " << c.point.y;
}

} // namespace
