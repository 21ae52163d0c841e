/*
 * Checks the free helpers in Novu::Utils: range mapping, screen geometry, random draws,
 * countdowns, delayed calls, a colour flash on a renderer and a pointer test over UI. Plain maths
 * is compared with fixed values, while helpers that depend on time are driven by stepping frames
 * of a known length. The fixture restores the screen size that some tests change, and the random
 * tests seed the generator first so that their draws repeat.
 */
#include "EngineTest.h"

#include "Novu/Core/Utils.h"

#include "engine/core/Cancellation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

using engine::Vector2;
using engine::Vector3;
using engine::testing::EngineTest;
namespace Utils = Novu::Utils;

class UtilsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_Width = engine::Screen::width();
        m_Height = engine::Screen::height();
    }
    void TearDown() override {
        // The size is global to the engine, so it is put back to keep one test's resolution out of
        // the next.
        engine::Screen::SetSize(m_Width, m_Height);
        EngineTest::TearDown();
    }

private:
    int m_Width = 0, m_Height = 0;
};

TEST_F(UtilsTest, RemapIsUnclamped) {
    struct Case {
        float value, expected;
    };
    // Values outside 0 to 10 extrapolate: 20 gives 100 + 20 / 10 * 100 = 300, and -10 gives 0.
    // Clamping would return 200 and 100 instead.
    const Case cases[] = {{5, 150}, {20, 300}, {-10, 0}, {0, 100}, {10, 200}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(Utils::Remap(c.value, 0, 10, 100, 200), c.expected) << c.value;
    // Both ends belong to the range.
    EXPECT_TRUE(Utils::IsInRange(3, 3, 5));
    EXPECT_TRUE(Utils::IsInRange(5, 3, 5));
    EXPECT_FALSE(Utils::IsInRange(6, 3, 5));
    EXPECT_FLOAT_EQ(Utils::ToRadian(180.0f), 3.1415926f);
}

TEST_F(UtilsTest, ScreenCentresUseIntegerHalves) {
    // Odd sizes expose the integer division: 1081 / 2 is 540 and 1921 / 2 is 960, where float
    // halves would end in .5.
    engine::Screen::SetSize(1081, 1921);
    EXPECT_EQ(Utils::GetCanvasCenterPos(), Vector3(540, 960, 0));
    EXPECT_EQ(Utils::GetScreenCenterPos(), Vector3(540, 960, 0));
    EXPECT_EQ(Utils::GetScreenCenterPos(3, -4), Vector3(543, 956, 0));
    // Only the halves are cut, not the offset, so its fraction survives: 540 + 0.5 and 960 + 1.5.
    EXPECT_EQ(Utils::GetScreenCenterPos(Vector2(0.5f, 1.5f)), Vector2(540.5f, 961.5f));
}

TEST_F(UtilsTest, ScreenPosNeedsMainCamera) {
    // No camera carries the MainCamera tag yet, so the call throws instead of returning some
    // default position.
    EXPECT_THROW(Utils::GetScreenPos({0, 0, 5}), engine::MissingReferenceError);
    engine::Screen::SetSize(800, 600);
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    const Vector3 expected = camera->WorldToScreenPoint({1, 2, 10});
    EXPECT_EQ(Utils::GetScreenPos({1, 2, 10}), Vector2(expected.x, expected.y));
    // A point on the camera's axis lands mid-screen, at half of 800; the tolerance absorbs
    // rounding in the projection.
    EXPECT_NEAR(Utils::GetScreenPos({0, 0, 10}).x, 400.0f, 1e-3f);
}

TEST_F(UtilsTest, CircularOffsetLiesOnHorizontalCircle) {
    // Angle 0 points along x, and the third argument becomes the height y. The angle is in radians
    // and turns from x towards z.
    EXPECT_EQ(Utils::GetCircularOffset(2, 0, 1), Vector3(2, 1, 0));
    const Vector3 quarter = Utils::GetCircularOffset(2, std::numbers::pi_v<float> / 2, 1);
    // A float cannot hold pi / 2 exactly, so the cosine is only close to zero.
    EXPECT_NEAR(quarter.x, 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(quarter.y, 1.0f);
    EXPECT_FLOAT_EQ(quarter.z, 2.0f);
}

TEST_F(UtilsTest, RngRollNeverAtZeroAlwaysAtHundred) {
    engine::Random::InitState(1);
    int zero = 0, hundred = 0, half = 0;
    for (int i = 0; i < 2000; ++i) {
        zero += Utils::RngRoll(0) ? 1 : 0;
        hundred += Utils::RngRoll(100) ? 1 : 0;
        half += Utils::RngRoll(50) ? 1 : 0;
    }
    // The ends must hold for each of the 2000 rolls, while 50 percent gets a band of 200 either
    // side of the expected 1000.
    EXPECT_EQ(zero, 0);
    EXPECT_EQ(hundred, 2000);
    EXPECT_GT(half, 800);
    EXPECT_LT(half, 1200);
}

TEST_F(UtilsTest, RandomDrawsFollowAxisOrder) {
    // Draws three values by hand, then reseeds. Equality holds only if RngVector3 draws x, y and z
    // in that order; C++ does not fix the evaluation order of function arguments, so drawing
    // inside an argument list could swap the axes.
    engine::Random::InitState(42);
    const float x = engine::Random::Range(-1.0f, 1.0f);
    const float y = engine::Random::Range(-1.0f, 1.0f);
    const float z = engine::Random::Range(-1.0f, 1.0f);
    engine::Random::InitState(42);
    EXPECT_EQ(Utils::RngVector3(-1, 1), Vector3(x, y, z));
    const float r = Utils::RandomRange(3, 4);
    EXPECT_GE(r, 3.0f);
    EXPECT_LE(r, 4.0f);
}

TEST_F(UtilsTest, TimeCounterCountsDownThenFiresEveryStep) {
    float time = 0.05f;
    int fired = 0;
    const auto action = [&] { ++fired; };
    // Fixes the delta time at 0.1 s for the TimeCounter calls below, though no frame is run
    // between them.
    engine::Time::BeginFrame(0.1f);
    Utils::TimeCounter(time, action);
    // 0.05 - 0.1 = -0.05: the call that crosses zero only counts down. Later calls find the time
    // already below zero, fire and leave it unchanged, until the caller sets a new time.
    EXPECT_FLOAT_EQ(time, -0.05f);
    EXPECT_EQ(fired, 0);
    Utils::TimeCounter(time, action);
    Utils::TimeCounter(time, action);
    EXPECT_EQ(fired, 2);
    EXPECT_FLOAT_EQ(time, -0.05f);
    Utils::TimeCounter(time, action, true); // waiting: nothing at all
    EXPECT_EQ(fired, 2);
    time = 1.0f;
    Utils::TimeCounter(time, action);
    EXPECT_EQ(fired, 2);
    EXPECT_FLOAT_EQ(time, 0.9f);
}

TEST_F(UtilsTest, DelayedCallRunsAfterDelayInChosenTime) {
    int scaled = 0, unscaled = 0;
    Utils::DelayedCall(0.5f, [&] { ++scaled; });
    Utils::DelayedCall(
        0.5f, [&] { ++unscaled; }, true);
    // Set after both calls are scheduled, so it is the scale during the wait that counts.
    engine::Time::SetTimeScale(0.5f);
    Frames(6, 0.1f); // 0.3 s scaled, 0.6 s unscaled
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
    Frames(6, 0.1f);
    EXPECT_EQ(scaled, 1);
    // Far more than another delay, to show that neither call repeats.
    Frames(10, 0.1f);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(unscaled, 1);
}

TEST_F(UtilsTest, DelayedCallAsyncOutcomes) {
    int calls = 0;
    auto done = Utils::DelayedCallAsync(0.2f, [&] { ++calls; });
    EXPECT_FALSE(done.IsCompleted());
    Frames(1, 0.1f);
    EXPECT_EQ(calls, 0);
    Frames(2, 0.1f);
    EXPECT_TRUE(done.IsCompletedSuccessfully());
    EXPECT_EQ(calls, 1);

    engine::CancellationTokenSource source;
    auto cancelled = Utils::DelayedCallAsync(
        0.2f, [&] { ++calls; }, false, source.Token());
    Frames(1, 0.1f);
    // Comes 0.1 s into the 0.2 s delay, so the callback is never reached and the count stays at 1
    // from the first part.
    source.Cancel();
    Frames(5, 0.1f);
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_EQ(calls, 1);

    // An exception from the callback ends up in the task and does not escape through the frame
    // loop.
    auto faulted = Utils::DelayedCallAsync(0.0f, [] { throw std::runtime_error("boom"); });
    Frames(1, 0.1f);
    EXPECT_TRUE(faulted.IsFaulted());
}

TEST_F(UtilsTest, DamageFlashClearsAfterItsDefaultDuration) {
    auto* renderer = engine::GameObject::Create("r")->AddComponent<engine::MeshRenderer>();
    Utils::DamageEffectMPB(*renderer, "_Color");
    EXPECT_EQ(renderer->propertyBlock().GetColor("_Color"), engine::Color(209 / 255.0f, 67 / 255.0f, 31 / 255.0f, 1));
    // Stops at 0.15 s, when a 0.1 s flash would be over but a 0.2 s one is not; ten more frames
    // reach 0.25 s.
    Frames(15, 0.01f);
    EXPECT_TRUE(renderer->HasPropertyBlock()) << "0.2 s by default here, not 0.1 s";
    Frames(10, 0.01f);
    EXPECT_FALSE(renderer->HasPropertyBlock());
}

TEST_F(UtilsTest, PointerOverUiFollowsRaycastTargets) {
    engine::Screen::SetSize(1080, 1920);
    auto* canvasObject = engine::GameObject::Create("Canvas");
    canvasObject->AddComponent<engine::RectTransform>();
    canvasObject->AddComponent<engine::Canvas>();
    auto* imageObject = engine::GameObject::Create("Image");
    auto* rect = imageObject->AddComponent<engine::RectTransform>();
    imageObject->transform().SetParent(&canvasObject->transform(), false);
    imageObject->AddComponent<engine::Image>();
    // Centred on a 1080 by 1920 screen, the image spans 440 to 640 across and 860 to 1060 in
    // height, so (540, 960) hits it and (20, 20) misses.
    rect->SetSizeDelta({200, 200});
    rect->SetAnchoredPosition({0, 0});

    engine::Input::SetPointer(false, {540, 960});
    Frames(1);
    EXPECT_TRUE(Utils::IsPointerOverUI());
    engine::Input::MovePointer({20, 20});
    Frames(1);
    EXPECT_FALSE(Utils::IsPointerOverUI());
}

} // namespace
