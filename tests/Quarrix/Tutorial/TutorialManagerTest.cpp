#include "Quarrix/Tutorial/TutorialFixture.h"

#include <gmock/gmock.h>

namespace tutorial_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class TutorialManagerTest : public TutorialFixture {
protected:
    // The chain is over and every step but the given ones is saved as done.
    static void AllDoneBut(std::initializer_list<int> open) {
        EndChain();
        for (int i = 0; i < 7; ++i)
            if (std::find(open.begin(), open.end(), i) == open.end())
                SaveDone(i);
    }
    static void HireWorkerMine() {
        UpgradeContainer<MineUpgradeData>::SaveLevel(1, TutorialManager::kWorkerHireMineId);
    }
    void SetLevel(UpgradeType type, int level) const {
        settings->UpgradeData.UpgradeDataContainer.SaveLevel(type, level);
    }
    void SetStartingCoins(float coins) { economy->EconomyData[0].StartingAmount = coins; }
    void SetStartingOil(float oil) { economy->EconomyData[2].StartingAmount = oil; }
};

TEST_F(TutorialManagerTest, AFirstStartGuidesTheChainInOrderAndSavesItAsEnded) {
    SetStartingOil(20.0f); // the gauge starts full (capacity 20)
    Build();
    EXPECT_TRUE(TutorialManager::Enabled());

    // Half a second before the chain, half a second before the step guides.
    Frames(85);
    EXPECT_THAT(started, IsEmpty());
    ASSERT_TRUE(GuidesWithin(TutorialID::MineEntrance, 0.2f));
    EXPECT_TRUE(Guiding());
    EXPECT_TRUE(arrow->activeSelf());
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_EQ(marker->transform().position(), targets[kMineEntrance]->position());

    // The entry completes the step on the next frame; the indicators go.
    TutorialSignals::OnMineEntranceTutorialAchieved.Invoke();
    EXPECT_TRUE(Done(kMineEntrance));
    EXPECT_TRUE(Guiding());
    Frames(1);
    EXPECT_THAT(ended, ElementsAre(TutorialID::MineEntrance));
    EXPECT_FALSE(Guiding());
    EXPECT_FALSE(arrow->activeSelf());
    EXPECT_FALSE(marker->activeSelf());

    // Nothing to sell yet: the chain waits, and a deposit before the chain's end starts nothing.
    TutorialSignals::OnWorkerAnyMineCollected.Invoke();
    Seconds(2.0f);
    EXPECT_EQ(started.size(), 1u);
    currency->EarnCurrency(CurrencyType::Silver, 3.0f);
    ASSERT_TRUE(GuidesWithin(TutorialID::SellMine, 1.0f));
    EXPECT_EQ(marker->transform().position(), targets[kSell]->position());
    TutorialSignals::OnSellMineTutorialAchieved.Invoke();
    Frames(1);
    EXPECT_TRUE(Done(kSell));

    // A full gauge: the fill step waits until there is room.
    Seconds(2.0f);
    EXPECT_EQ(Count(started, TutorialID::FillOil), 0u);
    fuel->m_Fuel = 5.0f;
    ASSERT_TRUE(GuidesWithin(TutorialID::FillOil, 1.0f));
    TutorialSignals::OnFillOilTutorialAchieved.Invoke();
    Frames(1);

    // The mine entrance once more, although it is saved as done; the chain is saved only after it.
    ASSERT_TRUE(GuidesWithin(TutorialID::MineEntrance, 1.0f));
    EXPECT_FALSE(ChainEnded());
    TutorialSignals::OnMineEntranceTutorialAchieved.Invoke();
    Frames(2);
    EXPECT_TRUE(ChainEnded());
    EXPECT_THAT(started, ElementsAre(TutorialID::MineEntrance, TutorialID::SellMine, TutorialID::FillOil,
                                     TutorialID::MineEntrance));
    EXPECT_EQ(ended, started);
    EXPECT_TRUE(TutorialManager::Enabled());
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(TutorialManagerTest, ARestartSkipsDoneStepsButKeepsTheWaitsBetweenThem) {
    SaveDone(kMineEntrance);
    Build();
    // The player sells before the tutorial gets there: the sell step is saved and later skipped.
    TutorialSignals::OnSellMineTutorialAchieved.Invoke();
    EXPECT_TRUE(Done(kSell));

    // The gauge has room (no oil) but nothing is salable: the chain still waits before the skipped sell step.
    Seconds(3.0f);
    EXPECT_THAT(started, IsEmpty());
    currency->EarnCurrency(CurrencyType::Silver, 1.0f);
    ASSERT_TRUE(GuidesWithin(TutorialID::FillOil, 1.0f));
    TutorialSignals::OnFillOilTutorialAchieved.Invoke();
    ASSERT_TRUE(GuidesWithin(TutorialID::MineEntrance, 1.0f));
    EXPECT_THAT(started, ElementsAre(TutorialID::FillOil, TutorialID::MineEntrance));
}

struct OfferCase {
    const char* name;
    float coins;
    bool workerHired;
    int engineLevel;
    int driller2Level;
    int driller3Level;
    TutorialID offered; // Other: none
};

class TutorialOfferTest : public TutorialManagerTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(TutorialOfferTest, ACoinChangeOffersTheFirstStepWhoseConditionsHold) {
    const OfferCase& c = GetParam();
    AllDoneBut({kWorkerHire, kEngine, kOilDriller});
    if (c.workerHired)
        HireWorkerMine();
    SetLevel(UpgradeType::Engine, c.engineLevel);
    SetLevel(UpgradeType::OilDrillerNo2, c.driller2Level);
    SetLevel(UpgradeType::OilDrillerNo3, c.driller3Level);
    Build();
    Seconds(1.5f);
    ASSERT_THAT(started, IsEmpty());

    currency->EarnCurrency(CurrencyType::Coin, c.coins);
    Seconds(1.0f);
    if (c.offered == TutorialID::Other) {
        EXPECT_THAT(started, IsEmpty());
        EXPECT_FALSE(Guiding());
    } else {
        EXPECT_THAT(started, ElementsAre(c.offered));
        EXPECT_TRUE(Guiding());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, TutorialOfferTest,
    ::testing::Values(OfferCase{"WorkerHireComesFirst", 100.0f, false, 0, 0, 0, TutorialID::WorkerHire},
                      OfferCase{"EngineAtExactlyItsPrice", 100.0f, true, 0, 0, 0, TutorialID::DrillUpgrade},
                      OfferCase{"EngineHalfACoinShort", 99.5f, true, 0, 0, 0, TutorialID::Other},
                      OfferCase{"DrillerOnceTheEngineIsBought", 200.0f, true, 1, 0, 0, TutorialID::OilDriller},
                      OfferCase{"NoDrillerOnceTheSecondIsBought", 200.0f, true, 1, 1, 0, TutorialID::Other},
                      OfferCase{"NoDrillerOnceTheThirdIsBought", 200.0f, true, 1, 0, 1, TutorialID::Other},
                      OfferCase{"ShortOfEveryPrice", 49.0f, false, 0, 0, 0, TutorialID::Other}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A restart with the chain's steps done but not the chain: the coins loaded during it offer nothing; its end does.
TEST_F(TutorialManagerTest, TheChainsEndOffersTheEngineWithoutACoinChangeButNeverTheDriller) {
    for (int i : {kMineEntrance, kSell, kFillOil})
        SaveDone(i);
    HireWorkerMine();
    SetStartingCoins(250.0f);
    economy->EconomyData[1].StartingAmount = 1.0f; // something to sell
    Build();
    ASSERT_TRUE(GuidesWithin(TutorialID::MineEntrance, 1.5f));
    Seconds(1.0f);
    TutorialSignals::OnMineEntranceTutorialAchieved.Invoke();
    Frames(2);
    ASSERT_TRUE(ChainEnded());
    EXPECT_TRUE(GuidesWithin(TutorialID::DrillUpgrade, 1.0f));
    TutorialManager::AchieveUpgradeTutorial(UpgradeType::Engine);
    Frames(2);
    EXPECT_THAT(started, ElementsAre(TutorialID::MineEntrance, TutorialID::DrillUpgrade));
}

TEST_F(TutorialManagerTest, TheDrillerIsOfferedOnlyOnACoinChange) {
    for (int i : {kMineEntrance, kSell, kFillOil, kEngine})
        SaveDone(i);
    HireWorkerMine();
    SetLevel(UpgradeType::Engine, 1);
    SetStartingCoins(250.0f);
    economy->EconomyData[1].StartingAmount = 1.0f;
    Build();
    ASSERT_TRUE(GuidesWithin(TutorialID::MineEntrance, 1.5f));
    TutorialSignals::OnMineEntranceTutorialAchieved.Invoke();
    Frames(2);
    ASSERT_TRUE(ChainEnded());
    Seconds(1.5f);
    EXPECT_THAT(started, ElementsAre(TutorialID::MineEntrance));
    currency->EarnCurrency(CurrencyType::Coin, 1.0f);
    EXPECT_TRUE(GuidesWithin(TutorialID::OilDriller, 1.0f));
}

TEST_F(TutorialManagerTest, ChangesWhileAStepGuidesOrOfOtherCurrenciesStartNothing) {
    AllDoneBut({kEngine, kCollect});
    HireWorkerMine();
    Build();
    Seconds(1.5f);
    TutorialSignals::OnWorkerAnyMineCollected.Invoke();
    ASSERT_TRUE(GuidesWithin(TutorialID::WorkerMineCollect, 1.0f));

    // The coins cover the engine, but the deposit step guides.
    currency->EarnCurrency(CurrencyType::Coin, 100.0f);
    Seconds(1.0f);
    EXPECT_THAT(started, ElementsAre(TutorialID::WorkerMineCollect));
    TutorialSignals::OnPlayerCollectDeposit.Invoke();
    Frames(2);
    EXPECT_FALSE(Guiding());
    EXPECT_TRUE(TutorialManager::Enabled()) << "the engine step is still open";

    // Nothing guides now; a Silver change still offers nothing, the next Coin change does.
    currency->EarnCurrency(CurrencyType::Silver, 2.0f);
    Seconds(1.0f);
    EXPECT_EQ(started.size(), 1u);
    currency->EarnCurrency(CurrencyType::Coin, 1.0f);
    EXPECT_TRUE(GuidesWithin(TutorialID::DrillUpgrade, 1.0f));
}

TEST_F(TutorialManagerTest, TheLastStepSwitchesTheTutorialOffAndRemovesTheManager) {
    AllDoneBut({kOilDriller});
    HireWorkerMine();
    SetLevel(UpgradeType::Engine, 1);
    Build();
    int upgradesHeard = 0;
    TutorialSignals::OnEngineUpgradeTutorialAchieved.Add(engine::Delegate<void()>::Keyed(
        this, [&upgradesHeard] { ++upgradesHeard; }, 9));
    Seconds(1.5f);
    currency->EarnCurrency(CurrencyType::Coin, 200.0f);
    ASSERT_TRUE(GuidesWithin(TutorialID::OilDriller, 1.0f));

    TutorialManager::AchieveOilDrillerTutorial(UpgradeType::OilDrillerNo2);
    Frames(1);
    EXPECT_FALSE(TutorialManager::Enabled());
    EXPECT_THAT(ended, ElementsAre(TutorialID::OilDriller));
    Frames(1);
    EXPECT_EQ(engine::GameObject::Find("Tutorial"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("OilDrillerTutorial"), nullptr) << "the steps go with their manager";

    TutorialManager::AchieveUpgradeTutorial(UpgradeType::Engine);
    currency->EarnCurrency(CurrencyType::Coin, 500.0f);
    Seconds(1.0f);
    EXPECT_EQ(upgradesHeard, 0);
    EXPECT_EQ(started.size(), 1u);
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(TutorialManagerTest, WithEverythingDoneTheFirstDepositPieceSwitchesTheTutorialOff) {
    AllDoneBut({});
    Build();
    Seconds(2.0f);
    EXPECT_TRUE(TutorialManager::Enabled()) << "nothing checks for the end at the wake";
    EXPECT_THAT(started, IsEmpty());
    TutorialSignals::OnWorkerAnyMineCollected.Invoke();
    Frames(2);
    EXPECT_FALSE(TutorialManager::Enabled());
    EXPECT_EQ(engine::GameObject::Find("Tutorial"), nullptr);
    EXPECT_THAT(started, IsEmpty());
}

// Two deposit pieces 0.2 s apart queue two runs of the collection step; the player collects while both still wait.
// Both end silently after their waits (no zone is ever blocked), and the first to end switches the tutorial off.
TEST_F(TutorialManagerTest, OverlappingRunsOfAStepDoneWhileTheyWaitEndSilently) {
    AllDoneBut({kCollect});
    Build();
    Seconds(1.5f);
    TutorialSignals::OnWorkerAnyMineCollected.Invoke();
    Frames(18);
    TutorialSignals::OnWorkerAnyMineCollected.Invoke();
    Frames(9);
    ASSERT_THAT(started, IsEmpty());
    TutorialSignals::OnPlayerCollectDeposit.Invoke();
    EXPECT_TRUE(Done(kCollect));
    EXPECT_TRUE(TutorialManager::Enabled()) << "the end is checked only after a run";

    // The first run's waits end 0.5 s after it began, the second's 0.2 s later.
    Frames(20);
    EXPECT_FALSE(TutorialManager::Enabled());
    Frames(30);
    EXPECT_THAT(started, IsEmpty());
    EXPECT_THAT(ended, IsEmpty());
    EXPECT_EQ(engine::GameObject::Find("Tutorial"), nullptr);
    EXPECT_EQ(Errors(), 0u);
}

// In the base the installers' object, and with it the container, goes first at a shutdown; the manager removes its
// currency handler afterwards.
TEST_F(TutorialManagerTest, TheManagerLetsGoOfTheBalancesAfterTheContainerIsGone) {
    Build();
    Frames(10);
    m_Container.reset();
    engine::testing::ResetEngine();
    EXPECT_FALSE(TutorialManager::Enabled());
}

struct WakeFault {
    const char* name;
    std::function<void(TutorialFixture::Authoring&)> author;
    const char* error;
};

class TutorialWakeTest : public TutorialManagerTest, public ::testing::WithParamInterface<WakeFault> {};

TEST_P(TutorialWakeTest, AMissingOrSharedStepIsAnErrorNamingItAndNothingIsGuided) {
    const WakeFault& c = GetParam();
    c.author(authoring);
    Build();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error)) << c.error;
    EXPECT_FALSE(manager->StepsValid());
    // No handler was added: signals and coins do nothing, and no step ever guides.
    TutorialSignals::OnSellMineTutorialAchieved.Invoke();
    currency->EarnCurrency(CurrencyType::Coin, 1000.0f);
    Seconds(3.0f);
    EXPECT_THAT(started, IsEmpty());
    EXPECT_FALSE(Done(kSell));
}

INSTANTIATE_TEST_SUITE_P(
    Table, TutorialWakeTest,
    ::testing::Values(WakeFault{"MissingStep", [](auto& a) { a.stepSet[kFillOil] = false; },
                                "TutorialManager: the step m_FillOilTutorial is not set"},
                      WakeFault{"MissingTarget", [](auto& a) { a.targetSet[kEngine] = false; },
                                "TutorialManager: the step m_EngineUpgradeTutorial (EngineTutorial) has no target"},
                      // The key runs the two names together: "WorkerHire" + "TutorialWorkerMine".
                      WakeFault{"SharedKey",
                                [](auto& a) {
                                    a.stepNames[kCollect] = "WorkerHire";
                                    a.targetNames[kCollect] = "TutorialWorkerMine";
                                },
                                "TutorialManager: the steps m_WorkerHireTutorial and m_WorkerMineCollectTutorial "
                                "share the save key \"WorkerHireTutorialWorkerMine\""}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
} // namespace tutorial_test
