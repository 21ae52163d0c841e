/*
 * Checks when a mine entrance lets the player in, how a refusal shows, and what happens on the way
 * back out. The fixture wires an entrance to a fuel controller, a screen fade and two walking
 * points, and two signal listeners append to one shared list, so a test can read both whether the
 * signals fired and in which order. Tests set the fuel, start the interaction, advance frames by
 * hand and then look at the list, the popups, the log and the indicator colour. The fuel
 * controller is bound in the container before the entrance is made, so that it is there to be
 * injected.
 */
#include "ZoneFixture.h"

#include "Project/Quarrix/Cameras/CameraTransition.h"
#include "Project/Quarrix/Core/GameManager.h"
#include "Project/Quarrix/Core/GameSignals.h"
#include "Project/Quarrix/Mine/Fuel/FuelController.h"
#include "Project/Quarrix/Tutorial/TutorialManager.h"
#include "Project/Quarrix/Tutorial/TutorialSignals.h"
#include "Project/Quarrix/Zones/MineEntrance.h"
#include "Project/Quarrix/Zones/ZoneColors.h"

#include "engine/physics/BoxCollider.h"
#include "engine/ui/CanvasGroup.h"

#include <gmock/gmock.h>

namespace zones_test {
namespace {

using ::testing::ElementsAre;

class MineEntranceTest : public ZoneFixture {
protected:
    MineEntrance* entrance = nullptr;
    FuelController* fuel = nullptr;
    engine::BoxCollider* collider = nullptr;
    std::vector<std::string> events;

    void SetUp() override {
        ZoneFixture::SetUp();
        {
            // The canvas group is assigned and the fuel controller injected inside this scope, so
            // the wiring is complete when the batch ends.
            engine::WakeBatch batch;
            engine::GameObject* fade = engine::GameObject::Create("Fade");
            fade->AddComponent<CameraTransition>()->m_TranstionCG = fade->AddComponent<engine::CanvasGroup>();
            fuel = engine::GameObject::Create("Fuel")->AddComponent<FuelController>();
            container->Inject(*fuel);
        }
        container->BindInstance(fuel);
        entrance = MakeZone<MineEntrance>("MineEntrance", [](MineEntrance& e) {
            e.m_IndicatorSR = e.GetComponent<engine::SpriteRenderer>();
            engine::GameObject* inside = engine::GameObject::Create("Inside");
            // The inside point lies at positive z and the outside point at negative z; the
            // walk-out test uses that sign to tell on which side the player ended up.
            inside->transform().SetPosition(engine::Vector3(0.0f, 0.0f, 1.5f));
            engine::GameObject* outside = engine::GameObject::Create("Outside");
            outside->transform().SetPosition(engine::Vector3(0.0f, 0.0f, -1.0f));
            e.Entrance = &inside->transform();
            e.Exit = &outside->transform();
        });
        collider = entrance->gameObject().AddComponent<engine::BoxCollider>();
        collider->SetIsTrigger(true);
        player->SetEnabled(true);
        Frames(1); // the gauge shows the Oil balance on its first frame
        TutorialSignals::OnMineEntranceTutorialAchieved.Add(engine::Delegate<void()>::Keyed(
            this, [this] { events.push_back("tutorial"); }, 4));
        GameSignals::LevelStartRequest.Add(engine::Delegate<void()>::Keyed(
            this, [this] { events.push_back("walk"); }, 5));
    }
};

struct FuelCase {
    const char* name;
    float fuel;
    bool lets_in;
};

class MineEntranceFuelTest : public MineEntranceTest, public ::testing::WithParamInterface<FuelCase> {};

TEST_P(MineEntranceFuelTest, LetsThePlayerInOnlyWithMoreThanOneUnitOfFuel) {
    const FuelCase& c = GetParam();
    // The expected log lines read "tutorial: True", so a tutorial manager has to exist before the
    // interaction starts.
    engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    // Written after the frame that SetUp runs, so the gauge's first-frame work is already over
    // when the test value goes in.
    fuel->m_Fuel = c.fuel;
    entrance->Interact(*player).Forget();
    Frames(2);
    if (c.lets_in) {
        // The tutorial hears of it before the walk starts.
        EXPECT_THAT(events, ElementsAre("tutorial", "walk"));
        EXPECT_FALSE(player->InteractAllowed());
        EXPECT_TRUE(popups.empty());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "MineEntrance: InteractState: True, tutorial: True"));
        // Green or red has to be reached first and white afterwards, so these two checks cannot
        // change places.
        EXPECT_TRUE(Reaches(*entrance->m_IndicatorSR, ZoneColors::kGreen));
    } else {
        EXPECT_TRUE(events.empty());
        EXPECT_TRUE(player->InteractAllowed());
        EXPECT_THAT(PopupTexts(), ElementsAre("Out of fuel! Fill the tank first!"));
        EXPECT_FALSE(popups[0].IsWorldSpace);
        EXPECT_EQ(HapticCount(engine::HapticPreset::Warning), 1);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "MineEntrance: InteractState: False, tutorial: True"));
        EXPECT_TRUE(Reaches(*entrance->m_IndicatorSR, ZoneColors::kRed));
    }
    EXPECT_TRUE(Reaches(*entrance->m_IndicatorSR, ZoneColors::kWhite));
}

// 1.0 and 1.01 sit on either side of the limit: exactly one unit is still refused, so a check for
// "at least one" would fail the ExactlyOne case.
INSTANTIATE_TEST_SUITE_P(Table, MineEntranceFuelTest,
                         ::testing::Values(FuelCase{"Empty", 0.0f, false}, FuelCase{"ExactlyOne", 1.0f, false},
                                           FuelCase{"JustAboveOne", 1.01f, true}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(MineEntranceTest, LeavingBeforeTheReleaseCancelsTheWait) {
    // Plenty of fuel, so that an empty event list can only come from the cancelled wait and not
    // from a refusal.
    fuel->m_Fuel = 10.0f;
    HoldStick();
    entrance->Interact(*player).Forget();
    EXPECT_TRUE(Reaches(*entrance->m_IndicatorSR, ZoneColors::kYellow));
    entrance->Disconnect();
    // The stick is still held during these two frames, so the waiting interaction meets the
    // departure before it can meet the release.
    Frames(2);
    ReleaseStick();
    EXPECT_TRUE(Reaches(*entrance->m_IndicatorSR, ZoneColors::kWhite));
    // Gives a walk that was wrongly started time to show up in the events.
    Frames(30);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "MineEntrance: Interact canceled"), 1u);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(player->InteractAllowed());
}

TEST_F(MineEntranceTest, TheWalkInSwitchesToMiningAndTheEntranceIsOffUntilTheWalkOutEnds) {
    fuel->m_Fuel = 10.0f;
    entrance->Interact(*player).Forget();
    // An assertion that stops the test, because the walk out below makes sense only from the
    // mining state. The limit of 1500 frames keeps a stuck walk from hanging the run.
    ASSERT_TRUE(FramesUntil([] { return GameManager::GameState() == GameState::Mining; }, 1500));
    EXPECT_FALSE(collider->enabled());

    GameManager::ChangeGameState(GameState::IdleArcade);
    ASSERT_TRUE(FramesUntil([this] { return collider->enabled(); }, 1500));
    // The collider comes back once the player is on the outer side, on the way to z = -1. Coming
    // back earlier, it could catch the player still walking through.
    EXPECT_LT(player->transform().position().z, -0.4f);
    Frames(60);
    EXPECT_TRUE(player->InteractAllowed());
}

} // namespace
} // namespace zones_test
