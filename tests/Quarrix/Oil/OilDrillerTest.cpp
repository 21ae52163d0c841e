/*
 * Drives whole drillers through levels, unlocking, destruction and the check of their level list,
 * and watches the model, pump speed, blobs, tank sign and signals. A driller works in steps: it
 * wakes, shows the model for its saved level, starts its blobs a frame later, and gives the pump
 * its level's speed after a random wait of 0.1 to 1 s. It does not hear upgrades in its first
 * frames, so tests step past them first. SaveLevel sets a level silently, while LevelUp also sends
 * OnUpgrade.
 */
#include "Quarrix/Oil/OilFixture.h"

#include "Project/Quarrix/Oil/OilDrillerListCheck.h"

#include <gmock/gmock.h>

#include <tuple>

namespace oil_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class OilDrillerTest : public OilFixture {
protected:
    using Signal = std::tuple<UpgradeType, float, int>;

    void SetUp() override {
        OilFixture::SetUp();
        // Added after the fixture's setup, so the list holds only signals sent by the test itself
        // and the drillers it makes.
        GameSignals::OnUpgrade.Add(engine::Delegate<void(UpgradeType, float, int)>::Keyed(
            this, [this](UpgradeType type, float value, int level) { signals.emplace_back(type, value, level); }));
    }

    static std::string ModelName(const DrillerParts& parts) {
        const OilDrillerModel* model = parts.driller->model();
        return model ? model->gameObject().name() : "";
    }
    static engine::Animator* Pump(const DrillerParts& parts) {
        return parts.driller->model() ? parts.driller->model()->Animator() : nullptr;
    }

    std::vector<Signal> signals;
};

