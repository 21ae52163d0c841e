/*
 * Checks how saved upgrade levels turn into stats, and how TransformSyncData copies one transform
 * to another. Levels live in PlayerPrefs under "T__" plus a number, and a stat is its default plus
 * the values of all entries from 0 up to the saved level. The upgrade tests move levels either
 * through LevelUp, which saves and signals, or by writing the key directly, and then read the
 * result back through PlayerSettings. The transform tests are separate and run once for each
 * chosen combination of parts and space.
 */
#include "Quarrix/support/QuarrixTest.h"

#include "Project/Quarrix/Core/GameSignals.h"
#include "Project/Quarrix/Upgrades/PlayerSettings.h"
#include "Project/Quarrix/Upgrades/TransformSyncData.h"

#include "Novu/Core/ArgumentOutOfRangeException.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"

#include <gmock/gmock.h>

#include <functional>
#include <limits>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace Project::Quarrix {
namespace {

// Builds one entry per value for any entry type with a Value and a Cost. The cost is ten times the
// value, cut to an int, so 0.25 gives 2.5 and is stored as 2.
template <class T> std::vector<T> Levels(std::initializer_list<float> values) {
    std::vector<T> levels;
    for (float value : values) {
        T entry;
        entry.Value = value;
        entry.Cost = static_cast<int>(value * 10.0f);
        levels.push_back(entry);
    }
    return levels;
}

// Keys used below: T__10 is Fuel, T__11 the drill speed, T__12 HelixNipper (the drill radius),
// T__14 BombGun, and T__15 to T__17 the three oil drillers. A key that was never written reads as
// level 0.
class UpgradeModelTest : public Testing::QuarrixTest {
protected:
    void SetUp() override {
        QuarrixTest::SetUp();
        auto& data = settings.UpgradeData;
        data.DefaultMachineSettings.FuelSettings.FuelCapacity = 100.0f;
        data.DefaultMachineSettings.Speed = 2.0f;
        data.DefaultMachineSettings.Radius = 0.5f;
        auto& lists = data.UpgradeDataContainer;
        // Entry 0 already counts at level 0, so a fresh tank holds 100 + 5 and not the bare
        // default.
        lists.FuelUpgradeData.UpgradeData = Levels<UpgradeData>({5, 10, 20});
        lists.DrillSpeedUpgradeData.UpgradeData = Levels<UpgradeData>({0, 1, 1});
        lists.DrillPowerUpgradeData.UpgradeData = Levels<UpgradeData>({0.25f});
        lists.BombSettings.UpgradeData = Levels<BombGunSettings>({0, 3, 4});
        lists.BombSettings.UnlockRequired = true;
        lists.OilDrillerUpgradeData.UpgradeData = Levels<OilDrillerSettings>({0, 1, 2});
        GameSignals::OnUpgrade.Add(engine::Delegate<void(UpgradeType, float, int)>::Keyed(
            this, [this](UpgradeType type, float value, int level) { upgrades.emplace_back(type, value, level); }));
    }

    PlayerSettings settings;
    // Filled by the OnUpgrade handler; an empty list after an action means that no level-up was
    // announced.
    std::vector<std::tuple<UpgradeType, float, int>> upgrades;
};

TEST_F(UpgradeModelTest, StatsSumEveryLevelUpToTheSavedOneAndStopAtTheTop) {
    EXPECT_EQ(settings.FuelCapacity(), 105.0f);
    settings.UpgradeData.LevelUp(UpgradeType::Fuel);
    // Level 1 adds entry 1 to what level 0 gave: 100 + 5 + 10 = 115. Level 2 then adds 20 and
    // makes 135.
    EXPECT_EQ(settings.FuelCapacity(), 115.0f);
    // The value sent is the step of the new level, 10, not the new total.
    EXPECT_THAT(upgrades, ::testing::ElementsAre(std::make_tuple(UpgradeType::Fuel, 10.0f, 1)));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("T__10"), 1);
    settings.UpgradeData.LevelUp(UpgradeType::Fuel);
    EXPECT_EQ(settings.FuelCapacity(), 135.0f);
    EXPECT_TRUE(settings.UpgradeData.IsMaxed(UpgradeType::Fuel));

    upgrades.clear();
    // At the top, LevelUp doesn't throw: it logs a warning, leaves the saved level at 2 and sends
    // no signal.
    settings.UpgradeData.LevelUp(UpgradeType::Fuel);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Max level reached! Can't level up"));
    EXPECT_TRUE(upgrades.empty());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("T__10"), 2);
    EXPECT_EQ(settings.FuelCapacity(), 135.0f);
}

