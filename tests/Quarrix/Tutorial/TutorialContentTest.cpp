// The tutorial as authored in the base: every step leads to the place whose action completes it, and the zones a
// step leads to carry the step's id (any other id would make the zone refuse the player the step sends there).
#include "Project/Quarrix/Deposits/Deposit.h"
#include "Project/Quarrix/Oil/OilDriller.h"
#include "Project/Quarrix/Oil/OilTank.h"
#include "Project/Quarrix/Tutorial/TutorialManager.h"
#include "Project/Quarrix/Tutorial/TutorialStep.h"
#include "Project/Quarrix/UI/UpgradePanelToggler.h"
#include "Project/Quarrix/Upgrades/PlayerSettings.h"
#include "Project/Quarrix/Workers/WorkerMine.h"
#include "Project/Quarrix/Zones/MineEntrance.h"
#include "Project/Quarrix/Zones/SellZone.h"
#include "Project/Quarrix/Zones/UpgradeZone.h"

#include "EngineTest.h"

#include "engine/content/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"

#include <iostream>
#include <set>
#include <string>

namespace tutorial_test {
namespace {

using namespace Project::Quarrix;

// Runs against the loaded base scene instead of objects built in code, so a failure here points at
// authored content or at the ids and constants it is compared with.
class TutorialContentTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Preferences live in memory and are emptied before the scene loads, so anything that
        // reads a save while waking finds a fresh player's state.
        engine::PlayerPrefs::Open(":memory:");
        engine::PlayerPrefs::DeleteAll();
        engine::AssetDatabase::LoadScene("scenes/Base");
        const auto managers = engine::FindObjectsOfType<TutorialManager>(true);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // null manager, and front() is not called on an empty list.
        ASSERT_EQ(managers.size(), 1u);
        manager = managers.front();
    }
    void TearDown() override {
        if (HasFailure())
            for (const engine::LogEntry& entry : log.entries())
                std::cerr << "log: " << entry.message << " (" << entry.contextName << ")\n";
        EngineTest::TearDown();
        // Cleared after the engine's teardown, so that values saved while the scene goes down do
        // not stay behind either.
        engine::PlayerPrefs::DeleteAll();
    }

    // The component on the target's own object. A missing step, a missing target and a missing
    // component all give null, so one check in a test covers the three.
    template <class T> static T* On(const TutorialStep* step) {
        return step && step->TutorialTarget() ? step->TutorialTarget()->gameObject().GetComponent<T>() : nullptr;
    }
    // Like On, but also searches the target's parents, for steps that aim at a child of the place,
    // such as a spot at a deposit.
    template <class T> static T* Above(const TutorialStep* step) {
        return step && step->TutorialTarget() ? step->TutorialTarget()->gameObject().GetComponentInParent<T>(true)
                                              : nullptr;
    }

    // Exceptions count too, since a failing sequence is logged as one and not as an error.
    std::size_t Errors() const { return log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Exception); }

    TutorialManager* manager = nullptr;
};

TEST_F(TutorialContentTest, EveryStepLeadsWhereItsActionHappens) {
    EXPECT_TRUE(manager->StepsValid());
    // The log also holds what was reported while the scene loaded in SetUp, so an error from any
    // object in the base fails this test.
    EXPECT_EQ(Errors(), 0u);
    EXPECT_NE(manager->LocationIndicator.get(), nullptr);
    EXPECT_NE(manager->DirectionIndicator.get(), nullptr);
    EXPECT_GT(manager->DirIRotateSpeed, 0.0f);

    EXPECT_NE(On<MineEntrance>(manager->m_MineEntranceTutorial.get()), nullptr);
    EXPECT_NE(On<SellZone>(manager->m_SellMineTutorial.get()), nullptr);
    // The tank of the driller given for free, so a fresh player has oil to take.
    const OilDriller* driller = Above<OilDriller>(manager->m_FillOilTutorial.get());
    // The one target has to lie under both a tank and a driller; the id below then tells which
    // driller it is.
    ASSERT_NE(Above<OilTank>(manager->m_FillOilTutorial.get()), nullptr);
    ASSERT_NE(driller, nullptr);
    EXPECT_EQ(driller->OilDrillerID, UpgradeType::OilDrillerNo1);

    const WorkerMine* mine = On<WorkerMine>(manager->m_WorkerHireTutorial.get());
    ASSERT_NE(mine, nullptr);
    // The hire step and the collect step are compared with the same constant, because the player
    // collects from the mine just hired. Moving one of them to another mine breaks the pair.
    EXPECT_EQ(mine->ID(), TutorialManager::kWorkerHireMineId);
    const Deposit* deposit = Above<Deposit>(manager->m_WorkerMineCollectTutorial.get());
    ASSERT_NE(deposit, nullptr);
    EXPECT_EQ(deposit->saveID(), TutorialManager::kWorkerHireMineId);

    EXPECT_NE(On<UpgradePanelToggler>(manager->m_EngineUpgradeTutorial.get()), nullptr);
    const UpgradeZone* drillerZone = On<UpgradeZone>(manager->m_OilDrillerTutorial.get());
    ASSERT_NE(drillerZone, nullptr);
    EXPECT_EQ(drillerZone->UpgradeType(), UpgradeType::OilDrillerNo2);
}

TEST_F(TutorialContentTest, TheZonesAStepLeadsToCarryItsId) {
    const TutorialStep* hire = manager->m_WorkerHireTutorial.get();
    const TutorialStep* engineStep = manager->m_EngineUpgradeTutorial.get();
    const TutorialStep* drillerStep = manager->m_OilDrillerTutorial.get();
    // Each lookup is asserted before its result is dereferenced on the next line; an EXPECT here
    // would carry on into a null pointer.
    ASSERT_NE(On<WorkerMine>(hire), nullptr);
    EXPECT_EQ(On<WorkerMine>(hire)->m_TutorialID, hire->TutorialID);
    ASSERT_NE(On<UpgradePanelToggler>(engineStep), nullptr);
    EXPECT_EQ(On<UpgradePanelToggler>(engineStep)->tutorialID(), engineStep->TutorialID);
    ASSERT_NE(On<UpgradeZone>(drillerStep), nullptr);
    EXPECT_EQ(On<UpgradeZone>(drillerStep)->m_TutorialID, drillerStep->TutorialID)
        << "the second driller's zone would refuse the player while the driller step guides there";

    // The set drops duplicates: if two of seven steps shared an id, six would be left.
    std::set<TutorialID> ids;
    for (const TutorialStep* step : manager->Steps())
        ids.insert(step->TutorialID);
    EXPECT_EQ(ids.size(), 7u) << "one step of each kind";
}

// The panel sells a level at the entry of the saved level, the tutorial offers the engine at the price of level 1:
// the two must agree, or the step guides a player who cannot buy.
TEST_F(TutorialContentTest, TheEngineOfferMatchesThePanelsPrice) {
    const auto* settings = engine::AssetDatabase::Load<PlayerSettings>("settings/PlayerSettings");
    ASSERT_NE(settings, nullptr);
    // Stops the test before entry 1 is read when the engine has no first level.
    ASSERT_GE(settings->UpgradeData.MaxLevel(UpgradeType::Engine), 1);
    EXPECT_EQ(settings->UpgradeData.GetUpgradeData(UpgradeType::Engine, 0).Cost,
              settings->UpgradeData.GetUpgradeData(UpgradeType::Engine, 1).Cost);
}

} // namespace
} // namespace tutorial_test