TEST_F(OilDrillerTest, TheFirstStartGivesTheFirstDrillerItsLevelAndLeavesTheOthersLocked) {
    DrillerParts first = MakeDriller(UpgradeType::OilDrillerNo1, "First");
    DrillerParts second = MakeDriller(UpgradeType::OilDrillerNo2, "Second");
    DrillerParts third = MakeDriller(UpgradeType::OilDrillerNo3, "Third");
    // Taken while the copy of Pump0 is still shown; the level 1 model has to land on the same
    // spot.
    const engine::Vector3 pose = first.driller->model()->transform().position();

    EXPECT_EQ(SavedLevel(UpgradeType::OilDrillerNo1), 1);
    // Three drillers woke but only one signal came, the first driller's.
    EXPECT_THAT(signals, ElementsAre(Signal{UpgradeType::OilDrillerNo1, 1.0f, 1}));
    EXPECT_EQ(first.tank.header->text(), "Collect");
    EXPECT_EQ(second.tank.header->text(), "Not\nAvailable");
    EXPECT_FALSE(first.levelUp->isPlaying()) << "the free level is given before the driller listens";

    Frames(1);
    EXPECT_EQ(ModelName(first), "Pump1");
    EXPECT_EQ(first.driller->model()->transform().position(), pose);
    EXPECT_TRUE(Pump(first)->enabled());
    EXPECT_FALSE(first.blobs->Enabled());
    Frames(1); // the blobs start one frame after the model
    EXPECT_TRUE(first.blobs->Enabled());
    ASSERT_EQ(first.blobs->blobs().size(), 1u);
    EXPECT_TRUE(first.blobs->blobs()[0]->gameObject().activeSelf());
    for (const DrillerParts* locked : {&second, &third}) {
        EXPECT_EQ(ModelName(*locked), "Pump0");
        EXPECT_FALSE(Pump(*locked)->enabled());
        EXPECT_FALSE(locked->blobs->Enabled());
        EXPECT_FALSE(locked->blobs->blobs()[0]->gameObject().activeSelf());
    }
    EXPECT_EQ(SavedLevel(UpgradeType::OilDrillerNo2), 0);
    EXPECT_EQ(SavedLevel(UpgradeType::OilDrillerNo3), 0);

    // After its random start wait the pump runs at 0.5 + 0.35 x level.
    Frames(93);
    // 95 frames have passed since the start, more than the longest wait of one second (90 frames).
    EXPECT_FLOAT_EQ(Pump(first)->speed(), 0.85f);
    EXPECT_FALSE(Pump(second)->enabled());
    EXPECT_EQ(first.tank.tank->Capacity(), 20.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(OilDrillerTest, ASavedFirstDrillerIsNotLevelledAgain) {
    SaveLevel(UpgradeType::OilDrillerNo1, 2);
    DrillerParts first = MakeDriller(UpgradeType::OilDrillerNo1);
    Frames(93);
    // The level was written straight to the store, so a signal here could only come from the
    // driller levelling itself.
    EXPECT_TRUE(signals.empty());
    EXPECT_EQ(SavedLevel(UpgradeType::OilDrillerNo1), 2);
    EXPECT_EQ(ModelName(first), "Pump2");
    EXPECT_FLOAT_EQ(Pump(first)->speed(), 1.2f);
}

TEST_F(OilDrillerTest, ADrillerHearsOnlyItsOwnUpgradeAndItUnlocksIt) {
    DrillerParts parts = MakeDriller(UpgradeType::OilDrillerNo2);
    Frames(3);
    ASSERT_TRUE(parts.driller->isSubscribed());
    const engine::Vector3 position = parts.driller->model()->transform().position();
    const engine::Quaternion rotation = parts.driller->model()->transform().rotation();

    SaveLevel(UpgradeType::OilDrillerNo1, 1);
    // These are sent by hand, without LevelUp, so the signals of other upgrades reach this driller
    // while its own saved level stays 0.
    GameSignals::OnUpgrade.Invoke(UpgradeType::OilDrillerNo1, 1.0f, 1);
    GameSignals::OnUpgrade.Invoke(UpgradeType::OilDrillerNo3, 1.0f, 1);
    GameSignals::OnUpgrade.Invoke(UpgradeType::Fuel, 10.0f, 1);
    Frames(2);
    EXPECT_FALSE(parts.levelUp->isPlaying());
    EXPECT_EQ(ModelName(parts), "Pump0");
    EXPECT_FALSE(parts.blobs->Enabled());

    settings->UpgradeData.LevelUp(UpgradeType::OilDrillerNo2);
    // The burst, the new model and the sign change inside the LevelUp call; only the blobs need
    // the next frame.
    EXPECT_TRUE(parts.levelUp->isPlaying());
    EXPECT_EQ(ModelName(parts), "Pump1");
    EXPECT_EQ(parts.driller->model()->transform().position(), position);
    // Only the turn around y is compared: MakeDriller sets it to 30 degrees, so a new model left
    // unturned would show.
    EXPECT_NEAR(parts.driller->model()->transform().eulerAngles().y, rotation.eulerAngles().y, 0.01f);
    EXPECT_TRUE(Pump(parts)->enabled());
    EXPECT_EQ(parts.tank.header->text(), "Collect");
    Frames(1);
    EXPECT_TRUE(parts.blobs->Enabled());
    EXPECT_TRUE(parts.blobs->blobs()[0]->gameObject().activeSelf());
    // One model is shown: the old one went.
    EXPECT_EQ(parts.driller->GetComponentsInChildren<OilDrillerModel>().size(), 1u);
}

TEST_F(OilDrillerTest, ALaterLevelSwapsTheModelAndSpeedsThePumpUpAfterARandomWait) {
    SaveLevel(UpgradeType::OilDrillerNo2, 2);
    DrillerParts parts = MakeDriller(UpgradeType::OilDrillerNo2);
    Frames(93);
    ASSERT_FLOAT_EQ(Pump(parts)->speed(), 1.2f);

    settings->UpgradeData.LevelUp(UpgradeType::OilDrillerNo2);
    EXPECT_EQ(ModelName(parts), "Pump3");
    EXPECT_FLOAT_EQ(Pump(parts)->speed(), 1.0f) << "the new pump runs at its own speed until the wait ends";
    // 8 frames are 0.089 s, short of the earliest change. With the 85 below they make 93 frames or
    // 1.03 s, and level 3 then gives 0.5 + 0.35 x 3 = 1.55.
    Frames(8); // under 0.1 s
    EXPECT_FLOAT_EQ(Pump(parts)->speed(), 1.0f);
    Frames(85); // past 1 s
    EXPECT_FLOAT_EQ(Pump(parts)->speed(), 1.55f);
}

TEST_F(OilDrillerTest, AnUpgradeInTheFirstTwoFramesIsNotHeardButTheSavedLevelIsRead) {
    DrillerParts parts = MakeDriller(UpgradeType::OilDrillerNo3);
    // Sent before the first frame, when the driller has no handler yet: it misses the signal and
    // so the burst, but reads level 1 from the store when it loads its model.
    settings->UpgradeData.LevelUp(UpgradeType::OilDrillerNo3);
    EXPECT_FALSE(parts.driller->isSubscribed());
    Frames(2);
    EXPECT_TRUE(parts.driller->isSubscribed());
    EXPECT_FALSE(parts.levelUp->isPlaying());
    EXPECT_EQ(ModelName(parts), "Pump1") << "the model is loaded for the saved level";
    EXPECT_TRUE(parts.blobs->Enabled());
}

TEST_F(OilDrillerTest, ADestroyedDrillerDropsItsHandlersAtOnceOrNeverAddsThem) {
    // Counted first because the recorder added in SetUp is already among the handlers.
    const std::size_t before = GameSignals::OnUpgrade.Count();
    SaveLevel(UpgradeType::OilDrillerNo2, 1);
    DrillerParts kept = MakeDriller(UpgradeType::OilDrillerNo2, "Kept");
    Frames(3); // its pump's start wait (up to 1 s) is still running when it goes
    ASSERT_EQ(GameSignals::OnUpgrade.Count(), before + 2) << "the driller and its tank";
    ASSERT_EQ(kept.blobs->OnBlobPieceCompleted.Count(), 1u);
    // No frame is stepped before the next check, so the handler has to go during the call itself.
    // The tank is an object of its own and keeps its handler.
    engine::Object::DestroyImmediate(&kept.driller->gameObject());
    EXPECT_EQ(GameSignals::OnUpgrade.Count(), before + 1) << "only the tank's is left";

    // Destroyed before its handlers are due (and before its one-frame wait ends): nothing is added later, its tank
    // is not initialised and nothing fails.
    DrillerParts early = MakeDriller(UpgradeType::OilDrillerNo3, "Early");
    // By now the tank has added its handler and the driller has not, so the count must stay as it
    // is.
    const std::size_t withTank = GameSignals::OnUpgrade.Count();
    engine::Object::DestroyImmediate(&early.driller->gameObject());
    Frames(5);
    EXPECT_EQ(GameSignals::OnUpgrade.Count(), withTank);
    EXPECT_FALSE(early.tank.tank->isInitialized());
    // Sends a signal after the driller has gone; a handler left behind would be called now.
    settings->UpgradeData.LevelUp(UpgradeType::OilDrillerNo3);
    Frames(2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0u);
}

TEST_F(OilDrillerTest, ACompletedBlobStoresTheLevelsAmountAndNothingWhileLocked) {
    DrillerParts locked = MakeDriller(UpgradeType::OilDrillerNo3, "Locked");
    SaveLevel(UpgradeType::OilDrillerNo2, 2);
    DrillerParts running = MakeDriller(UpgradeType::OilDrillerNo2, "Running");
    // Three frames are too few for a real arrival: the 5-unit path at speed 50 takes 0.1 s, or 9
    // frames. What is stored below comes from the direct calls alone.
    Frames(3);
    locked.driller->OnBlobPieceCompleted();
    running.driller->OnBlobPieceCompleted();
    EXPECT_FLOAT_EQ(Stored(UpgradeType::OilDrillerNo3), 0.0f);
    // Level 2 stores 3 litres per piece, and its tank holds 35.
    EXPECT_FLOAT_EQ(Stored(UpgradeType::OilDrillerNo2), 3.0f);
    EXPECT_FALSE(running.driller->IsTankFull());
    SetStored(UpgradeType::OilDrillerNo2, 35.0f);
    EXPECT_TRUE(running.driller->IsTankFull());
}

TEST_F(OilDrillerTest, TheLevelListIsCheckedOnceWithEveryProblemNamed) {
    auto& list = settings->UpgradeData.UpgradeDataContainer.OilDrillerUpgradeData;
    // Edits the shared settings before the drillers are made, so the check that runs with them
    // meets the same problems.
    list.UpgradeData[1].TankCapacity = 0.0f;
    list.UpgradeData[2].Model = engine::Ref<engine::GameObject>();
    list.UpgradeData[3].Model = Template("NotAPump");
    list.UpgradeData[3].Amount = -1.0f;
    list.UpgradeData[0].TankCapacity = 0.0f; // a locked driller needs no capacity

    const std::vector<std::string> problems = OilDrillerListCheck::Problems(list, "where");
    // Problems come in level order, and level 3 shows that one entry can have two.
    EXPECT_THAT(problems,
                ElementsAre(HasSubstr("where/1/TankCapacity"), HasSubstr("where/2/Model: no pump model"),
                            HasSubstr("where/3/Model: the template NotAPump has no"), HasSubstr("where/3/Amount")));
    EXPECT_THAT(OilDrillerListCheck::Problems({}, "empty"), ElementsAre(HasSubstr("the list is empty")));

    MakeDriller(UpgradeType::OilDrillerNo1, "One");
    MakeDriller(UpgradeType::OilDrillerNo2, "Two");
    Frames(2);
    // Four problems give four lines; a check per driller would have logged eight.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 4u) << "once for the asset, not once per driller";
    EXPECT_TRUE(log.Contains(
        "TestPlayerSettings: UpgradeData/UpgradeDataContainer/OilDrillerUpgradeData/UpgradeData/1/TankCapacity"));
}

} // namespace
} // namespace oil_test