TEST_F(UpgradeModelTest, EachStatHasItsOwnListAndDefault) {
    EXPECT_EQ(settings.DrillSpeed(), 2.0f);
    // The default of 0.5 plus the single entry of 0.25, which applies from the start.
    EXPECT_EQ(settings.DrillRadius(), 0.75f);
    // Writing the store directly is enough, as the stat looks up the saved level when it is asked:
    // 0 + 3 + 4 = 7 with a default of 0.
    engine::PlayerPrefs::SetInt("T__14", 2);
    EXPECT_EQ(settings.BombPower(), 7.0f);
    EXPECT_EQ(settings.GetTotalValue(UpgradeType::BombGun), 7.0f);
    // The total from PlayerSettings includes the default (2.0 + 0), while
    // UpgradeData.GetTotalValue further down sums entries only: 5 + 10 = 15 for Fuel at level 1.
    EXPECT_EQ(settings.GetTotalValue(UpgradeType::Engine), 2.0f);
    EXPECT_EQ(settings.GetTotalValue(UpgradeType::OilDrillerNo1), 0.0f);
    EXPECT_EQ(settings.GetDefaultValue(UpgradeType::Fuel), 100.0f);
    EXPECT_EQ(settings.GetDefaultValue(UpgradeType::BombGun), 0.0f);
    // The panel's preview sums up to a given level; below level 0 there is nothing.
    EXPECT_EQ(settings.UpgradeData.GetTotalValue(UpgradeType::Fuel, 1), 15.0f);
    EXPECT_EQ(settings.UpgradeData.GetTotalValue(UpgradeType::Fuel, -1), 0.0f);
}

TEST_F(UpgradeModelTest, TheOilDrillersShareOneListButKeepTheirOwnLevels) {
    // Gives the third driller a level of its own, so that a level-up of the second one that
    // touched its neighbour would show.
    engine::PlayerPrefs::SetInt("T__17", 1);
    settings.UpgradeData.LevelUp(UpgradeType::OilDrillerNo2);
    settings.UpgradeData.LevelUp(UpgradeType::OilDrillerNo2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("T__16"), 2);
    // The first driller was never levelled, and no key may appear for it as a side effect.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("T__15"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("T__17"), 1);
    // Without an explicit level the entry at the saved one is returned: level 1 here, level 2 for
    // the second driller, both from the same list.
    EXPECT_EQ(settings.UpgradeData.GetUpgradeData(UpgradeType::OilDrillerNo3).Value, 1.0f);
    EXPECT_EQ(settings.UpgradeData.GetUpgradeData(UpgradeType::OilDrillerNo2).Value, 2.0f);
    EXPECT_THAT(upgrades, ::testing::ElementsAre(std::make_tuple(UpgradeType::OilDrillerNo2, 1.0f, 1),
                                                 std::make_tuple(UpgradeType::OilDrillerNo2, 2.0f, 2)));
}

TEST_F(UpgradeModelTest, TypesWithoutAListAreRefusedByName) {
    const auto& lists = settings.UpgradeData.UpgradeDataContainer;
    // The two cast numbers lie directly outside the upgrade keys, which run from 10 to 17.
    for (const UpgradeType type : {UpgradeType::Worker, static_cast<UpgradeType>(9), static_cast<UpgradeType>(18)}) {
        // Caught by hand instead of with EXPECT_THROW, because the parameter name and the number
        // in the message are checked too.
        try {
            (void)lists.LoadLevel(type);
            ADD_FAILURE() << "no error for " << static_cast<int>(type);
        } catch (const Novu::ArgumentOutOfRangeException& error) {
            EXPECT_EQ(error.paramName(), "type");
            EXPECT_THAT(error.what(), ::testing::HasSubstr(std::to_string(static_cast<int>(type))));
        }
        // IsPurchasable answers false for the same types for which LoadLevel throws, so it can be
        // asked about any type.
        EXPECT_FALSE(settings.UpgradeData.IsPurchasable(type));
    }
    EXPECT_THROW(settings.UpgradeData.LevelUp(UpgradeType::Worker), Novu::ArgumentOutOfRangeException);
    // BombGun's list is the one that SetUp marks with UnlockRequired; Fuel has a list as well but
    // lacks the mark.
    EXPECT_TRUE(settings.UpgradeData.IsPurchasable(UpgradeType::BombGun));
    EXPECT_FALSE(settings.UpgradeData.IsPurchasable(UpgradeType::Fuel));
}

