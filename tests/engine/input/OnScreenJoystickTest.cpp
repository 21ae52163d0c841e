/*
 * Drives an on-screen joystick with simulated pointer frames, keys and a scripted stick, and reads
 * back its direction and its pressed and in-use states. A press sets the origin, later frames
 * measure the drag from it in units of the scaled radius, and a release returns the stick to zero.
 * The tests also fix who wins when inputs compete: UI that takes the press keeps the stick still,
 * and a non-zero scripted stick beats both touch and keys.
 */
#include "engine/input/OnScreenJoystick.h"

#include "../ui/UITestScene.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

namespace engine::testing {
namespace {

class OnScreenJoystickTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        stick = GameObject::Create("Joystick")->AddComponent<OnScreenJoystick>();
        stick->SetRadius(100);
    }
    // A key stays down over later calls until it is passed again with down false, which lets a
    // test hold two keys at once.
    void KeyFrame(KeyCode key, bool down) {
        Input::BeginFrame();
        Input::SetKey(key, down);
        Frames(1);
    }
    OnScreenJoystick* stick = nullptr;
};

TEST_F(OnScreenJoystickTest, DragOfHalfTheRadiusGivesHalfDeflection) {
    const Vector2 start(300, 400);
    PointerFrame(true, start);
    EXPECT_TRUE(stick->isPressed());
    // A press without movement has no deflection, so the stick is pressed but not yet in use.
    EXPECT_FALSE(stick->IsInUse());
    EXPECT_EQ(stick->origin(), start);

    PointerFrame(true, start + Vector2(50, 0));
    EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-6f);
    EXPECT_NEAR(stick->Direction().magnitude(), 0.5f, 1e-6f);
    EXPECT_TRUE(stick->IsInUse());

    // The drag is measured from the origin, not from the previous position: (-30, -40) over the
    // radius of 100 gives (-0.3, -0.4).
    PointerFrame(true, start + Vector2(-30, -40));
    EXPECT_NEAR(stick->Horizontal(), -0.3f, 1e-6f);
    EXPECT_NEAR(stick->Vertical(), -0.4f, 1e-6f);

    // Beyond the radius the stick stays at full deflection in the drag's direction.
    PointerFrame(true, start + Vector2(0, 300));
    EXPECT_NEAR(stick->Vertical(), 1.0f, 1e-6f);
    EXPECT_NEAR(stick->Horizontal(), 0.0f, 1e-6f);

    PointerFrame(false, start + Vector2(0, 300));
    EXPECT_EQ(stick->Direction(), Vector2::zero());
    EXPECT_FALSE(stick->IsInUse());
    EXPECT_FALSE(stick->isPressed());
}

TEST_F(OnScreenJoystickTest, RadiusScalesWithTheScreen) {
    Screen::SetSize(540, 960);
    // The radius scales with the short side against 1080: 100 * 540 / 1080 = 50 pixels.
    EXPECT_FLOAT_EQ(stick->radiusPixels(), 50.0f);
    // A landscape screen scales by its short side too, so a short drag still moves the stick.
    Screen::SetSize(1280, 720);
    EXPECT_NEAR(stick->radiusPixels(), 100.0f * 720.0f / 1080.0f, 1e-3f);
    Screen::SetSize(540, 960);
    PointerFrame(true, {100, 100});
    PointerFrame(true, {125, 100});
    // With the radius at 50 pixels a drag of 25 gives 0.5. An unscaled radius would give 0.25.
    EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-6f);
}

TEST_F(OnScreenJoystickTest, DeadZoneReadsAsZero) {
    stick->SetDeadZone(0.2f);
    PointerFrame(true, {300, 300});
    PointerFrame(true, {315, 300});
    // 15 pixels over 100 is 0.15, below the dead zone of 0.2, so it reads as no input.
    EXPECT_FALSE(stick->IsInUse());
    PointerFrame(true, {350, 300});
    // Outside the dead zone the value is not rescaled: 0.5 stays 0.5, where stretching the
    // remaining range would give (0.5 - 0.2) / 0.8 = 0.375.
    EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-6f);
}

TEST_F(OnScreenJoystickTest, TouchThatStartsOnAButtonDoesNotMoveTheStick) {
    Canvas* canvas = MakeCanvas();
    Image* image = MakeUI<Image>("Buy", *canvas, {}, {200, 100});
    Button* button = image->gameObject().AddComponent<Button>();
    int clicks = 0;
    button->onClick().AddListener(Delegate<void()>::Keyed(&clicks, [&clicks] { ++clicks; }));

    PointerFrame(true, Centre());
    // 60 to the side is still inside the button, whose half width is 100, but it would be a clear
    // deflection if the stick had taken the press.
    PointerFrame(true, Centre() + Vector2(60, 0));
    EXPECT_FALSE(stick->isPressed());
    EXPECT_FALSE(stick->IsInUse());
    PointerFrame(true, Centre());
    PointerFrame(false, Centre());
    // The pointer was released over the button it pressed, so the stick's presence must not cost
    // the button its click.
    EXPECT_EQ(clicks, 1);

    // The next touch outside the UI drives it again.
    PointerFrame(true, {100, 100});
    PointerFrame(true, {100, 150});
    EXPECT_NEAR(stick->Vertical(), 0.5f, 1e-6f);
}

