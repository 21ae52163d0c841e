// The mine as the player meets it: deep enough that no full gauge digs through it, and one surface across its
// chunks (one material, shared normals along the borders of dug holes).
#include "Quarrix/Mine/MineTestSupport.h"

#include "Project/Quarrix/Core/GameSettings.h"
#include "Project/Quarrix/Core/PrefabContainer.h"
#include "Project/Quarrix/Mine/Generation/MineGenerator.h"
#include "Project/Quarrix/Mine/LevelContainer.h"
#include "Project/Quarrix/Mine/LevelData.h"
#include "Project/Quarrix/Mine/Terrain/DeformPlane.h"
#include "Project/Quarrix/Mine/Terrain/TerrainChunk.h"
#include "Project/Quarrix/Upgrades/PlayerSettings.h"

#include "engine/content/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace Project::Quarrix;
using engine::AssetDatabase;
using engine::GameObject;
using engine::Vector3;

class MineLookTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        quarrix_test::EnsureLiveGlobalToken();
        engine::PlayerPrefs::Open(":memory:");
        engine::PlayerPrefs::DeleteAll();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::PlayerPrefs::Close();
    }

    static LevelData& Level(int number) {
        auto* data = AssetDatabase::Load<LevelData>("levels/Level" + std::to_string(number) + "Data");
        if (!data)
            throw std::runtime_error("level " + std::to_string(number) + " did not load");
        return *data;
    }

    // Level 1 built from content the way a run builds it, its neighbours gathered.
    std::vector<TerrainChunk*> BuildLevelOne() {
        auto* prefabs = AssetDatabase::Load<PrefabContainer>("settings/PrefabContainer");
        auto levels = std::make_shared<LevelContainer>();
        levels->SetLevels({&Level(1), &Level(2), &Level(3)});
        m_Levels = levels;
        GameObject* level = GameObject::Create("Level");
        auto* generator = level->AddComponent<MineGenerator>();
        auto task = generator->Generate(Level(1).MineData, *prefabs, *levels);
        EXPECT_TRUE(FramesUntil([&] { return task.IsCompleted(); }, 400));
        Frames(10);
        return level->GetComponentsInChildren<TerrainChunk>();
    }

    std::shared_ptr<LevelContainer> m_Levels;
};

// A full gauge at the top of every upgrade list drives at most capacity / burn rate seconds at the top speed; the
// hops after bites add a little (they move the drill without burning), so the bound carries a tenth more. Every
// level's ground must reach below it, or the drill flies on through the sky under the mine.
TEST_F(MineLookTest, EveryLevelIsDeeperThanAFullGaugeAtTheTopUpgradesDigs) {
    auto& player = *AssetDatabase::Load<GameSettings>("settings/GameSettings")->Player;
    const auto& lists = player.UpgradeData.UpgradeDataContainer;
    for (const UpgradeType type : {UpgradeType::Fuel, UpgradeType::Engine})
        engine::PlayerPrefs::SetInt("T__" + std::to_string(static_cast<int>(type)), lists.MaxLevel(type));
    const float seconds =
        player.FuelCapacity() / player.UpgradeData.DefaultMachineSettings.FuelSettings.FuelConsumptionRate;
    const float reach = seconds * player.DrillSpeed() * 1.1f;
    ASSERT_GT(reach, 100.0f) << "the top upgrades were not read";

    // The mine parent lowers the level so the terrain's top meets the drill's start (Base.json, Mine/MineParent).
    constexpr float kMineParentY = -3.0f;
    for (int number = 1; number <= 3; ++number) {
        SCOPED_TRACE(number);
        const MineData& mine = Level(number).MineData;
        const float chunk = static_cast<float>(mine.ChunkSize);
        const auto* chunkMesh =
            mine.Chunks.GetObject(NovuDirecton::None)->GetComponent<engine::MeshFilter>()->sharedMesh();
        ASSERT_NE(chunkMesh, nullptr);
        // The chunk meshes tile the grid's pitch exactly: no gaps and no overlaps between rows.
        EXPECT_FLOAT_EQ(chunkMesh->bounds().size().x, chunk);
        EXPECT_FLOAT_EQ(chunkMesh->bounds().size().z, chunk);
        const float top = kMineParentY + chunk * 0.5f;
        const float bottom = kMineParentY - chunk * static_cast<float>(mine.TerrainSize.y - 1) - chunk * 0.5f;
        EXPECT_NEAR(top, 2.0f, 0.6f) << "the drill starts at 1.5, just above the ground";
        EXPECT_LT(bottom, -reach) << "a full gauge digs " << reach << " deep";
        // Bounded cost: the grid is built one chunk per frame while the screen waits black.
        EXPECT_LE(mine.TerrainSize.x * mine.TerrainSize.y, 130);
    }
}

