#include "Quarrix/Tutorial/TutorialFixture.h"

#include "engine/math/Quaternion.h"

#include <gmock/gmock.h>

namespace tutorial_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr float kDt = 1.0f / 90.0f;

// The steps driven by hand: the manager has nothing left to run (every step and the chain are saved as done).
class TutorialStepTest : public TutorialFixture {
protected:
    void Build() {
        EndChain();
        for (int i = 0; i < 7; ++i)
            SaveDone(i);
        TutorialFixture::Build();
        player->m_Agent->SetEnabled(false);
        Frames(1);
    }
    TutorialStep& Step(int i) { return *steps[static_cast<std::size_t>(i)]; }
};

struct TurnCase {
    const char* name;
    float rotateSpeed;
    float degreesLeft; // between the arrow and its goal after the first pass
};

class TutorialArrowTurnTest : public TutorialStepTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TutorialArrowTurnTest, TheArrowTurnsByTheRotateSpeedMinusTheFrameTime) {
    const TurnCase& c = GetParam();
    authoring.rotateSpeed = c.rotateSpeed;
    Build();
    targets[kSell]->SetPosition(engine::Vector3(10.0f, 3.0f, 0.0f)); // along +x: a quarter turn from the start
    Step(kSell).StartTutorial(*manager, false).Forget();
    ASSERT_TRUE(GuidesWithin(TutorialID::SellMine, 1.0f));
    const engine::Quaternion goal = engine::Quaternion::Euler(0.0f, 90.0f, 0.0f);
    EXPECT_NEAR(engine::Quaternion::Angle(arrow->transform().rotation(), goal), c.degreesLeft, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Table, TutorialArrowTurnTest,
                         ::testing::Values(TurnCase{"AtOnceAboveOnePlusTheFrameTime", 1.0f + kDt, 0.0f},
                                           TurnCase{"PartOfTheWay", 0.5f, 90.0f * (1.0f - (0.5f - kDt))},
                                           TurnCase{"NotAtTheFrameTime", kDt, 90.0f},
                                           TurnCase{"NotBelowIt", 0.0f, 90.0f}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(TutorialStepTest, TheArrowFollowsThePlayerAndHidesNearTheTargetWhileTheMarkerStays) {
    Build();
    targets[kSell]->SetPosition(engine::Vector3(1.0f, 0.0f, 0.0f)); // within the 1.5 of the disable distance
    Step(kSell).StartTutorial(*manager, false).Forget();
    ASSERT_TRUE(GuidesWithin(TutorialID::SellMine, 1.0f));
    EXPECT_FALSE(arrow->activeSelf());
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_EQ(marker->transform().position(), targets[kSell]->position());

    // The distance is taken from where the arrow stood: the pass after the player moved still hides it.
    player->transform().SetPosition(engine::Vector3(6.0f, 0.0f, 0.0f));
    Frames(1);
    EXPECT_EQ(arrow->transform().position(), engine::Vector3(6.0f, 0.0f, 0.0f));
    EXPECT_FALSE(arrow->activeSelf());
    Frames(1);
    EXPECT_TRUE(arrow->activeSelf());
    EXPECT_TRUE(marker->activeSelf());

    // The marker is placed once, not followed.
    targets[kSell]->SetPosition(engine::Vector3(-8.0f, 0.0f, 0.0f));
    Frames(2);
    EXPECT_EQ(marker->transform().position(), engine::Vector3(1.0f, 0.0f, 0.0f));
}

TEST_F(TutorialStepTest, ATargetStraightAboveMakesTheIdentityTheArrowsGoal) {
    authoring.rotateSpeed = 1.0f + kDt;
    Build();
    arrow->transform().SetRotation(engine::Quaternion::Euler(0.0f, 120.0f, 0.0f));
    targets[kSell]->SetPosition(engine::Vector3(0.0f, 10.0f, 0.0f));
    Step(kSell).StartTutorial(*manager, false).Forget();
    ASSERT_TRUE(GuidesWithin(TutorialID::SellMine, 1.0f));
    EXPECT_TRUE(arrow->activeSelf()) << "10 units away in all three axes";
    EXPECT_NEAR(engine::Quaternion::Angle(arrow->transform().rotation(), engine::Quaternion::identity()), 0.0f, 0.05f);
}

TEST_F(TutorialStepTest, TheHoldDelaysTheStartOnlyAndACompletionEndsTheGuidanceOnTheNextFrame) {
    Build();
    TutorialManager::SetOnHold(true);
    engine::Task<> run = Step(kFillOil).StartTutorial(*manager, false);
    Seconds(2.0f);
    EXPECT_THAT(started, IsEmpty());
    TutorialManager::SetOnHold(false);
    ASSERT_TRUE(GuidesWithin(TutorialID::FillOil, 0.1f));
    EXPECT_TRUE(Guiding());

    // Once guiding, a walk into the mine does not stop it.
    TutorialManager::SetOnHold(true);
    Seconds(1.0f);
    EXPECT_TRUE(Guiding());
    EXPECT_FALSE(run.IsCompleted());

    engine::PlayerPrefs::DeleteKey(Key(kFillOil));
    Step(kFillOil).CompleteTutorial();
    EXPECT_TRUE(Done(kFillOil)) << "saved at once";
    EXPECT_TRUE(Guiding());
    Frames(1);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_FALSE(Guiding());
    EXPECT_FALSE(arrow->activeSelf());
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_THAT(ended, ElementsAre(TutorialID::FillOil));
}

// Runs are started 10 frames apart, so the second is queued while the first still waits.
TEST_F(TutorialStepTest, OverlappingRunsThatStillNeedTheStepGuideTogetherAndEndTogether) {
    Build();
    engine::PlayerPrefs::DeleteKey(Key(kEngine));
    engine::Task<> first = Step(kEngine).StartTutorial(*manager, true);
    Frames(10);
    engine::Task<> second = Step(kEngine).StartTutorial(*manager, true);
    Seconds(1.0f);
    EXPECT_THAT(started, ElementsAre(TutorialID::DrillUpgrade, TutorialID::DrillUpgrade));
    Step(kEngine).CompleteTutorial();
    Frames(1);
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_THAT(ended, ElementsAre(TutorialID::DrillUpgrade, TutorialID::DrillUpgrade));
}

TEST_F(TutorialStepTest, OverlappingRunsOfAStepDoneWhileTheyWaitEndSilentlyAfterTheirWaits) {
    Build();
    // A step already done ends at once, without waiting or signalling.
    engine::Task<> skipped = Step(kEngine).StartTutorial(*manager, true);
    EXPECT_TRUE(skipped.IsCompleted());

    engine::PlayerPrefs::DeleteKey(Key(kEngine));
    engine::Task<> first = Step(kEngine).StartTutorial(*manager, true);
    Frames(10);
    engine::Task<> second = Step(kEngine).StartTutorial(*manager, true);
    Frames(10);
    Step(kEngine).CompleteTutorial();

    // Each run still takes its half second and its hold test, then ends without guiding.
    Frames(24);
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_TRUE(FramesUntil([&] { return first.IsCompleted(); }, 3));
    EXPECT_FALSE(second.IsCompleted());
    EXPECT_TRUE(FramesUntil([&] { return second.IsCompleted(); }, 11));
    EXPECT_THAT(started, IsEmpty());
    EXPECT_THAT(ended, IsEmpty());
    EXPECT_FALSE(Guiding());
    EXPECT_FALSE(arrow->activeSelf());
}

TEST_F(TutorialStepTest, ARunWaitingWhenTheTutorialEndsNeverGuides) {
    Build();
    // The chain's last run has no done check; the tutorial ends while it waits, and the manager with its steps goes.
    engine::Task<> run = Step(kMineEntrance).StartTutorial(*manager, false);
    Frames(10);
    manager->OnTutorialsCompleted();
    Frames(1);
    ASSERT_EQ(engine::GameObject::Find("Tutorial"), nullptr);
    Seconds(1.0f);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_THAT(started, IsEmpty());
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(TutorialStepTest, TheSaveKeyIsTheStepsNameFollowedByItsTargetsName) {
    Build();
    EXPECT_EQ(Step(kWorkerHire).SaveKey(), "WorkerHireTutorialWorkerMine");
    engine::PlayerPrefs::SetInt("WorkerHireTutorialWorkerMine", 0);
    EXPECT_FALSE(Step(kWorkerHire).Completed());
    engine::PlayerPrefs::SetInt("WorkerHireTutorialWorkerMine", 2);
    EXPECT_FALSE(Step(kWorkerHire).Completed()) << "only 1 reads as done";
    Step(kWorkerHire).SetCompleted(true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("WorkerHireTutorialWorkerMine"), 1);
}

} // namespace
} // namespace tutorial_test
