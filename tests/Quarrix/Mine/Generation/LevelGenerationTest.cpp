// The level template from content, made through the container as the level factory makes it: its generator builds
// the mine and the level reports itself ready only when the terrain stands.
#include "Quarrix/Mine/MineTestSupport.h"

#include "Project/Quarrix/Core/GameManager.h"
#include "Project/Quarrix/Core/PrefabContainer.h"
#include "Project/Quarrix/Mine/Level.h"
#include "Project/Quarrix/Mine/LevelContainer.h"
#include "Project/Quarrix/Mine/LevelData.h"
#include "Project/Quarrix/Mine/Terrain/TerrainChunk.h"

#include "engine/content/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/prefs/PlayerPrefs.h"

#include <memory>
#include <string>

namespace {

using namespace Project::Quarrix;
using engine::AssetDatabase;
using engine::GameObject;

class LevelGenerationTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The token call comes before any level is made, because generation also ends when the
        // global token does.
        quarrix_test::EnsureLiveGlobalToken();
        // Opening and emptying the prefs here and closing them in TearDown keeps a saved value
        // from reaching the next test.
        engine::PlayerPrefs::Open(":memory:");
        engine::PlayerPrefs::DeleteAll();
        prefabs = AssetDatabase::Load<PrefabContainer>("settings/PrefabContainer");
        levels = std::make_shared<LevelContainer>();
        // The ids count from 1 and the list from 0, so list[0] holds Level1Data and list[1] holds
        // Level2Data.
        for (int i = 1; i <= 3; ++i)
            list.emplace_back(AssetDatabase::Load<LevelData>("levels/Level" + std::to_string(i) + "Data"));
        levels->SetLevels(list);
        // Both bindings must exist before MakeLevel asks the container for an instance.
        container.BindInstance(prefabs);
        container.BindInstance(levels);
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::PlayerPrefs::Close();
    }
    // Instantiates the level template named by the data, then passes that same data to the new
    // level, which starts the generation.
    Level* MakeLevel(LevelData& data) {
        auto* level = container.InstantiatePrefabForComponent<Level>(data.Level->gameObject());
        return level->InitializeLevel(data);
    }

    PrefabContainer* prefabs = nullptr;
    std::shared_ptr<LevelContainer> levels;
    std::vector<engine::Ref<LevelData>> list;
    engine::di::Container container;
};

TEST_F(LevelGenerationTest, LevelIsReadyOnceItsTerrainStands) {
    LevelData& data = *list[0];
    Level* level = MakeLevel(data);
    EXPECT_FALSE(Level::IsInitialized());
    EXPECT_FALSE(GameManager::TransitionValid());
    const int cells = data.MineData.TerrainSize.x * data.MineData.TerrainSize.y;
    // The first chunk is built inside MakeLevel and one more each frame, so a grid of 6 cells has
    // its last chunk after 5 frames. Even then the level is not ready; it gets up to five more
    // frames.
    Frames(cells - 1);
    EXPECT_FALSE(Level::IsInitialized());
    ASSERT_TRUE(FramesUntil([] { return Level::IsInitialized(); }, 5));
    EXPECT_TRUE(GameManager::TransitionValid());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Level Loaded!"));
    const auto* terrain = level->transform().Find("Terrain");
    ASSERT_NE(terrain, nullptr);
    EXPECT_EQ(terrain->childCount(), cells);
    EXPECT_EQ(level->GetComponentsInChildren<TerrainChunk>().size(), static_cast<std::size_t>(cells));
}

TEST_F(LevelGenerationTest, LevelWhoseMineCannotBeBuiltNeverReportsReady) {
    LevelData& data = *list[1];
    // The game's template container without its pickups: the layouts cannot be placed.
    prefabs->CollectibleCurrencies.Clear();
    MakeLevel(data);
    Frames(5);
    EXPECT_FALSE(Level::IsInitialized());
    // The two flags part here: a failed generation lets transitions go on although the level never
    // becomes ready.
    EXPECT_TRUE(GameManager::TransitionValid());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "cannot be generated"));
    // No chunk at all exists, so the refusal came before building and left nothing half made.
    EXPECT_TRUE(engine::World::Get().FindObjectsOfType<TerrainChunk>().empty());
}

} // namespace
