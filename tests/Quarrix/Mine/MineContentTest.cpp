// The mine's authored content: chunk, pickup, bomb and particle templates, the level template, the three levels'
// mine data and their pickup layouts, loaded from content/ and checked for what the game relies on.
#include "Quarrix/Mine/MineTestSupport.h"

#include "Project/Quarrix/Core/GameManager.h"
#include "Project/Quarrix/Core/PrefabContainer.h"
#include "Project/Quarrix/Mine/Bombs/Bomb.h"
#include "Project/Quarrix/Mine/Generation/CurrencySpawnData.h"
#include "Project/Quarrix/Mine/Generation/MineData.h"
#include "Project/Quarrix/Mine/Generation/MineGenerator.h"
#include "Project/Quarrix/Mine/Level.h"
#include "Project/Quarrix/Mine/LevelContainer.h"
#include "Project/Quarrix/Mine/LevelData.h"
#include "Project/Quarrix/Mine/Pickups/CollectibleCurrency.h"
#include "Project/Quarrix/Mine/Terrain/DeformPlane.h"
#include "Project/Quarrix/Mine/Terrain/TerrainChunk.h"

#include "engine/content/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/MeshRenderer.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Project::Quarrix;
using engine::AssetDatabase;
using engine::GameObject;
using engine::Vector3;

const char* const kCurrencies[] = {"Coin", "Silver", "Gold", "Diamond", "Ruby", "Oil"};

class MineContentTest : public engine::testing::EngineTest {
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
    // The game's template container: it must list the mine's templates.
    static PrefabContainer* Prefabs() { return AssetDatabase::Load<PrefabContainer>("settings/PrefabContainer"); }
};

TEST_F(MineContentTest, ChunkTemplatesAreDiggableGridsFacingTheCamera) {
    for (const char* id :
         {"templates/mine/TerrainChunk", "templates/mine/TerrainChunkTop", "templates/mine/TerrainChunkEdge"}) {
        SCOPED_TRACE(id);
        const auto* root = AssetDatabase::Load<GameObject>(id);
        ASSERT_NE(root, nullptr);
        EXPECT_NE(root->GetComponent<TerrainChunk>(), nullptr);
        EXPECT_NE(root->GetComponent<DeformPlane>(), nullptr);
        EXPECT_NE(root->GetComponent<engine::MeshCollider>(), nullptr);
        EXPECT_NE(root->GetComponent<engine::MeshRenderer>()->sharedMaterial(), nullptr);
        const engine::Mesh* mesh = root->GetComponent<engine::MeshFilter>()->sharedMesh();
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->vertexCount(), 33 * 33);
        EXPECT_FLOAT_EQ(mesh->bounds().size().x, 10.0f);
        EXPECT_FLOAT_EQ(mesh->bounds().size().z, 10.0f);
        // Local +y (the side a bite pushes away from) faces the camera, which looks along +z.
        EXPECT_LT(Vector3::Distance(root->transform().up(), Vector3(0, 0, -1)), 1e-5f);
    }
}

TEST_F(MineContentTest, EveryCurrencyHasAPickupWithItsBurst) {
    for (int i = 0; i < 6; ++i) {
        const std::string name = kCurrencies[i];
        SCOPED_TRACE(name);
        const auto* root = AssetDatabase::Load<GameObject>("templates/mine/pickups/" + name);
        auto* pickup = root->GetComponent<CollectibleCurrency>();
        ASSERT_NE(pickup, nullptr);
        EXPECT_EQ(pickup->CurrencyType(), static_cast<CurrencyType>(i));
        EXPECT_EQ(pickup->Amount, 1);
        const auto* collider = root->GetComponent<engine::Collider>();
        ASSERT_NE(collider, nullptr);
        EXPECT_TRUE(collider->isTrigger());
        const auto* burst = AssetDatabase::Load<engine::ParticleSystem>("templates/mine/particles/Collect" + name);
        ASSERT_NE(burst, nullptr);
        EXPECT_FALSE(burst->main().looping);
        EXPECT_FALSE(burst->main().playOnAwake);
    }
}

TEST_F(MineContentTest, BombAndItsParticlesArePooledOneShots) {
    const auto* bomb = AssetDatabase::Load<GameObject>("templates/mine/Bomb");
    ASSERT_NE(bomb->GetComponent<Bomb>(), nullptr);
    EXPECT_TRUE(bomb->GetComponent<engine::Collider>()->isTrigger());
    for (const char* id : {"templates/mine/particles/BombExplosion", "templates/mine/particles/BombMuzzleFlash"}) {
        const auto* particle = AssetDatabase::Load<engine::ParticleSystem>(id);
        ASSERT_NE(particle, nullptr) << id;
        EXPECT_FALSE(particle->main().looping) << id;
        EXPECT_FALSE(particle->main().playOnAwake) << id;
        EXPECT_GT(particle->main().duration, 0.0f) << id;
    }
}

