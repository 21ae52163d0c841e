/*
 * Checks when the tutorial's static signals reach their listeners. The fixture adds one handler to
 * each of two achievement signals, and both append a word to a shared list, so a test can read
 * back what fired and in which order. Achievements go through TutorialManager, which drops them
 * unless a manager component has the tutorial enabled, while step signals are invoked directly and
 * need no manager. The last test holds an engine reset to clearing the manager's flags and a
 * signal's handlers.
 */
#include "Quarrix/support/QuarrixTest.h"

#include "Project/Quarrix/Tutorial/TutorialManager.h"
#include "Project/Quarrix/Tutorial/TutorialSignals.h"

#include "engine/core/GameObject.h"

#include <vector>

namespace Project::Quarrix {
namespace {

class TutorialSignalsTest : public Testing::QuarrixTest {
protected:
    void SetUp() override {
        QuarrixTest::SetUp();
        // The handlers capture the fixture, so they must leave the static signal before the
        // fixture goes; the last test holds the engine reset to that.
        TutorialSignals::OnEngineUpgradeTutorialAchieved.Add(
            engine::Delegate<void()>::Keyed(this, [this] { raised.push_back("engine"); }));
        TutorialSignals::OilDrillerTutorialAchieved.Add(
            engine::Delegate<void()>::Keyed(this, [this] { raised.push_back("oil"); }));
    }

    void AchieveBoth() {
        TutorialManager::AchieveUpgradeTutorial(UpgradeType::Engine);
        TutorialManager::AchieveOilDrillerTutorial(UpgradeType::OilDrillerNo2);
    }

    std::vector<std::string> raised;
};

TEST_F(TutorialSignalsTest, AchievementsAreRaisedOnlyWhileTheManagerHasTheTutorialEnabled) {
    EXPECT_FALSE(TutorialManager::Enabled());
    AchieveBoth();
    EXPECT_TRUE(raised.empty());

    auto* manager = engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    EXPECT_TRUE(TutorialManager::Enabled());
    AchieveBoth();
    EXPECT_EQ(raised, (std::vector<std::string>{"engine", "oil"}));

    manager->OnTutorialsCompleted();
    EXPECT_FALSE(TutorialManager::Enabled());
    Frames(1);
    EXPECT_EQ(engine::GameObject::Find("Tutorial"), nullptr);
    // The list still holds "engine" and "oil" from the enabled round, so it is emptied to let the
    // last check speak for this call alone.
    raised.clear();
    AchieveBoth();
    EXPECT_TRUE(raised.empty());
}

TEST_F(TutorialSignalsTest, StepSignalsAndEmptySignalsNeedNoEnabledTutorial) {
    std::vector<TutorialID> started;
    TutorialSignals::OnTutorialStarted.Add(
        engine::Delegate<void(TutorialID)>::Keyed(this, [&started](TutorialID id) { started.push_back(id); }));
    ASSERT_FALSE(TutorialManager::Enabled());
    TutorialSignals::OnTutorialStarted.Invoke(TutorialID::SellMine);
    EXPECT_EQ(started, std::vector<TutorialID>{TutorialID::SellMine});
    // A signal nobody listens to is safe to raise.
    TutorialSignals::OnWorkerAnyMineCollected.Invoke();
    TutorialSignals::OnTutorialCompleted.Invoke(TutorialID::Other);
}

TEST_F(TutorialSignalsTest, FlagsAndHandlersDoNotOutliveTheirWorld) {
    engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    TutorialManager::SetOnHold(true);
    ASSERT_TRUE(TutorialManager::Enabled());
    engine::testing::ResetEngine();
    EXPECT_FALSE(TutorialManager::Enabled());
    EXPECT_FALSE(TutorialManager::OnHold());
    EXPECT_TRUE(TutorialSignals::OnEngineUpgradeTutorialAchieved.empty());
}

} // namespace
} // namespace Project::Quarrix