TEST_F(OnScreenJoystickTest, OnlyWhatTakesThePointerKeepsTheStickStill) {
    // A panel over the lower half of the screen: a full-screen dim that is no raycast target, and a card that is.
    Canvas* canvas = MakeCanvas();
    GameObject* panel = &MakeRect("Panel", *canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1080, 1920})->gameObject();
    CanvasGroup* group = panel->AddComponent<CanvasGroup>();
    Image* dim = MakeUI<Image>("Dim", panel->transform(), {}, {1080, 1920});
    // The dim covers the whole panel, so as a raycast target it would take the press above the
    // card too.
    dim->SetRaycastTarget(false);
    MakeUI<Image>("Card", panel->transform(), {0, -480}, {1000, 900});
    // The card is 900 high and centred 480 below the middle, so it spans -930 to -30. This point
    // is its centre, and the one 400 above the middle touches only the dim.
    const Vector2 onCard = Centre() + Vector2(0, -480);
    const Vector2 aboveCard = Centre() + Vector2(0, 400);

    struct Case {
        const char* what;
        bool shown;
        Vector2 press;
        bool drives;
    };
    for (const Case& c :
         {Case{"beside the card, through the dim", true, aboveCard, true}, Case{"on the card", true, onCard, false},
          Case{"on the card of a hidden panel", false, onCard, true}}) {
        SCOPED_TRACE(c.what);
        group->SetAlpha(c.shown ? 1.0f : 0.0f);
        group->SetBlocksRaycasts(c.shown);
        PointerFrame(true, c.press);
        // The drag is needed because IsInUse is false after a mere press, whoever took it.
        PointerFrame(true, c.press + Vector2(0, 50));
        EXPECT_EQ(stick->IsInUse(), c.drives);
        // Releasing ends the press, so the next case starts with a new one and gets its own
        // decision about who takes it.
        PointerFrame(false, c.press + Vector2(0, 50));
        EXPECT_FALSE(stick->IsInUse());
    }
}

TEST_F(OnScreenJoystickTest, KeysPushTheStickFully) {
    KeyFrame(KeyCode::W, true);
    EXPECT_EQ(stick->Direction(), Vector2(0, 1));
    KeyFrame(KeyCode::LeftArrow, true);
    // Keys add per axis without normalising: the diagonal has length 1.41, while a drag is limited
    // to 1.
    EXPECT_EQ(stick->Direction(), Vector2(-1, 1));
    KeyFrame(KeyCode::W, false);
    KeyFrame(KeyCode::D, true);
    // Opposite keys cancel.
    EXPECT_EQ(stick->Direction(), Vector2(0, 0));
    KeyFrame(KeyCode::LeftArrow, false);
    EXPECT_EQ(stick->Direction(), Vector2(1, 0));
    KeyFrame(KeyCode::D, false);
    EXPECT_FALSE(stick->IsInUse());
    KeyFrame(KeyCode::DownArrow, true);
    EXPECT_EQ(stick->Vertical(), -1.0f);
}

TEST_F(OnScreenJoystickTest, ScriptedStickOverridesTouchAndKeys) {
    PointerFrame(true, {300, 300});
    Input::SetKey(KeyCode::A, true);
    Input::SetScriptedStick({0.25f, -0.5f});
    PointerFrame(true, {400, 300});
    // The drag alone would give (1, 0) and the A key (-1, 0), so this value can only come from the
    // script.
    EXPECT_EQ(stick->Direction(), Vector2(0.25f, -0.5f));
    EXPECT_TRUE(stick->IsInUse());
    // Clamped to the stick's range.
    Input::SetScriptedStick({3, 4});
    Frames(1);
    // (3, 4) has length 5 and is scaled down to length 1, which keeps its direction: (0.6, 0.8).
    EXPECT_NEAR(stick->Direction().x, 0.6f, 1e-6f);
    EXPECT_NEAR(stick->Direction().y, 0.8f, 1e-6f);
    // Back to zero: the keys (still held) drive it again.
    Input::SetScriptedStick({0, 0});
    Frames(1);
    // The pointer was not released either and sits 100 pixels right of its origin, so -1 also
    // shows that a held key wins over a held drag.
    EXPECT_EQ(stick->Direction(), Vector2(-1, 0));
}

TEST_F(OnScreenJoystickTest, DisablingReleasesTheStick) {
    PointerFrame(true, {300, 300});
    PointerFrame(true, {350, 300});
    ASSERT_TRUE(stick->IsInUse());
    stick->SetEnabled(false);
    // No frame has run since SetEnabled(false), so disabling must clear the state itself rather
    // than leave it to the next update.
    EXPECT_FALSE(stick->IsInUse());
    stick->SetEnabled(true);
    PointerFrame(true, {360, 300});
    // The held press began while it was off: it does not count.
    EXPECT_FALSE(stick->IsInUse());
}

} // namespace
} // namespace engine::testing
