// The upgrade panel's zone and the panel itself: opening on the stick's release, closing on its next use, re-arming
// for a player who stays, leaving, the tutorial block, and the open flag across worlds.
#include "Quarrix/Zones/ZoneFixture.h"

#include "Project/Quarrix/Core/GameSignals.h"
#include "Project/Quarrix/Tutorial/TutorialSignals.h"
#include "Project/Quarrix/UI/UpgradePanel.h"
#include "Project/Quarrix/UI/UpgradePanelToggler.h"
#include "Project/Quarrix/Zones/PlayerDetector.h"
#include "Project/Quarrix/Zones/ZoneColors.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/CanvasGroup.h"

#include <gmock/gmock.h>

namespace zones_test {
namespace {

using ::testing::Contains;
using ::testing::Not;

const engine::Vector3 kOnZone(0.0f, 0.0f, 0.0f);
// Eight units from kOnZone, far more than half the zone's width (1.3) plus the radius of the
// player's trigger (0.5), so the two never overlap here.
const engine::Vector3 kOffZone(8.0f, 0.0f, 0.0f);

// Puts a real panel and a real zone in one world and drives them through the player's position and
// the stick. The zone and the panel meet in the static flag UpgradePanelToggler::IsPanelOpen,
// which the helpers check together with the canvas group.
class UpgradePanelTest : public ZoneFixture {
protected:
    UpgradePanelToggler* toggler = nullptr;
    UpgradePanel* panel = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::SpriteRenderer* floor = nullptr;

    void SetUp() override {
        ZoneFixture::SetUp();
        {
            // The panel wakes when this scope ends and closes itself then, so its canvas group has
            // to be assigned before that.
            engine::WakeBatch batch;
            engine::GameObject* panelObject = engine::GameObject::Create("UpgradePanel");
            group = panelObject->AddComponent<engine::CanvasGroup>();
            panel = panelObject->AddComponent<UpgradePanel>();
            panel->m_Cg = group;
        }
        toggler = MakeZone<UpgradePanelToggler>("PanelZone", [this](UpgradePanelToggler& zone) {
            floor = zone.GetComponent<engine::SpriteRenderer>();
            zone.m_SpriteRenderer = floor;
            auto* box = zone.gameObject().AddComponent<engine::BoxCollider>();
            box->SetIsTrigger(true);
            box->SetSize(engine::Vector3(2.6f, 2.0f, 2.6f));
        });
        // The player's trigger, as in the base scene, starts away from the zone.
        player->transform().SetPosition(kOffZone);
        auto* sphere = player->gameObject().AddComponent<engine::SphereCollider>();
        sphere->SetRadius(0.5f);
        sphere->SetIsTrigger(true);
        auto* body = player->gameObject().AddComponent<engine::Rigidbody>();
        // Kinematic and free of gravity, so the player stays exactly where StepOn and StepOff put
        // it.
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        player->gameObject().AddComponent<PlayerDetector>()->m_Player = player;
        Frames(2);
    }