TEST_F(UpgradeModelTest, AnExplicitLevelOutsideTheListIsAnIndexError) {
    const auto& data = settings.UpgradeData;
    // The list has three entries, so 3 is the first index past its end. Levels passed by the
    // caller are refused, unlike saved ones, which are clamped.
    EXPECT_THROW((void)data.GetUpgradeData(UpgradeType::Fuel, 3), std::out_of_range);
    EXPECT_THROW((void)data.GetUpgradeData(UpgradeType::Fuel, -2), std::out_of_range);
}

// A saved level the list does not reach (a save from a longer list, an edited store) would fail every read of the
// stat, every frame: it is clamped into the list once, with a warning, and the clamped level is saved.
TEST_F(UpgradeModelTest, ASavedLevelOutsideTheListIsClampedOnceAndSaved) {
    struct Case {
        const char* key;
        int saved;
        int expected;
        // A callable and not a value, so the stat is read inside the loop, after the bad level has
        // been stored.
        std::function<float()> stat;
        float expectedStat;
    };
    // Too high a level falls to the last index, 2, and a negative one rises to 0. For T__11 the
    // stat is then 2 + 0 + 1 + 1 = 4. The largest int also shows that the check must not add to
    // the saved level before comparing, which would overflow.
    const std::vector<Case> cases = {
        {"T__10", 1000, 2, [this] { return settings.FuelCapacity(); }, 135.0f},
        {"T__11", 5, 2, [this] { return settings.DrillSpeed(); }, 4.0f},
        {"T__12", -3, 0, [this] { return settings.DrillRadius(); }, 0.75f},
        {"T__14", std::numeric_limits<int>::max(), 2, [this] { return settings.BombPower(); }, 7.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        log.Clear();
        engine::PlayerPrefs::SetInt(c.key, c.saved);
        EXPECT_EQ(c.stat(), c.expectedStat);
        // The second read finds the level already corrected in the store, so it must add no second
        // warning.
        EXPECT_EQ(c.stat(), c.expectedStat);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(c.key), c.expected);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
        // With one warning in total, this and the next check together prove that the same message
        // names both the key and the rejected number.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, c.key), 1u);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, std::to_string(c.saved)), 1u);
    }
    // The generic containers (worker mines) read their levels the same way.
    settings.WorkerMineSettings.UpgradeData.resize(3);
    engine::PlayerPrefs::SetInt("T__1", 7);
    // Three entries make 2 the top level, so the stored 7 is clamped to 2 even though these
    // entries hold only default values.
    EXPECT_EQ(settings.WorkerMineSettings.LoadLevel(1), 2);
    EXPECT_NO_THROW((void)settings.WorkerMineSettings.GetUpgradeData(1));
    engine::PlayerPrefs::SetInt("T__15", 9);
    // The 9 is brought down to 2 on this read, so the type counts as maxed and the LevelUp that
    // follows changes nothing.
    EXPECT_TRUE(settings.UpgradeData.IsMaxed(UpgradeType::OilDrillerNo1));
    settings.UpgradeData.LevelUp(UpgradeType::OilDrillerNo1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("T__15"), 2);
    // Covers the whole test: clamping corrects the store without announcing an upgrade.
    EXPECT_TRUE(upgrades.empty());
}

TEST_F(UpgradeModelTest, ASingleEntryListIsAlreadyAtItsTop) {
    // The top level is the entry count minus one, so a list of one entry can't be levelled at all.
    EXPECT_EQ(settings.UpgradeData.MaxLevel(UpgradeType::HelixNipper), 0);
    settings.UpgradeData.LevelUp(UpgradeType::HelixNipper);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Max level reached! Can't level up"));
    // The refused level-up must not write the key, not even with the unchanged level 0.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("T__12"));
    EXPECT_TRUE(upgrades.empty());
}

TEST_F(UpgradeModelTest, GenericContainersLevelUpThroughTheirCallback) {
    settings.WorkerMineSettings.UpgradeData.resize(2);
    int calls = 0;
    settings.WorkerMineSettings.LevelUp(3, [&calls] { ++calls; });
    // Two entries allow one step, from 0 to 1. This second call is already at the top, so the
    // callback isn't run again.
    settings.WorkerMineSettings.LevelUp(3, [&calls] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("T__3"), 1);
    EXPECT_EQ(UpgradeContainer<MineUpgradeData>::Key(3), "T__3");
    // An empty list gives 0 - 1 = -1, a signed result that callers can tell from level 0.
    EXPECT_EQ(UpgradeContainer<MineUpgradeData>().MaxLevel(), -1);
}

