/*
 * Checks which camera leads in each game state, how the black overlay fades between states, and
 * that a locked camera keeps its height. The fade tests hold the returned task and step frames by
 * hand, comparing overlay alpha and engine time with the requested delay and duration. Fading in
 * also depends on the game manager's static transition flag, so those tests set it before they
 * start the fade.
 */
#include "Quarrix/support/QuarrixTest.h"

#include "Project/Quarrix/Cameras/CameraController.h"
#include "Project/Quarrix/Cameras/CameraTransition.h"
#include "Project/Quarrix/Cameras/CustomLockCameraY.h"
#include "Project/Quarrix/Core/GameManager.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"

#include <cmath>

namespace Project::Quarrix {
namespace {

// Length of one test frame in seconds; 90 frames make one second in the counts below.
constexpr float kDt = 1.0f / 90.0f;

using CameraControllerTest = Testing::QuarrixTest;
using CameraLockTest = Testing::QuarrixTest;

TEST_F(CameraControllerTest, GivesTheStatesCameraTheOnlyPriority) {
    auto* base = engine::GameObject::Create("BaseCam")->AddComponent<engine::VirtualCamera>();
    auto* mine = engine::GameObject::Create("MineCam")->AddComponent<engine::VirtualCamera>();
    auto* overlay = engine::GameObject::Create("Overlay")->AddComponent<engine::Camera>();
    // The starting priorities differ from 0 and 1, so the checks below show that the controller
    // overwrites both cameras and not just the leading one.
    base->SetPriority(7);
    mine->SetPriority(9);
    auto* object = engine::GameObject::Create("Cameras");
    // The cameras are assigned while the object is inactive, so the controller has them when it
    // becomes active.
    object->SetActive(false);
    auto* controller = object->AddComponent<CameraController>();
    controller->m_IdleArcadeCam = base;
    controller->m_MiningCam = mine;
    controller->m_MiningOverlayCam = overlay;
    object->SetActive(true);

    GameManager::ChangeGameState(GameState::Mining);
    EXPECT_EQ(base->priority(), 0);
    EXPECT_EQ(mine->priority(), 1);
    EXPECT_TRUE(overlay->enabled());
    EXPECT_EQ(engine::VirtualCamera::Highest(), mine);

    GameManager::ChangeGameState(GameState::IdleArcade);
    EXPECT_EQ(base->priority(), 1);
    EXPECT_EQ(mine->priority(), 0);
    EXPECT_FALSE(overlay->enabled());

    // Values outside the two states change nothing.
    GameManager::ChangeGameState(static_cast<GameState>(5));
    EXPECT_EQ(base->priority(), 1);
    EXPECT_FALSE(overlay->enabled());
}

// Puts the overlay and the transition on one object, with the overlay clear at the start. The
// overlay is assigned after the component is added and can still be changed before a fade.
class CameraTransitionTest : public Testing::QuarrixTest {
protected:
    void SetUp() override {
        QuarrixTest::SetUp();
        auto* object = engine::GameObject::Create("Transition");
        overlay = object->AddComponent<engine::CanvasGroup>();
        overlay->SetAlpha(0.0f);
        transition = object->AddComponent<CameraTransition>();
        transition->m_TranstionCG = overlay;
    }