TEST_F(MineLookTest, ChunkTemplatesLookTheSameSoTheirBordersDoNotShow) {
    const engine::Material* first = nullptr;
    for (const char* id :
         {"templates/mine/TerrainChunk", "templates/mine/TerrainChunkTop", "templates/mine/TerrainChunkEdge"}) {
        SCOPED_TRACE(id);
        const auto* material =
            AssetDatabase::Load<GameObject>(id)->GetComponent<engine::MeshRenderer>()->sharedMaterial();
        ASSERT_NE(material, nullptr);
        if (!first)
            first = material;
        EXPECT_EQ(material, first);
    }
}

// Strikes across a border between two columns and on a corner of four chunks: every world point that several
// chunks hold keeps one position and one normal, and the normals there do tilt with the hole (so sharing is real).
TEST_F(MineLookTest, DugBordersShadeAsOneSurface) {
    const auto chunks = BuildLevelOne();
    ASSERT_GE(chunks.size(), 6u);
    auto* plane = [&](int x, int y) {
        for (TerrainChunk* c : chunks)
            if (c->Coordinate == Novu::Coordinate(x, y))
                return c->GetComponent<DeformPlane>();
        throw std::runtime_error("no chunk at the coordinate");
    }(0, 1);
    const Vector3 row1 = plane->transform().position();
    // Along the border between columns 0 and 1, then on the corner they share with row 2.
    for (const Vector3& strike :
         {row1 + Vector3(-0.3f, 1.0f, 0), row1 + Vector3(0.4f, -2.0f, 0), row1 + Vector3(0.2f, -4.8f, 0)})
        plane->DeformWithNeighbours(strike, 2.35f, 0.6f);

    struct Seen {
        Vector3 position;
        Vector3 normal;
        std::string chunk;
    };
    std::map<std::tuple<long, long>, std::vector<Seen>> byPoint;
    for (TerrainChunk* chunk : chunks) {
        const engine::Mesh& mesh = *chunk->GetComponent<engine::MeshFilter>()->sharedMesh();
        ASSERT_EQ(mesh.normals().size(), mesh.vertices().size());
        for (std::size_t i = 0; i < mesh.vertices().size(); ++i) {
            const Vector3 world = chunk->transform().TransformPoint(mesh.vertices()[i]);
            const auto key = std::make_tuple(std::lround(world.x * 64.0f), std::lround(world.y * 64.0f));
            byPoint[key].push_back(
                Seen{world, chunk->transform().TransformDirection(mesh.normals()[i]), chunk->gameObject().name()});
        }
    }
    int shared = 0;
    int tilted = 0;
    int corners = 0;
    for (const auto& [key, seen] : byPoint) {
        if (seen.size() < 2)
            continue;
        ++shared;
        corners += seen.size() == 4 ? 1 : 0;
        for (std::size_t i = 1; i < seen.size(); ++i) {
            EXPECT_NEAR(seen[i].position.z, seen[0].position.z, 1e-5f);
            EXPECT_LT(Vector3::Distance(seen[i].normal, seen[0].normal), 1e-4f)
                << seen[0].chunk << " and " << seen[i].chunk << " at (" << seen[0].position.x << ", "
                << seen[0].position.y << ")";
        }
        if (Vector3::Distance(seen[0].normal, Vector3(0, 0, -1)) > 0.1f)
            ++tilted;
    }
    EXPECT_GT(shared, 100);
    EXPECT_GT(corners, 0);
    EXPECT_GT(tilted, 5) << "the strikes should have bent the surface along the borders";
}

// Of the deep grid only the chunks the camera sees are drawn, and the others come back as the camera goes down.
TEST_F(MineLookTest, OnlyTheChunksInViewAreDrawn) {
    GameObject* eye = GameObject::Create("Camera");
    eye->SetTag("MainCamera");
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetFieldOfView(60.0f);
    eye->transform().SetPosition({0.0f, -10.0f, -34.0f});
    const auto chunks = BuildLevelOne();
    Frames(1);
    const auto drawn = [&] {
        std::vector<int> rows;
        for (TerrainChunk* chunk : chunks)
            if (chunk->GetComponent<engine::MeshRenderer>()->enabled())
                rows.push_back(chunk->Coordinate.y);
        return rows;
    };
    auto rows = drawn();
    ASSERT_FALSE(rows.empty());
    EXPECT_LT(rows.size(), chunks.size() / 4);
    // The rows around the camera's height are drawn, row 0 (the top) among them; the bottom ones are not.
    EXPECT_NE(std::find(rows.begin(), rows.end(), 0), rows.end());
    EXPECT_EQ(std::find(rows.begin(), rows.end(), 40), rows.end());

    eye->transform().SetPosition({0.0f, -400.0f, -34.0f});
    Frames(1);
    rows = drawn();
    EXPECT_NE(std::find(rows.begin(), rows.end(), 40), rows.end());
    EXPECT_EQ(std::find(rows.begin(), rows.end(), 0), rows.end());
    // A box just outside the view, within the margin, still counts: the camera may come to it next frame.
    const engine::Bounds beside({0.0f, -400.0f + 30.0f, 0.0f}, {20.0f, 10.0f, 1.0f});
    EXPECT_FALSE(TerrainChunk::InView(*camera, beside, 0.0f));
    EXPECT_TRUE(TerrainChunk::InView(*camera, beside, 13.0f));
}

} // namespace