TEST_F(MineContentTest, LevelsCanBeGeneratedAndReachBelowTheirLength) {
    PrefabContainer* prefabs = Prefabs();
    ASSERT_NE(prefabs, nullptr);
    const auto* levelTemplate = AssetDatabase::Load<GameObject>("levels/Level");
    ASSERT_NE(levelTemplate->GetComponent<Level>(), nullptr);
    const auto* generator = levelTemplate->GetComponent<MineGenerator>();
    ASSERT_NE(generator, nullptr);
    ASSERT_TRUE(generator->Parent);
    EXPECT_EQ(generator->Parent->gameObject().name(), "Terrain");

    float previousLength = 0.0f;
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        auto* data = AssetDatabase::Load<LevelData>("levels/Level" + std::to_string(level) + "Data");
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->Level.get(), levelTemplate->GetComponent<Level>());
        EXPECT_GT(data->Length, previousLength);
        previousLength = data->Length;
        const MineData& mine = data->MineData;
        EXPECT_EQ(mine.Check(*prefabs), "");
        EXPECT_NE(mine.TerrainTexture.get(), nullptr);
        // Some rows lie deeper than the length, so a run can succeed; the grid is centred on x = 0.
        const float bottom = -static_cast<float>(mine.ChunkSize * mine.TerrainSize.y) + mine.ChunkSize * 0.5f;
        EXPECT_LT(bottom, -data->Length - 2.0f);
        const float halfWidth = static_cast<float>(mine.ChunkSize * mine.TerrainSize.x) * 0.5f;
        EXPECT_EQ(mine.CurrencyDatas.size(), 2u);
        for (const auto& layoutRef : mine.CurrencyDatas) {
            const CurrencySpawnData* layout = layoutRef.get();
            ASSERT_NE(layout, nullptr);
            EXPECT_GE(layout->GetCurrencyCount(), 20);
            for (const auto& element : layout->CurrencyData.Dictionary) {
                const Vector3 p = element.Key;
                EXPECT_LT(std::abs(p.x), halfWidth - 0.5f) << layout->id();
                EXPECT_LT(p.y, 0.0f) << layout->id();
                EXPECT_GT(p.y, bottom + 0.5f) << layout->id();
                // In front of the surface, clear of it: a trigger touching a chunk's collider costs contact tests at
                // every physics step, and the pickups only need to meet the drill's detector.
                const auto* pickup =
                    prefabs->CollectibleCurrencies.GetValue(element.Val)->GetComponent<engine::SphereCollider>();
                ASSERT_NE(pickup, nullptr);
                EXPECT_LT(p.z + pickup->radius() * layout->ScaleFactor, -0.05f) << layout->id();
            }
        }
    }
}

// Level 1 built from content, then a strike right on a border: both chunks take the same hole.
TEST_F(MineContentTest, HolesRunAcrossChunkBorders) {
    PrefabContainer* prefabs = Prefabs();
    ASSERT_NE(prefabs, nullptr);
    auto* data = AssetDatabase::Load<LevelData>("levels/Level1Data");
    auto levels = std::make_shared<LevelContainer>();
    levels->SetLevels({data, AssetDatabase::Load<LevelData>("levels/Level2Data"),
                       AssetDatabase::Load<LevelData>("levels/Level3Data")});
    GameObject* level = GameObject::Create("Level");
    auto* generator = level->AddComponent<MineGenerator>();
    auto task = generator->Generate(data->MineData, *prefabs, *levels);
    ASSERT_TRUE(FramesUntil([&] { return task.IsCompleted(); }, 200));
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    Frames(10);
    const auto chunks = level->GetComponentsInChildren<TerrainChunk>();
    ASSERT_EQ(chunks.size(), 124u);

    // Columns 0 and 1 of row 1 meet at x = 0; the strike sits 0.3 inside column 0, near their border.
    TerrainChunk* left = chunks[2];
    TerrainChunk* right = chunks[3];
    ASSERT_EQ(left->Coordinate, Novu::Coordinate(0, 1));
    const Vector3 strike(-0.3f, -10.0f, 0.0f);
    left->GetComponent<DeformPlane>()->DeformWithNeighbours(strike, 1.0f, 0.5f);
    // A dug chunk is still a displaced grid: its collider keeps reading heights in place, with no tree to refit.
    EXPECT_EQ(left->GetComponent<engine::MeshCollider>()->backing(), engine::MeshColliderBacking::HeightField);
    EXPECT_EQ(right->GetComponent<engine::MeshCollider>()->backing(), engine::MeshColliderBacking::HeightField);

    auto worldVertices = [](TerrainChunk* chunk) {
        std::vector<Vector3> out;
        for (const Vector3& v : chunk->GetComponent<engine::MeshFilter>()->sharedMesh()->vertices())
            out.push_back(chunk->transform().TransformPoint(v));
        return out;
    };
    const auto a = worldVertices(left);
    const auto b = worldVertices(right);
    int shared = 0;
    float deepest = 0.0f;
    for (const Vector3& va : a)
        for (const Vector3& vb : b)
            if (std::abs(va.x - vb.x) < 1e-4f && std::abs(va.y - vb.y) < 1e-4f) {
                ++shared;
                EXPECT_NEAR(va.z, vb.z, 1e-5f) << va.x << ", " << va.y;
                deepest = std::max(deepest, va.z);
            }
    EXPECT_EQ(shared, 33);
    // The hole pushes the border in, away from the camera.
    EXPECT_GT(deepest, 0.2f);
    // The row below is out of reach of the square (and of the ball): untouched.
    for (const Vector3& v : worldVertices(chunks[5]))
        EXPECT_NEAR(v.z, 0.0f, 1e-5f);
}

} // namespace
