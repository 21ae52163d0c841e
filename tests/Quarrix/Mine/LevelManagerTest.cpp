#include "Quarrix/support/QuarrixTest.h"
#include "Quarrix/support/StandIns.h"

#include "Project/Quarrix/Core/GameManager.h"
#include "Project/Quarrix/Core/GameSignals.h"
#include "Project/Quarrix/Core/PrefabContainer.h"
#include "Project/Quarrix/Mine/Level.h"
#include "Project/Quarrix/Mine/LevelContainer.h"
#include "Project/Quarrix/Mine/LevelFactory.h"
#include "Project/Quarrix/Mine/LevelManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Texture2D.h"

#include <optional>
#include <string>

namespace Project::Quarrix {
namespace {

class LevelManagerTest : public Testing::QuarrixTest {
protected:
    void SetUp() override {
        QuarrixTest::SetUp();
        // These counters are static and outlive a test, so they are reset before each one.
        Testing::StandInGenerator::framesToBuild = 3;
        Testing::StandInGenerator::runs = 0;
        prefabs = std::make_shared<PrefabContainer>();
        levels = std::make_shared<LevelContainer>();
        // The name turns up in the error messages that the tests for a missing or empty list look
        // for.
        levels->SetName("Levels");
    }

    // A level list of `count` levels whose lengths grow by 50.
    void MakeLevels(int count) {
        std::vector<engine::Ref<LevelData>> list;
        for (int i = 0; i < count; ++i) {
            auto* root = engine::GameObject::Create("Level" + std::to_string(i), &engine::World::Get().templateScene());
            Level* level = root->AddComponent<Level>();
            root->AddComponent<Testing::StandInGenerator>();
            auto data = std::make_shared<LevelData>();
            data->SetName("LevelData" + std::to_string(i));
            data->Level = level;
            // Three levels get the lengths 50, 100 and 150.
            data->Length = 50.0f * static_cast<float>(i + 1);
            auto texture = engine::Texture2D::Create(1, 1);
            data->MineData.TerrainTexture = texture.get();
            // The data and the list are handed raw pointers, so m_Kept holds the shared pointers
            // that keep texture and data alive after this pass of the loop.
            m_Kept.push_back(texture);
            m_Kept.push_back(data);
            list.emplace_back(data.get());
        }
        levels->SetLevels(std::move(list));
    }

    // Builds the manager on first use, so a test can set up levels and the saved index beforehand.
    // All bindings come before ResolveRoots, and Initialize comes before the manager is handed
    // out; later calls return the same one.
    LevelManager& Manager() {
        if (!manager) {
            Di().BindInstance(prefabs);
            Di().BindInstance(levels);
            Di().BindInterfacesAndSelfTo<LevelManager>();
            Di().BindFactory<Level::Factory, LevelFactory>();
            Di().ResolveRoots();
            Di().Initialize();
            manager = Di().Resolve<LevelManager>();
        }
        return *manager;
    }

    std::string LoadedLevelName() {
        // Without a loaded level, or with one that has no data, the name is empty, so a comparison
        // fails cleanly without reading through null.
        Level* level = LevelManager::LevelInstance();
        return level && level->LevelData ? level->LevelData->name() : "";
    }

    std::shared_ptr<PrefabContainer> prefabs;
    std::shared_ptr<LevelContainer> levels;
    LevelManager* manager = nullptr;
};

struct IndexCase {
    const char* name;
    // No value means that nothing is saved before loading, which is different from a saved 0.
    std::optional<int> saved;
    const char* loaded;
    const char* warning;
    // No value means that loading must not have created the key.
    std::optional<int> savedAfter;
};

class LevelIndexTest : public LevelManagerTest, public ::testing::WithParamInterface<IndexCase> {};

// The two ends are treated differently. A saved 3 with three levels loads the last one and is
// written back as 2, while a saved -1 loads the first one and stays -1 in the prefs.
TEST_P(LevelIndexTest, TheSavedIndexPicksTheNearestValidLevel) {
    const IndexCase c = GetParam();
    MakeLevels(3);
    if (c.saved)
        LevelManager::SetLevelIndex(*c.saved);
    Manager().LoadLevel();
    EXPECT_EQ(LoadedLevelName(), c.loaded);
    if (*c.warning)
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.warning)) << c.warning;
    else
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
    if (c.savedAfter)
        EXPECT_EQ(engine::PlayerPrefs::GetInt("save_key", -99), *c.savedAfter);
    else
        EXPECT_FALSE(engine::PlayerPrefs::HasKey("save_key"));
}

INSTANTIATE_TEST_SUITE_P(Table, LevelIndexTest,
                         ::testing::Values(IndexCase{"NoSave", std::nullopt, "LevelData0", "", std::nullopt},
                                           IndexCase{"Last", 2, "LevelData2", "", 2},
                                           IndexCase{"PastTheEnd", 3, "LevelData2",
                                                     "Level index 3 is out of range \n Returning last level...", 2},
                                           IndexCase{"Negative", -1, "LevelData0",
                                                     "Level index -1 is out of range \n Returning first level...", -1}),
                         [](const ::testing::TestParamInfo<IndexCase>& test) { return std::string(test.param.name); });

