/*
 * Plays the character through stick movement, the walk into the mine, the walk back out and the
 * level-up effect, in a small scene built by the fixture. OnMineEnter takes control away and
 * starts both a walk to the entrance point and a fade to black; once the screen is black the
 * entrance is entered and the game state becomes Mining. Changing the state to IdleArcade warps
 * the character to the entrance point, walks it to the exit point and gives control back after a
 * pause. The scripted stick, the signals and the game state are shared statics, so tests steer the
 * character through them.
 */
#include "Quarrix/support/QuarrixTest.h"
#include "Quarrix/support/StandIns.h"

#include "Project/Quarrix/Cameras/CameraTransition.h"
#include "Project/Quarrix/Core/GameManager.h"
#include "Project/Quarrix/Core/GameSignals.h"
#include "Project/Quarrix/Player/Player.h"
#include "Project/Quarrix/Tutorial/TutorialManager.h"

#include "Novu/UI/UISignals.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/math/Vector2.h"
#include "engine/ui/CanvasGroup.h"

#include <cmath>
#include <vector>

namespace Project::Quarrix {
namespace {

// Length of one test frame, 90 to the second; it serves here as the unit for timing tolerances.
constexpr float kDt = 1.0f / 90.0f;

// The player with its subscription switch in reach.
class ExposedPlayer : public Player {
public:
    using Player::Subscriptions;
};

// Distance on the ground plane. Height is left out because an entrance point may lie above or
// below the character.
float Ground(const engine::Vector3& a, const engine::Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

class PlayerTest : public Testing::QuarrixTest {
protected:
    void SetUp() override {
        QuarrixTest::SetUp();
        joystick = engine::GameObject::Create("Joystick")->AddComponent<engine::OnScreenJoystick>();

        auto* fade = engine::GameObject::Create("Fade");
        overlay = fade->AddComponent<engine::CanvasGroup>();
        // The screen starts clear, so an alpha of 1 later on can only come from a fade.
        overlay->SetAlpha(0.0f);
        fade->AddComponent<CameraTransition>()->m_TranstionCG = overlay;

        auto* entranceObject = engine::GameObject::Create("MineEntrance");
        entrance = entranceObject->AddComponent<Testing::StandInEntrance>();
        auto* inside = engine::GameObject::Create("Entrance");
        // With the character starting at the origin, the way in is 6 units along z and the way out
        // runs back from z = 6 to z = 2.
        inside->transform().SetPosition({0, 0, 6});
        auto* outside = engine::GameObject::Create("Exit");
        outside->transform().SetPosition({0, 0, 2});
        entrance->m_Entrance = &inside->transform();
        entrance->m_Exit = &outside->transform();

        auto* object = engine::GameObject::Create("Player");
        // The object stays inactive until its references are set and the joystick is injected;
        // activating it earlier would let the player start up half wired.
        object->SetActive(false);
        agent = object->AddComponent<engine::NavMeshAgent>();
        animator = object->AddComponent<engine::Animator>();
        animator->AddParameter(engine::AnimatorParameter{"speed"});
        particle = object->AddComponent<engine::ParticleSystem>();
        // Without this the particles could already be playing, and the upgrade test could not tell
        // that the upgrade started them.
        particle->main().playOnAwake = false;
        player = object->AddComponent<ExposedPlayer>();
        player->m_Agent = agent;
        player->m_Animator = animator;
        player->m_LevelUpParticle = particle;
        // The joystick has to be bound before Inject, which resolves the player's dependencies
        // from the container.
        Di().BindInstance(*joystick);
        Di().Inject(*player);
        object->SetActive(true);

        GameSignals::LevelStartRequest.Add(engine::Delegate<void()>::Keyed(this, [this] { ++levelRequests; }));
        UISignals::OnTextPopUpRequest.Add(
            engine::Delegate<void(TextPopUpArgs)>::Keyed(this, [this](TextPopUpArgs args) { popUps.push_back(args); }));
    }
    // The pop-up listener captures this fixture and must not outlive it. The scripted stick is
    // static and keeps its last value, so it is centred again for the next test.
    void TearDown() override {
        UISignals::OnTextPopUpRequest.Clear();
        engine::Input::SetScriptedStick({0, 0});
        QuarrixTest::TearDown();
    }

    engine::Vector3 Position() const { return player->transform().position(); }
    void Stick(float x, float y) { engine::Input::SetScriptedStick({x, y}); }

    engine::OnScreenJoystick* joystick = nullptr;
    engine::CanvasGroup* overlay = nullptr;
    Testing::StandInEntrance* entrance = nullptr;
    engine::NavMeshAgent* agent = nullptr;
    engine::Animator* animator = nullptr;
    engine::ParticleSystem* particle = nullptr;
    ExposedPlayer* player = nullptr;
    int levelRequests = 0;
    std::vector<TextPopUpArgs> popUps;
};

TEST_F(PlayerTest, AStickAtTheThresholdDoesNotMoveButTheAnimatorFollowsIt) {
    // The threshold itself does not count as movement: 0.25 leaves the position exactly at zero,
    // while the animator still receives the stick's length.
    Stick(0.25f, 0.0f);
    Frames(45);
    EXPECT_EQ(Position(), engine::Vector3::zero());
    EXPECT_NEAR(animator->GetFloat("speed"), 0.25f, 1e-3f);
}

TEST_F(PlayerTest, AFullStickMovesHalfAUnitPerSecondAtSpeedFive) {
    Stick(0.0f, 1.0f);
    Frames(90);
    // One second at speed 5 covers 0.5 units, a tenth of the speed value; the tests that set 50
    // therefore walk at 5 units per second.
    EXPECT_NEAR(Position().z, 0.5f, 1e-3f);
    EXPECT_NEAR(Position().x, 0.0f, 1e-6f);
    // A half-pulled stick moves half as far: the stick vector is not normalised.
    Stick(-0.5f, 0.0f);
    Frames(90);
    EXPECT_NEAR(Position().x, -0.25f, 1e-3f);
    // The animator gets the length of the stick vector, so a pull to -0.5 reads as 0.5.
    EXPECT_NEAR(animator->GetFloat("speed"), 0.5f, 1e-3f);
}

TEST_F(PlayerTest, TheCharacterTurnsTowardsTheStickAtItsRotationSpeed) {
    Stick(1.0f, 0.0f);
    Frames(10);
    // At the default rotation speed ten frames turn the character too little to notice. At 1000 a
    // single frame completes the quarter turn and stops at the stick's direction without
    // overshooting.
    EXPECT_TRUE(engine::Quaternion::Approximately(player->transform().rotation(), engine::Quaternion::identity()));
    player->m_RotationSpeed = 1000.0f;
    Frames(1);
    EXPECT_TRUE(engine::Vector3::Approximately(player->transform().forward(), engine::Vector3::right()));
}

TEST_F(PlayerTest, TheStartUpStateEventDoesNotMoveTheCharacter) {
    // A new GameManager announces its state. No mine has been entered yet, so the player must not
    // take this for a return from a run and start the walk out.
    engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    Frames(60);
    EXPECT_EQ(Position(), engine::Vector3::zero());
    EXPECT_TRUE(player->available());
    EXPECT_TRUE(player->InteractAllowed());
}

TEST_F(PlayerTest, TheWalkIntoTheMineHoldsTheTutorialAndEntersOnceTheScreenIsBlack) {
    player->m_Speed = 50.0f; // 5 units per second
    // Both values start at -1, which no real alpha or time can equal, so a Mining event that does
    // not arrive fails the checks below.
    float alphaAtEnter = -1.0f;
    float timeAtEnter = -1.0f;
    GameManager::AddGameStateListener(OnGameStateChanged::Keyed(this,
                                                                [&](GameState state) {
                                                                    if (state == GameState::Mining) {
                                                                        alphaAtEnter = overlay->alpha();
                                                                        timeAtEnter = engine::Time::time();
                                                                    }
                                                                }),
                                      true);
    player->OnMineEnter(*entrance);
    // These effects are checked before any frame runs, so OnMineEnter must apply them within the
    // call; otherwise the player could interact again during the first frame.
    EXPECT_TRUE(TutorialManager::OnHold());
    EXPECT_EQ(levelRequests, 1);
    EXPECT_FALSE(player->InteractAllowed());
    EXPECT_FALSE(player->available());
    EXPECT_EQ(player->currentMineEntrance(), entrance);

    // The stick is ignored while walking; the walk stops within 1 unit of the entrance point.
    Stick(1.0f, 0.0f);
    // About 5 units at 5 units per second take one second, or 90 frames. A step is about 0.056
    // units, so the stop lands just inside the 1 unit radius, between 0.9 and 1.0.
    ASSERT_TRUE(FramesUntil([&] { return agent->isStopped(); }, 200));
    EXPECT_NEAR(Position().x, 0.0f, 1e-5f);
    EXPECT_LT(Ground(Position(), {0, 0, 6}), 1.0f);
    EXPECT_GT(Ground(Position(), {0, 0, 6}), 0.9f);
    // Arriving is not enough to enter: the walk ends after about 1 s, the fade at 1.5 s.
    EXPECT_EQ(entrance->enters, 0);

    // Enter comes when the fade-out (0.5 s after a 1 s delay) is done.
    ASSERT_TRUE(FramesUntil([&] { return entrance->enters == 1; }, 120));
    EXPECT_EQ(alphaAtEnter, 1.0f);
    // The delay and the fade run from the OnMineEnter call, at time zero, and not from the end of
    // the walk, which would give about 2.5 s.
    EXPECT_NEAR(timeAtEnter, 1.5f, 3 * kDt);
    EXPECT_EQ(GameManager::GameState(), GameState::Mining);

    // The fade-in after entering waits for the mine.
    GameManager::SetTransitionValid(false);
    Frames(90);
    EXPECT_EQ(overlay->alpha(), 1.0f);
    GameManager::SetTransitionValid(true);
    EXPECT_TRUE(FramesUntil([&] { return overlay->alpha() == 0.0f; }, 90));
    // The end of the fade-in does not return control; interaction and the tutorial stay held until
    // the character has walked out again.
    EXPECT_FALSE(player->InteractAllowed());
    EXPECT_TRUE(TutorialManager::OnHold());
}

TEST_F(PlayerTest, AfterARunTheCharacterWalksOutAndGetsControlBackHalfASecondLater) {
    player->m_Speed = 50.0f;
    player->OnMineEnter(*entrance);
    ASSERT_TRUE(FramesUntil([&] { return entrance->enters == 1; }, 300));
    GameManager::SetTransitionValid(true);

    GameManager::ChangeGameState(GameState::IdleArcade);
    // Warped to the entrance point, then walking to the exit point.
    EXPECT_LT(Ground(Position(), {0, 0, 6}), 0.1f);
    EXPECT_FALSE(agent->isStopped());
    ASSERT_TRUE(FramesUntil([&] { return entrance->exitCompletes == 1; }, 200));
    const float arrived = engine::Time::time();
    // The walk out stops closer to its target than the walk in, within 0.5 units instead of 1.
    EXPECT_LT(Ground(Position(), {0, 0, 2}), 0.5f);
    // The exit is reported complete on arrival, while the character stays unavailable for another
    // half second, about 45 frames.
    EXPECT_FALSE(player->available());
    ASSERT_TRUE(FramesUntil([&] { return player->available(); }, 100));
    EXPECT_NEAR(engine::Time::time() - arrived, 0.5f, 2 * kDt);
    EXPECT_TRUE(player->InteractAllowed());
    EXPECT_FALSE(TutorialManager::OnHold());

    // Control is back: the stick moves the character again.
    const engine::Vector3 before = Position();
    Stick(1.0f, 0.0f);
    Frames(9);
    EXPECT_GT(Position().x, before.x);
}

TEST_F(PlayerTest, EntrancePointsAtAnotherHeightStillEndTheWalks) {
    player->m_Speed = 50.0f;
    // The points lie 3 above and 2 below the starting height, more than either stopping distance.
    // If height counted towards the distance, a character at ground level could stand right at the
    // point and still not arrive.
    entrance->m_Entrance->SetPosition({0, 3, 6});
    entrance->m_Exit->SetPosition({0, -2, 2});
    player->OnMineEnter(*entrance);
    ASSERT_TRUE(FramesUntil([&] { return entrance->enters == 1; }, 300));
    GameManager::SetTransitionValid(true);
    GameManager::ChangeGameState(GameState::IdleArcade);
    EXPECT_TRUE(FramesUntil([&] { return player->available(); }, 300));
}

TEST_F(PlayerTest, DestroyingThePlayerDuringTheWalkInEndsTheWalkQuietly) {
    player->m_Speed = 50.0f;
    player->OnMineEnter(*entrance);
    Frames(10);
    engine::Object::Destroy(&player->gameObject());
    // Just over 2.2 s, well past the 1.5 s at which the mine would have been entered, so a
    // continuation that outlived the player would show up as an enter or a logged error.
    Frames(200);
    EXPECT_EQ(entrance->enters, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(PlayerTest, EveryUpgradeShowsTheLevelUpEffectAboveTheCharacter) {
    // Moves the character off the origin so that the pop-up position proves it follows the
    // character: (2, 0, 1) raised by 4 gives (2, 4, 1).
    agent->Warp({2, 0, 1});
    GameSignals::OnUpgrade.Invoke(UpgradeType::OilDrillerNo2, 1.0f, 1);
    EXPECT_TRUE(particle->isPlaying());
    ASSERT_EQ(popUps.size(), 1u);
    EXPECT_EQ(popUps[0].Text, "Level Up!");
    EXPECT_EQ(popUps[0].Position, engine::Vector3(2, 4, 1));
    EXPECT_TRUE(popUps[0].IsWorldSpace);
    EXPECT_EQ(popUps[0].Color, engine::Color::white());
    EXPECT_EQ(popUps[0].ScaleFactor, 1.0f);
    EXPECT_FALSE(popUps[0].Icon);
}

TEST_F(PlayerTest, UnsubscribedTheCharacterIgnoresStatesAndUpgrades) {
    player->m_Speed = 50.0f;
    player->OnMineEnter(*entrance);
    ASSERT_TRUE(FramesUntil([&] { return entrance->enters == 1; }, 300));
    // Switched off only after entering, when the character would otherwise react to IdleArcade
    // with the warp and the walk out.
    player->Subscriptions(false);
    const engine::Vector3 inside = Position();
    GameManager::ChangeGameState(GameState::IdleArcade);
    GameSignals::OnUpgrade.Invoke(UpgradeType::Fuel, 5.0f, 1);
    // The 4 unit walk out would take about 0.8 s, so after 1.3 s an unchanged position shows that
    // it was not started.
    Frames(120);
    EXPECT_EQ(Position(), inside);
    EXPECT_EQ(entrance->exitCompletes, 0);
    EXPECT_TRUE(popUps.empty());
    // Restores the subscriptions, so the player goes into teardown in the same state as in the
    // other tests.
    player->Subscriptions(true);
}

} // namespace
} // namespace Project::Quarrix