    // The three canvas group settings and the static flag must agree. Shown and Hidden are not
    // each other's negation: a half-switched panel, say visible but with the flag still false,
    // satisfies neither.
    bool Shown() const {
        return group->alpha() == 1.0f && group->interactable() && group->blocksRaycasts() &&
               UpgradePanelToggler::IsPanelOpen;
    }
    bool Hidden() const {
        return group->alpha() == 0.0f && !group->interactable() && !group->blocksRaycasts() &&
               !UpgradePanelToggler::IsPanelOpen;
    }
    // Moves the player in one jump and then runs three frames, so the overlap is noticed before
    // the caller goes on. The stick is left as it is, and the caller decides beforehand whether it
    // is held.
    void StepOn() {
        player->transform().SetPosition(kOnZone);
        Frames(3);
    }
    void StepOff() {
        player->transform().SetPosition(kOffZone);
        Frames(3);
    }
};

TEST_F(UpgradePanelTest, OpensOnTheReleaseClosesOnTheNextUseAndReopensForAPlayerWhoStays) {
    EXPECT_TRUE(Hidden()); // the panel closes itself when it wakes

    // The stick must be in use before the player arrives; with it released, the zone would open
    // the panel soon after the step.
    HoldStick();
    StepOn();
    EXPECT_TRUE(Reaches(*floor, ZoneColors::kYellow));
    // Yellow means the zone is armed; these extra frames show that waiting alone never opens it.
    Frames(60);
    EXPECT_TRUE(Hidden()) << "the panel waits for the stick to be let go on the zone";

    ReleaseStick();
    ASSERT_TRUE(FramesUntil([&] { return Shown(); }, 5));
    const float openedAt = engine::Time::time();

    // A touch right after opening closes the panel only from 0.1 s on.
    HoldStick();
    // The limit of 30 frames is well past the listening delay, so a timeout here means that the
    // touch was missed.
    ASSERT_TRUE(FramesUntil([&] { return Hidden(); }, 30));
    const float closedAfter = engine::Time::time() - openedAt;
    // The small tolerance absorbs float error in the subtraction of two clock times.
    EXPECT_GE(closedAfter, UpgradePanelToggler::kCloseListenDelay - 1e-4f);
    // Allows three frames of 1/90 s after the delay: with a delay of 0.1 s the panel must be gone
    // by about 0.133 s.
    EXPECT_LE(closedAfter, UpgradePanelToggler::kCloseListenDelay + 3.0f / 90.0f);

    // Still on the zone with the stick in use: the zone re-arms and opens again on the next release.
    EXPECT_TRUE(Reaches(*floor, ZoneColors::kYellow));
    EXPECT_TRUE(Hidden());
    ReleaseStick();
    ASSERT_TRUE(FramesUntil([&] { return Shown(); }, 5));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(UpgradePanelTest, WalkingOffBeforeLettingGoOpensNothing) {
    HoldStick();
    StepOn();
    EXPECT_TRUE(Reaches(*floor, ZoneColors::kYellow));
    // Leaving has to come before the release: letting go while still on the zone would open the
    // panel.
    StepOff();
    ReleaseStick();
    Frames(30);
    EXPECT_TRUE(Hidden());
    EXPECT_TRUE(Near(floor->color(), engine::Color::white()));
    // Leaving cancels the pending wait, which is logged once as a warning and not as an error.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "UpgradePanelToggler: Interact canceled"), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(UpgradePanelTest, LeavingRightAfterOpeningClosesThePanelWithoutAnError) {
    StepOn(); // the stick is released: the panel opens at the next test of the wait
    ASSERT_TRUE(FramesUntil([&] { return Shown(); }, 5));
    // Gone within 0.1 s, before the close listening began to watch the stick.
    player->transform().SetPosition(kOffZone);
    // The stick is never held in this test, so the panel can close here just because the player
    // left.
    Frames(2);
    EXPECT_TRUE(Hidden());
    // Gives the cancelled wait time to show any late effect, such as opening the panel again.
    Frames(30);
    EXPECT_TRUE(Hidden());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    // The message names the wait that was cut short: ResetCheck after the panel has opened,
    // Interact while it is still waiting to open.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "UpgradePanelToggler: ResetCheck canceled"), 1u);

    // Coming back opens it again.
    StepOn();
    EXPECT_TRUE(FramesUntil([&] { return Shown(); }, 5));
}

TEST_F(UpgradePanelTest, AnotherTutorialStepBlocksTheZoneUntilAnyStepEnds) {
    struct Case {
        TutorialID started;
        bool blocked;
        const char* logged;
    };
    // The order matters. No step ends between the cases, so the block set by SellMine is still on
    // when DrillUpgrade starts, and the second case shows that this start itself lifts it.
    for (const Case& c : {Case{TutorialID::SellMine, true, "UpgradePanelToggler: OnTutorialStarted: True"},
                          Case{TutorialID::DrillUpgrade, false, "UpgradePanelToggler: OnTutorialStarted: False"}}) {
        SCOPED_TRACE(static_cast<int>(c.started));
        // Popups and log are emptied for each case, so the popup of the blocked case can't leak
        // into the check that expects none.
        popups.clear();
        log.Clear();
        TutorialSignals::OnTutorialStarted.Invoke(c.started);
        EXPECT_EQ(toggler->interactBlock(), c.blocked);
        EXPECT_EQ(log.Count(engine::LogLevel::Info, c.logged), 1u);
        StepOn();
        if (c.blocked) {
            EXPECT_THAT(PopupTexts(), Contains("First, follow the directional arrow!"));
            // The refusal is a flash: the floor must first get to red and then return to white
            // while the player is still standing there.
            EXPECT_TRUE(Reaches(*floor, ZoneColors::kRed));
            EXPECT_TRUE(Reaches(*floor, engine::Color::white()));
            EXPECT_TRUE(Hidden());
        } else {
            EXPECT_THAT(PopupTexts(), Not(Contains("First, follow the directional arrow!")));
            EXPECT_TRUE(FramesUntil([&] { return Shown(); }, 5));
            // Closes the panel by signal before the player steps off, so the next part starts with
            // a closed panel.
            GameSignals::UpgradePanelCloseRequest.Invoke();
        }
        StepOff();
    }
    // Any step's end unblocks, whatever its id.
    TutorialSignals::OnTutorialStarted.Invoke(TutorialID::WorkerHire);
    // Confirms the block is on first; without that, the check after the completion signal would
    // pass for nothing.
    ASSERT_TRUE(toggler->interactBlock());
    // Ends a different step from the one that was started, to show that the ids are not matched.
    TutorialSignals::OnTutorialCompleted.Invoke(TutorialID::OilDriller);
    EXPECT_FALSE(toggler->interactBlock());
    StepOn();
    EXPECT_TRUE(FramesUntil([&] { return Shown(); }, 5));
}

using UpgradePanelWorldTest = engine::testing::EngineTest;

// Runs without a zone: the flag lives in UpgradePanelToggler, but here the panel alone changes it
// in answer to the two request signals.
TEST_F(UpgradePanelWorldTest, TheOpenFlagFollowsThePanelAndStartsFalseInANewWorld) {
    {
        engine::WakeBatch batch;
        engine::GameObject* object = engine::GameObject::Create("UpgradePanel");
        // The batch keeps the panel asleep until m_Cg is set, whichever of the two components is
        // added first.
        object->AddComponent<UpgradePanel>()->m_Cg = object->AddComponent<engine::CanvasGroup>();
    }
    GameSignals::UpgradePanelOpenRequest.Invoke();
    ASSERT_TRUE(UpgradePanelToggler::IsPanelOpen);
    // The flag is static and was just seen to be true, so false afterwards means that the reset
    // restored it. Objects from the old world, such as the panel above, must not be used past this
    // point.
    engine::testing::ResetEngine();
    EXPECT_FALSE(UpgradePanelToggler::IsPanelOpen);

    // A panel without its canvas group says so and still keeps the flag.
    {
        engine::WakeBatch batch;
        engine::GameObject::Create("Broken")->AddComponent<UpgradePanel>();
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "UpgradePanel: no canvas group assigned"), 1u);
    GameSignals::UpgradePanelOpenRequest.Invoke();
    // Other code reads the flag, so it must follow the requests even when there is no canvas group
    // to show or hide.
    EXPECT_TRUE(UpgradePanelToggler::IsPanelOpen);
    GameSignals::UpgradePanelCloseRequest.Invoke();
    EXPECT_FALSE(UpgradePanelToggler::IsPanelOpen);
}

} // namespace
} // namespace zones_test
