#pragma once
// A mine test stage: the content root at tests/Quarrix/Mine/fixtures (chunk templates named after their border
// slot, pickups of Gold and Silver, a bomb and its particles), a private preference store, and a level list built
// in code whose mine data the tests shape.
#include "EngineTest.h"

#include "Project/Quarrix/Core/GameManager.h"
#include "Project/Quarrix/Core/GameSignals.h"
#include "Project/Quarrix/Core/PrefabContainer.h"
#include "Project/Quarrix/Economy/EconomySettings.h"
#include "Project/Quarrix/Mine/Generation/CurrencySpawnData.h"
#include "Project/Quarrix/Mine/Generation/MineData.h"
#include "Project/Quarrix/Mine/LevelContainer.h"
#include "Project/Quarrix/Mine/LevelData.h"
#include "Project/Quarrix/Mine/Terrain/TerrainChunk.h"

#include "engine/content/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Texture2D.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quarrix_test {

// The global token is cancelled while a destroyed game manager's scope lasts; a new manager renews it (a world
// shutdown does too). Its collect handler is dropped, as these tests run without a currency manager.
inline void EnsureLiveGlobalToken() {
    if (!Project::Quarrix::GameManager::GlobalToken().IsCancellationRequested())
        return;
    engine::GameObject::Create("GameManager")->AddComponent<Project::Quarrix::GameManager>();
    Project::Quarrix::GameSignals::OnCurrencyCollect.Clear();
}

class MineTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_OldRoot = engine::AssetDatabase::root();
        engine::AssetDatabase::SetRoot(QUARRIX_SOURCE_DIR "/tests/Quarrix/Mine/fixtures");
        EnsureLiveGlobalToken();
        engine::PlayerPrefs::Open(":memory:");
        engine::PlayerPrefs::DeleteAll();
        prefabs = engine::AssetDatabase::Load<Project::Quarrix::PrefabContainer>("settings/Prefabs");
        economy = engine::AssetDatabase::Load<Project::Quarrix::EconomySettings>("settings/Economy");
        economy->Initialize();
        for (int i = 0; i < 3; ++i) {
            auto level = std::make_shared<Project::Quarrix::LevelData>();
            level->Length = 8.0f * static_cast<float>(i + 1);
            textures.push_back(engine::Texture2D::Create(2, 2));
            level->MineData.TerrainTexture = textures.back().get();
            levelData.push_back(level);
        }
        levels = std::make_shared<Project::Quarrix::LevelContainer>();
        std::vector<engine::Ref<Project::Quarrix::LevelData>> refs;
        for (const auto& level : levelData)
            refs.emplace_back(level);
        levels->SetLevels(std::move(refs));
    }
    void TearDown() override {
        layouts.clear();
        EngineTest::TearDown();
        engine::PlayerPrefs::Close();
        engine::AssetDatabase::SetRoot(m_OldRoot);
    }

    // The mine data of level `index`, with every chunk slot given its own template.
    Project::Quarrix::MineData& Mine(int index = 0) {
        Project::Quarrix::MineData& mine = levelData[static_cast<std::size_t>(index)]->MineData;
        auto& c = mine.Chunks;
        c.Default = Chunk("Default");
        c.UpLeft = Chunk("UpLeft");
        c.Up = Chunk("Up");
        c.UpRight = Chunk("UpRight");
        c.Left = Chunk("Left");
        c.Right = Chunk("Right");
        c.DownLeft = Chunk("DownLeft");
        c.Down = Chunk("Down");
        c.DownRight = Chunk("DownRight");
        mine.ChunkSize = 4;
        mine.InteractOffset = 1.0f;
        mine.TerrainSize = {3, 2};
        return mine;
    }
    static Project::Quarrix::TerrainChunk* Chunk(const std::string& slot) {
        return engine::AssetDatabase::Load<Project::Quarrix::TerrainChunk>("templates/Chunk" + slot);
    }
    // A layout with these pickups, kept alive by the fixture.
    Project::Quarrix::CurrencySpawnData*
    Layout(std::vector<std::pair<engine::Vector3, Project::Quarrix::CurrencyType>> pickups, float scale = 2.0f) {
        auto layout = std::make_shared<Project::Quarrix::CurrencySpawnData>();
        layout->ScaleFactor = scale;
        for (const auto& [position, type] : pickups)
            layout->CurrencyData.AddValue(position, type);
        layouts.push_back(layout);
        return layout.get();
    }

    Project::Quarrix::PrefabContainer* prefabs = nullptr;
    Project::Quarrix::EconomySettings* economy = nullptr;
    std::vector<std::shared_ptr<engine::Texture2D>> textures;
    std::vector<std::shared_ptr<Project::Quarrix::LevelData>> levelData;
    std::shared_ptr<Project::Quarrix::LevelContainer> levels;
    std::vector<std::shared_ptr<Project::Quarrix::CurrencySpawnData>> layouts;

private:
    std::string m_OldRoot;
};

} // namespace quarrix_test
