#include "Quarrix/support/QuarrixTest.h"

#include "Project/Quarrix/Core/GameSettings.h"
#include "Project/Quarrix/Core/PrefabContainer.h"
#include "Project/Quarrix/Mine/Level.h"
#include "Project/Quarrix/Mine/LevelContainer.h"
#include "Project/Quarrix/Mine/LevelData.h"

#include "engine/content/AssetDatabase.h"

#include <set>

namespace Project::Quarrix {
namespace {

using GameContentTest = Testing::QuarrixTest;

template <class T> T& Load(const char* id) {
    T* asset = engine::AssetDatabase::Load<T>(id);
    if (!asset)
        throw std::runtime_error(std::string(id) + " did not load as the expected type");
    return *asset;
}

TEST_F(GameContentTest, TheEconomyListsTheSixCurrenciesWithEverythingTheyShow) {
    auto& game = Load<GameSettings>("settings/GameSettings");
    ASSERT_TRUE(game.Economy);
    EconomySettings& economy = *game.Economy;
    ASSERT_NO_THROW(economy.Initialize());
    ASSERT_EQ(economy.EconomyData.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        const EconomyData& entry = economy.EconomyData[static_cast<std::size_t>(i)];
        ASSERT_TRUE(entry.Currency) << i;
        const Currency& currency = *entry.Currency;
        EXPECT_EQ(static_cast<int>(currency.Type), i) << "in enum order";
        EXPECT_TRUE(currency.Icon) << currency.name();
        EXPECT_TRUE(currency.Prefab) << currency.name();
        EXPECT_TRUE(currency.Model) << currency.name();
        EXPECT_TRUE(currency.Display) << currency.name();
        if (currency.Salable) {
            EXPECT_GT(currency.Value, 0) << currency.name();
        }
    }
    EXPECT_FALSE(economy.GetCurrency(CurrencyType::Coin).Salable);
    EXPECT_FALSE(economy.GetCurrency(CurrencyType::Oil).Salable);
    // The first visit to the mine needs more than one litre.
    EXPECT_GT(economy.GetEconomyData(CurrencyType::Oil).StartingAmount, 1.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(GameContentTest, EveryUpgradeListStartsAtLevelZeroAndGetsDearer) {
    auto& player = *Load<GameSettings>("settings/GameSettings").Player;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    const auto& lists = player.UpgradeData.UpgradeDataContainer;
    // The oil drillers are sold at zones, whose stepwise payment charges the entry above the saved level: entry 0
    // is never charged and stays 0.
    {
        const UpgradeType type = UpgradeType::OilDrillerNo1;
        ASSERT_GE(lists.MaxLevel(type), 1);
        EXPECT_EQ(lists.GetUpgradeData(type, 0).Cost, 0);
        for (int level = 1; level <= lists.MaxLevel(type); ++level)
            EXPECT_GT(lists.GetUpgradeData(type, level).Cost, lists.GetUpgradeData(type, level - 1).Cost)
                << "level " << level;
    }
    // The drill's upgrades are sold in the upgrade panel, whose rows charge the entry at the saved level: entry L is
    // the price of level L -> L + 1, so no entry below the top may be free (a 0 at level 0 would give the first
    // level away), and the top entry, never charged, is 0 so that the row's "MAX" never reads as unaffordable.
    for (const UpgradeType type :
         {UpgradeType::Fuel, UpgradeType::Engine, UpgradeType::HelixNipper, UpgradeType::BombGun}) {
        const int top = lists.MaxLevel(type);
        ASSERT_GE(top, 1) << static_cast<int>(type);
        EXPECT_GT(lists.GetUpgradeData(type, 0).Cost, 0) << static_cast<int>(type);
        for (int level = 1; level < top; ++level) {
            EXPECT_GE(lists.GetUpgradeData(type, level).Cost, lists.GetUpgradeData(type, level - 1).Cost)
                << static_cast<int>(type) << " level " << level;
        }
        EXPECT_EQ(lists.GetUpgradeData(type, top).Cost, 0) << static_cast<int>(type);
    }
    // The tutorial offers the engine step once Coin covers the cost of the Engine entry at level 1, and the panel
    // then charges the entry at level 0: equal, so the offered purchase is always affordable.
    EXPECT_EQ(lists.GetUpgradeData(UpgradeType::Engine, 0).Cost, lists.GetUpgradeData(UpgradeType::Engine, 1).Cost);
    EXPECT_TRUE(player.UpgradeData.IsPurchasable(UpgradeType::BombGun));
    EXPECT_TRUE(player.UpgradeData.IsPurchasable(UpgradeType::OilDrillerNo2));
    EXPECT_FALSE(player.UpgradeData.IsPurchasable(UpgradeType::Fuel));
    // Nothing bought yet: the level-0 stats are the defaults plus entry 0.
    EXPECT_GT(player.FuelCapacity(), 1.0f);
    EXPECT_GT(player.DrillSpeed(), 0.0f);
    EXPECT_GT(player.DrillRadius(), 0.0f);
    EXPECT_EQ(player.BombPower(), 0.0f);
    // A hired mine at level n works with worker entry n - 1: one entry per level from 1 to the mine's top.
    EXPECT_EQ(player.WorkerSettings.MaxLevel() + 1, player.WorkerMineSettings.MaxLevel());
    for (const MineUpgradeData& level : player.WorkerMineSettings.UpgradeData)
        EXPECT_NE(level.MineMesh.get(), nullptr) << level.Name;
    EXPECT_GE(player.WorkerMineSettings.MaxLevel(), 1);
    EXPECT_GT(player.WorkerMineSettings.GetUpgradeData(0, 1).Cost, 0);
}

TEST_F(GameContentTest, TheLevelListGrowsInLengthAndEveryLevelHasItsTemplate) {
    auto& levels = Load<LevelContainer>("settings/LevelContainer");
    ASSERT_TRUE(levels.hasLevelList());
    ASSERT_GE(levels.Levels.size(), 3u);
    float previous = 0.0f;
    for (const auto& data : levels.Levels) {
        ASSERT_TRUE(data);
        EXPECT_GT(data->Length, previous) << data->name();
        previous = data->Length;
        ASSERT_TRUE(data->Level) << data->name();
        EXPECT_TRUE(data->MineData.TerrainTexture) << data->name();
    }
}

TEST_F(GameContentTest, ThePrefabContainerHoldsThePickupsAndTheTemplatesOfTheRun) {
    auto& prefabs = Load<PrefabContainer>("settings/PrefabContainer");
    for (int type = 0; type <= 5; ++type) {
        const auto currency = static_cast<CurrencyType>(type);
        ASSERT_TRUE(prefabs.CollectibleCurrencies.ContainsKey(currency)) << type;
        EXPECT_TRUE(prefabs.CollectibleCurrencies.GetValue(currency)) << type;
    }
    EXPECT_TRUE(prefabs.DrillContainer);
    EXPECT_TRUE(prefabs.Bomb);
    EXPECT_TRUE(prefabs.MineSummary);
    EXPECT_TRUE(prefabs.DiggingParticlePrefab);
    EXPECT_TRUE(prefabs.BombExpolisonParticlePrefab);
    EXPECT_TRUE(prefabs.BombMuzzleFlashParticlePrefab);
    EXPECT_TRUE(prefabs.LevelUpParticle);
    EXPECT_TRUE(prefabs.OilBubbleParticle);
    EXPECT_FALSE(prefabs.LevelUpParticle->main().playOnAwake);
}

} // namespace
} // namespace Project::Quarrix