TEST_F(UpgradeModelTest, WorkerMineIdsMustStayOutOfTheUpgradeKeys) {
    // A mine with id n saves under "T__n", so id 10 would share its level with Fuel. Everything
    // from 10 to 17 is refused, and 9 and 18 are the nearest ids on either side that pass.
    for (const auto& [id, accepted] :
         std::vector<std::pair<int, bool>>{{0, true}, {9, true}, {10, false}, {13, false}, {17, false}, {18, true}}) {
        log.Clear();
        EXPECT_EQ(PlayerSettings::CheckWorkerMineId(id), accepted) << id;
        // The error naming the key must appear exactly when the id is refused; an accepted id logs
        // none.
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "T__" + std::to_string(id)), !accepted) << id;
    }
}

TEST_F(UpgradeModelTest, EmptyStatListsAreReportedWhenTheSettingsLoad) {
    settings.UpgradeData.UpgradeDataContainer.DrillSpeedUpgradeData.UpgradeData.clear();
    settings.UpgradeData.UpgradeDataContainer.BombSettings.UpgradeData.clear();
    // Called by hand after two lists were emptied. Each empty list gets its own error, and the
    // lists still filled by SetUp get none, hence the count of two.
    settings.OnLoaded();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "DrillSpeedUpgradeData/UpgradeData is empty"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "BombSettings/UpgradeData is empty"));
}

// Selects which parts are copied and whether they are read in world or local space.
struct SyncCase {
    bool position, rotation, scale, world;
};

class TransformSyncTest : public Testing::QuarrixTest, public ::testing::WithParamInterface<SyncCase> {};

TEST_P(TransformSyncTest, CopiesExactlyTheChosenPartsInTheChosenSpace) {
    const SyncCase c = GetParam();
    auto* parent = engine::GameObject::Create("Parent");
    parent->transform().SetPosition({10, 0, 0});
    // The turned and shifted parent makes the two spaces differ: the source's rotation about Y is
    // 30 degrees locally but 90 + 30 = 120 in the world. Without it, a mix-up of the spaces would
    // go unnoticed.
    parent->transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
    auto* source = engine::GameObject::Create("Source");
    source->transform().SetParent(&parent->transform(), false);
    source->transform().SetLocalPosition({1, 2, 3});
    source->transform().SetLocalRotation(engine::Quaternion::Euler(0, 30, 0));
    source->transform().SetLocalScale({2, 2, 2});
    // Has no parent, so its world and local values are the same and the checks below can read
    // either.
    auto* target = engine::GameObject::Create("Target");

    TransformSyncData sync;
    sync.Source = &source->transform();
    sync.Target = &target->transform();
    sync.SyncPosition = c.position;
    sync.SyncRotation = c.rotation;
    sync.SyncScale = c.scale;
    sync.WorldSpace = c.world;
    sync.Sync();

    const engine::Transform& t = target->transform();
    const engine::Transform& s = source->transform();
    // A part that wasn't chosen must keep the value of a fresh object: zero position, identity
    // rotation, scale one.
    const engine::Vector3 position = c.position ? (c.world ? s.position() : s.localPosition()) : engine::Vector3();
    EXPECT_TRUE(engine::Vector3::Approximately(t.position(), position));
    const engine::Quaternion rotation =
        c.rotation ? (c.world ? s.rotation() : s.localRotation()) : engine::Quaternion::identity();
    EXPECT_TRUE(engine::Quaternion::Approximately(t.rotation(), rotation));
    // Scale is taken from the local value in both spaces, and no arithmetic is involved, so it is
    // compared exactly.
    EXPECT_EQ(t.localScale(), c.scale ? s.localScale() : engine::Vector3::one());
}

// Position, rotation and scale each appear alone once, which exposes a flag wired to the wrong
// part, and one case copies all three in world space.
INSTANTIATE_TEST_SUITE_P(Parts, TransformSyncTest,
                         ::testing::Values(SyncCase{false, true, false, false}, SyncCase{true, false, false, false},
                                           SyncCase{true, true, true, true}, SyncCase{false, false, true, true}));

} // namespace
} // namespace Project::Quarrix
