// The display without GL, the pointer from window events, the three-finger tap, the debug panel toggles and the
// placement of world text.
#include "EngineTest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugPanelWindow.h"
#include "engine/render/PointerTracker.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextMesh.h"

namespace engine::testing {
namespace {

// The display, the debug panel and the screen size are static state, so TearDown resets them after
// each test, including those that never open a display.
class DisplayTest : public EngineTest {
protected:
    void TearDown() override {
        // The display can close before the objects go because these tests open it without pixels,
        // so no GL context has to outlive them.
        RenderSystem::Close();
        DebugPanelWindow::SetOpen(false);
        EngineTest::TearDown();
        Screen::SetSize(540, 960);
    }
};

TEST_F(DisplayTest, HeadlessWithoutPixelsRunsWithNoGlAndNoScreenshots) {
    DisplayOptions options;
    options.headless = true;
    options.width = 300;
    options.height = 500;
    // Open also sets the screen size from the options, as the checks below show.
    ASSERT_TRUE(RenderSystem::Open(options));
    EXPECT_TRUE(RenderSystem::IsOpen());
    EXPECT_FALSE(RenderSystem::HasPixels());
    EXPECT_EQ(Screen::width(), 300);
    EXPECT_EQ(Screen::height(), 500);
    // The request is refused on the spot, so nothing is left queued for a later frame.
    EXPECT_FALSE(RenderSystem::RequestScreenshot("/tmp/never.png"));
    EXPECT_EQ(RenderSystem::pendingScreenshots(), 0);
    EXPECT_FALSE(RenderSystem::RenderFrame());
    // Asking for a capture is allowed here; it simply never yields a frame.
    RenderSystem::RequestCapture();
    int drawn = 0;
    // The drawer refers to a local counter, so it has to be removed before the test returns.
    const int drawer = RenderSystem::AddOverlayDrawer(0, [&] { ++drawn; });
    GameObject::Create("Camera")->AddComponent<Camera>();
    Frames(3);
    EXPECT_EQ(drawn, 0);
    EXPECT_EQ(RenderSystem::capturedFrame(), nullptr);
    EXPECT_EQ(log.entries().size(), 0u) << "nothing is logged";
    RenderSystem::RemoveOverlayDrawer(drawer);
}

TEST_F(DisplayTest, PointerFollowsTheMouseOrTheFirstFinger) {
    PointerTracker tracker;
    tracker.MouseButton(true, {10, 20});
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(10, 20, 0));
    tracker.MouseButton(false, {11, 21});
    EXPECT_FALSE(Input::GetMouseButton(0));
    // Clears the pressed and released flags left by the mouse, so the button-down seen next can
    // come from the finger alone.
    Input::BeginFrame();