    engine::CanvasGroup* overlay = nullptr;
    CameraTransition* transition = nullptr;
};

TEST_F(CameraTransitionTest, FadeOutWaitsItsDelayThenBlocksAndBlackens) {
    EXPECT_EQ(CameraTransition::Instance(), transition);
    // The duration comes first and the delay second: 1.0 s of waiting, then 0.5 s of fading, so
    // the end falls at 1.5 s.
    engine::Task<> fade = transition->FadeOut(0.5f, 1.0f);
    // 89 frames are 0.99 s, just short of the delay; the two frames after it bring the time to
    // 1.01 s and the fade has begun.
    Frames(89);
    EXPECT_EQ(overlay->alpha(), 0.0f);
    Frames(2);
    EXPECT_TRUE(overlay->blocksRaycasts());
    EXPECT_TRUE(overlay->interactable());
    EXPECT_GT(overlay->alpha(), 0.0f);
    ASSERT_TRUE(FramesUntil([&] { return fade.IsCompleted(); }, 60));
    EXPECT_EQ(overlay->alpha(), 1.0f);
    EXPECT_NEAR(engine::Time::time(), 1.5f, 3 * kDt);
}

TEST_F(CameraTransitionTest, FadeInWaitsForTheMineAndStartsWithinAFrameOfIt) {
    overlay->SetAlpha(1.0f);
    // While the flag is false the overlay stays black, whatever the requested delay. Here it holds
    // for 120 frames, or 1.33 s.
    GameManager::SetTransitionValid(false);
    engine::Task<> fade = transition->FadeIn(0.5f, 0.0f);
    Frames(120);
    EXPECT_EQ(overlay->alpha(), 1.0f);
    GameManager::SetTransitionValid(true);
    Frames(2);
    EXPECT_LT(overlay->alpha(), 1.0f);
    // Input is released as soon as the fade in starts, not when the screen is clear.
    EXPECT_FALSE(overlay->blocksRaycasts());
    ASSERT_TRUE(FramesUntil([&] { return fade.IsCompleted(); }, 60));
    EXPECT_EQ(overlay->alpha(), 0.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(CameraTransitionTest, AFadeInGivesUpWaitingAfterTenSecondsWithAnError) {
    overlay->SetAlpha(1.0f);
    GameManager::SetTransitionValid(false);
    engine::Task<> fade = transition->FadeIn(0.5f, 0.0f);
    // 890 frames are 9.89 s, still inside the 10 s limit, so nothing is logged yet. Afterwards the
    // fade runs regardless and ends near 10.5 s, or 945 frames, within the 100 more allowed.
    Frames(890);
    EXPECT_EQ(overlay->alpha(), 1.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    ASSERT_TRUE(FramesUntil([&] { return fade.IsCompleted(); }, 100));
    EXPECT_EQ(overlay->alpha(), 0.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the mine was not ready after 10 s"));
}

TEST_F(CameraTransitionTest, FadeOutInCallsBackWhenBlackAndAgainAfterTheWait) {
    GameManager::SetTransitionValid(true);
    float fadedOutAt = -1.0f, fadeInAt = -1.0f, alphaAtFadeOut = -1.0f, alphaAtFadeIn = -1.0f;
    // The arguments are the length of each fade, the delay before the first and the wait while
    // black. Black is reached at 0.5 + 1.0 = 1.5 s, the second callback comes at 1.6 s and the end
    // at 2.6 s.
    engine::Task<> fade = transition->FadeOutIn(
        1.0f, 0.5f, 0.1f,
        [&] {
            fadedOutAt = engine::Time::time();
            alphaAtFadeOut = overlay->alpha();
        },
        [&] {
            fadeInAt = engine::Time::time();
            alphaAtFadeIn = overlay->alpha();
        });
    ASSERT_TRUE(FramesUntil([&] { return fade.IsCompleted(); }, 400));
    EXPECT_NEAR(fadedOutAt, 1.5f, 3 * kDt);
    EXPECT_EQ(alphaAtFadeOut, 1.0f);
    EXPECT_NEAR(fadeInAt - fadedOutAt, 0.1f, 2 * kDt);
    EXPECT_EQ(alphaAtFadeIn, 1.0f);
    EXPECT_EQ(overlay->alpha(), 0.0f);
    EXPECT_NEAR(engine::Time::time(), 2.6f, 5 * kDt);

    // Without callbacks it runs the same way.
    engine::Task<> plain = transition->FadeOutIn(0.2f, 0.0f, 0.0f);
    EXPECT_TRUE(FramesUntil([&] { return plain.IsCompleted(); }, 100));
    EXPECT_TRUE(plain.IsCompletedSuccessfully());
}

TEST_F(CameraTransitionTest, AFadeWithoutAnOverlayReportsItAndCompletes) {
    transition->m_TranstionCG = nullptr;
    engine::Task<> fade = transition->FadeOut(0.5f, 0.0f);
    // 10 frames are 0.11 s, less than the fade's 0.5 s: the task ends early instead of running
    // without an overlay, and it ends as a success with the error only logged.
    ASSERT_TRUE(FramesUntil([&] { return fade.IsCompleted(); }, 10));
    EXPECT_TRUE(fade.IsCompletedSuccessfully());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no overlay canvas group"));
}

TEST_F(CameraLockTest, HoldsTheCameraAtItsHeightWhateverItFollows) {
    auto* target = engine::GameObject::Create("Target");
    auto* object = engine::GameObject::Create("Cam");
    auto* camera = object->AddComponent<engine::VirtualCamera>();
    auto* lock = object->AddComponent<CustomLockCameraY>();
    camera->SetFollow(&target->transform());
    camera->SetFollowOffset({0, 5, -10});
    EXPECT_EQ(lock->m_YPosition, 10.0f);
    // The follow offset alone would put the camera at y + 5, for example -32 for a target at -37.
    // The lock replaces only y, so x still follows the target at 3.
    for (const float y : {0.0f, -37.0f, 12.5f}) {
        target->transform().SetPosition({3, y, 1});
        const engine::CameraState& state = camera->UpdateState(kDt);
        EXPECT_EQ(state.rawPosition.y, 10.0f) << y;
        EXPECT_EQ(state.rawPosition.x, 3.0f) << y;
    }
    // The height is read on each update, so a change takes effect without setting the camera up
    // again.
    lock->m_YPosition = -4.0f;
    EXPECT_EQ(camera->UpdateState(kDt).rawPosition.y, -4.0f);
}

} // namespace
} // namespace Project::Quarrix