TEST_F(LevelManagerTest, ASuccessfulRunAdvancesTheSavedIndexAndTheLastLevelIsPlayedAgain) {
    MakeLevels(3);
    LevelManager::SetLevelIndex(2);
    // Called for its effect alone: the manager has to exist and listen before the signal is
    // raised.
    Manager();
    GameSignals::LevelSuccessSignal.Invoke();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Level Success!"));
    // The index may step past the end, here from 2 to 3 with three levels; it is only brought back
    // to 2 by the next load.
    EXPECT_EQ(LevelManager::LevelIndex(), 3);
    Manager().LoadLevel();
    EXPECT_EQ(LoadedLevelName(), "LevelData2");
    EXPECT_EQ(LevelManager::LevelIndex(), 2);

    // After the late-dispose hook the manager no longer listens.
    Di().Dispose();
    // A manager that still listened would raise the index to 3 again.
    GameSignals::LevelSuccessSignal.Invoke();
    EXPECT_EQ(LevelManager::LevelIndex(), 2);
}

TEST_F(LevelManagerTest, TheReadyFlagWaitsForTheGenerationWhileTheStartSignalIsImmediate) {
    MakeLevels(1);
    Level* started = nullptr;
    GameSignals::LevelStartSignal.Add(
        engine::Delegate<void(Level&)>::Keyed(this, [&started](Level& level) { started = &level; }));
    Manager().LoadLevel();
    Level* level = LevelManager::LevelInstance();
    ASSERT_NE(level, nullptr);
    // The start signal has already fired inside LoadLevel, before a single frame of generation has
    // passed.
    EXPECT_EQ(started, level);
    EXPECT_EQ(level->PrefabContainer, prefabs.get());
    EXPECT_FALSE(Level::IsInitialized());
    EXPECT_EQ(Testing::StandInGenerator::runs, 1);
    Frames(2);
    EXPECT_FALSE(Level::IsInitialized());
    Frames(1);
    EXPECT_TRUE(Level::IsInitialized());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Level Loaded!"));

    Manager().RepositionLevel({0, -5, 3});
    EXPECT_EQ(level->transform().position(), engine::Vector3(0, -5, 3));
    // The reference turns false once its object is destroyed, so the test can check for that
    // without reading through the raw pointer.
    const engine::Ref<Level> kept(level);
    Manager().UnloadLevel();
    EXPECT_EQ(LevelManager::LevelInstance(), nullptr);
    // The instance is cleared within the call to UnloadLevel, while the object is checked one
    // frame later.
    Frames(1);
    EXPECT_FALSE(kept);
    EXPECT_FALSE(Level::IsInitialized());
}

TEST_F(LevelManagerTest, ALevelUnloadedDuringItsGenerationNeverReportsReady) {
    MakeLevels(1);
    Manager().LoadLevel();
    Frames(1);
    Manager().UnloadLevel();
    // Two of the three building frames were left at the unload, so five are more than a surviving
    // generation would need.
    Frames(5);
    EXPECT_FALSE(Level::IsInitialized());
    EXPECT_FALSE(log.Contains("Level Loaded!"));
}

TEST_F(LevelManagerTest, UnloadAndRepositionWithoutALevelDoNothing) {
    MakeLevels(1);
    Manager().UnloadLevel();
    Manager().RepositionLevel({1, 2, 3});
    EXPECT_EQ(LevelManager::LevelInstance(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(LevelManagerTest, AMissingOrEmptyLevelListCreatesNoLevel) {
    // No list has been set yet, which gives a different error from the empty list set below. This
    // state has to be tested first, before SetLevels replaces it.
    Manager().LoadLevel();
    EXPECT_EQ(LevelManager::LevelInstance(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "LevelContainer Levels is null"));
    levels->SetLevels({});
    Manager().LoadLevel();
    EXPECT_EQ(LevelManager::LevelInstance(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "LevelContainer Levels has no levels"));
    EXPECT_EQ(levels->GetLevelTexture(), nullptr);
}

TEST_F(LevelManagerTest, TexturesComeFromTheSavedLevelAndTheOneAfterIt) {
    MakeLevels(3);
    LevelManager::SetLevelIndex(1);
    // The lookups need only the container and the saved index, so no manager is built here.
    EXPECT_EQ(levels->GetLevelTexture(), levels->Levels[1]->MineData.TerrainTexture.get());
    EXPECT_EQ(levels->GetNextLevelTexture(), levels->Levels[2]->MineData.TerrainTexture.get());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);

    LevelManager::SetLevelIndex(2);
    // The level after the last would be 3, so the lookup falls back to 2 with a warning. Unlike
    // loading, it leaves the saved index as it was.
    EXPECT_EQ(levels->GetNextLevelTexture(), levels->Levels[2]->MineData.TerrainTexture.get());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Level index 3 is out of range \n Returning last level..."));
    EXPECT_EQ(LevelManager::LevelIndex(), 2);
}

} // namespace
} // namespace Project::Quarrix