    // The first finger down becomes the pointer and acts as button 0; its id, 7, decides which
    // later events move the pointer.
    tracker.FingerDown(7, {100, 200});
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::touchCount(), 1);
    tracker.FingerDown(8, {300, 300});
    EXPECT_EQ(Input::touchCount(), 2);
    tracker.FingerMove(8, {310, 310}); // a second finger does not move the pointer
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 200, 0));
    tracker.FingerMove(7, {120, 220});
    EXPECT_EQ(Input::mousePosition(), Vector3(120, 220, 0));
    Input::BeginFrame();
    // Lifting the pointer's finger also moves the pointer to where it was lifted, (125, 225), and
    // finger 8 stays counted as a touch.
    tracker.FingerUp(7, {125, 225});
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::touchCount(), 1);
    // The remaining finger does not take over.
    tracker.FingerMove(8, {0, 0});
    EXPECT_EQ(Input::mousePosition(), Vector3(125, 225, 0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // A new finger becomes primary again.
    tracker.FingerDown(9, {50, 50});
    // Finger 8 is still down, but no finger had owned the pointer since 7 was lifted, so the
    // newcomer takes it.
    EXPECT_TRUE(Input::GetMouseButton(0));
    // Drops fingers 8 and 9 together and releases the button without waiting for their up events.
    tracker.Reset();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(DisplayTest, ThreeFingerTapNeedsThreeFingersLiftedSoon) {
    // One call to Update: how many fingers are down, the time in seconds, and whether that very
    // call must report a tap.
    struct Step {
        int touches;
        float time;
        bool tap;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    // A tap is reported when the count reaches 0, not when it first drops below three. Three
    // fingers down at 0.05 and gone at 0.3 make a tap; held from 0 to 0.8 they do not. In the last
    // case the long hold must leave nothing behind that spoils the quick tap after it.
    const Case cases[] = {
        {"quick three-finger tap", {{1, 0.0f, false}, {3, 0.05f, false}, {2, 0.2f, false}, {0, 0.3f, true}}},
        {"two fingers only", {{2, 0.0f, false}, {0, 0.1f, false}}},
        {"held too long", {{3, 0.0f, false}, {3, 0.7f, false}, {0, 0.8f, false}}},
        {"four fingers count", {{4, 0.0f, false}, {0, 0.2f, true}}},
        {"a second tap after a hold", {{3, 0.0f, false}, {0, 1.0f, false}, {3, 2.0f, false}, {0, 2.1f, true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The detector remembers earlier calls, so each case starts with a new one.
        ThreeFingerTap tap;
        for (const auto& s : c.steps)
            EXPECT_EQ(tap.Update(s.touches, s.time), s.tap) << "at " << s.time;
    }
}

TEST_F(DisplayTest, DebugPanelOpensWithF1AndAThreeFingerTap) {
    EXPECT_FALSE(DebugPanelWindow::isOpen());
    // As the executable does, each frame starts with the per-frame flags cleared.
    const auto frame = [this] {
        // The frame runs before the flags are cleared, so a key press set by the test is still
        // visible to it. The other way round the press would be lost.
        Frames(1);
        Input::BeginFrame();
    };
    Input::SetKey(KeyCode::F1, true);
    frame();
    EXPECT_TRUE(DebugPanelWindow::isOpen());
    frame();
    EXPECT_TRUE(DebugPanelWindow::isOpen()) << "held, not pressed again";
    // The key has to come up before the next SetKey counts as a new press.
    Input::SetKey(KeyCode::F1, false);
    frame();
    Input::SetKey(KeyCode::F1, true);
    frame();
    EXPECT_FALSE(DebugPanelWindow::isOpen());

    Input::SetTouchCount(3);
    frame();
    frame();
    EXPECT_FALSE(DebugPanelWindow::isOpen()) << "opens when the fingers lift";
    // The panel was closed by the second F1 press, so opening now can only come from the lifted
    // fingers.
    Input::SetTouchCount(0);
    frame();
    EXPECT_TRUE(DebugPanelWindow::isOpen());
}

TEST_F(DisplayTest, WorldTextIsPlacedAndSizedThroughTheMainCamera) {
    Screen::SetSize(200, 100);
    auto* cameraObject = GameObject::Create("Camera");
    // The camera has no tag; being the one enabled camera makes it the main one.
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetFieldOfView(90.0f);
    auto* textObject = GameObject::Create("Label");
    textObject->transform().SetPosition({0.0f, 0.0f, 10.0f});
    auto* text = textObject->AddComponent<TextMesh>();
    text->SetText("+12");
    text->SetCharacterSize(2.0f);
    Vector2 topLeft;
    float pixels = 0.0f;
    Vector2 block;
    ASSERT_TRUE(text->ScreenPlacement(topLeft, pixels, block));
    // At distance 10 the view is 20 units high: 2 units are a tenth of 100 pixels.
    EXPECT_NEAR(pixels, 10.0f, 1e-3f);
    EXPECT_GT(block.x, 0.0f);
    // Centred on the screen centre (50 from the top).
    EXPECT_NEAR(topLeft.x + block.x * 0.5f, 100.0f, 1e-3f);
    // Here y grows downwards from the top of the screen, and by default the block is centred on
    // the projected point.
    EXPECT_NEAR(topLeft.y + block.y * 0.5f, 50.0f, 1e-3f);
    // With this anchor the block hangs from its upper left corner, so topLeft is the projected
    // point itself, (100, 50).
    text->SetAnchor(TextMesh::Anchor::UpperLeft);
    ASSERT_TRUE(text->ScreenPlacement(topLeft, pixels, block));
    EXPECT_NEAR(topLeft.x, 100.0f, 1e-3f);
    EXPECT_NEAR(topLeft.y, 50.0f, 1e-3f);
    // Twice as far: half the size.
    textObject->transform().SetPosition({0.0f, 0.0f, 20.0f});
    ASSERT_TRUE(text->ScreenPlacement(topLeft, pixels, block));
    // At distance 20 the view is 40 units high: 2/40 of 100 pixels is 5.
    EXPECT_NEAR(pixels, 5.0f, 1e-3f);
    textObject->transform().SetPosition({0.0f, 0.0f, -1.0f});
    EXPECT_FALSE(text->ScreenPlacement(topLeft, pixels, block)) << "behind the camera";
}

} // namespace
} // namespace engine::testing
