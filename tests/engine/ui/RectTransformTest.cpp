/*
 * Checks where rectangles land in world space when anchors, pivots, size deltas and the canvas
 * scale combine, against positions worked out by hand. The fixture's screen matches the canvas
 * reference size, so world coordinates equal canvas units until a test resizes the screen. The
 * screen-space tests that do so call Canvas::ForceUpdateCanvases before reading results. World
 * corners run clockwise from the bottom-left: 0 bottom-left, 1 top-left, 2 top-right, 3
 * bottom-right.
 */
#include "UITestScene.h"

#include "engine/content/Instantiate.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

namespace engine::testing {
namespace {

// Compares x and y only; a wrong z passes unnoticed, so a test that cares about z has to check it
// itself.
void ExpectNear(const Vector3& actual, const Vector2& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

using RectTransformTest = UITest;

TEST_F(RectTransformTest, ScreenSpaceCanvasCoversTheScreenAtItsScale) {
    Canvas* canvas = MakeCanvas();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
    ExpectNear(canvas->transform().position(), {540.0f, 960.0f});
    EXPECT_EQ(canvas->rectTransform().rect().size(), Vector2(1080.0f, 1920.0f));

    // Half the reference width: matched to the width, canvas units are half a pixel and the canvas keeps its
    // reference width in units.
    Screen::SetSize(540, 1200);
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    // The height takes whatever the scale gives: 1200 pixels / 0.5 = 2400 units, not the reference
    // 1920. The position below stays in pixels, the centre of 540 x 1200.
    EXPECT_EQ(canvas->rectTransform().rect().size(), Vector2(1080.0f, 2400.0f));
    ExpectNear(canvas->transform().position(), {270.0f, 600.0f});
}

TEST_F(RectTransformTest, ScaleMatchesWidthHeightOrBlend) {
    const Vector2 reference(1080.0f, 1920.0f);
    // The width ratio is 540 / 1080 = 0.5 and the height ratio 1920 / 1920 = 1. The last argument
    // slides between them: 0 takes the width's ratio, 1 the height's.
    EXPECT_FLOAT_EQ(CanvasScaler::ScaleForScreen({540.0f, 1920.0f}, reference, 0.0f), 0.5f);
    EXPECT_FLOAT_EQ(CanvasScaler::ScaleForScreen({540.0f, 1920.0f}, reference, 1.0f), 1.0f);
    // Halfway in log space: the geometric mean.
    EXPECT_NEAR(CanvasScaler::ScaleForScreen({540.0f, 1920.0f}, reference, 0.5f), 0.70710678f, 1e-6f);
    // A zero ratio has no logarithm to blend, so an empty screen has to give scale 1.
    EXPECT_FLOAT_EQ(CanvasScaler::ScaleForScreen({0.0f, 0.0f}, reference, 0.5f), 1.0f);
}

struct CornerCase {
    // Becomes the end of the test's name, so it must be unique in the table and hold only
    // characters that GoogleTest accepts there.
    const char* name;
    Vector2 anchor;
    Vector2 pivot;
    // Offset of the pivot from the anchor, in canvas units with y up; a rectangle inside the top
    // or right edge therefore needs a negative value.
    Vector2 position;
    // The rectangle's bottom-left corner on a 1080x1920 screen; it is 100 x 50.
    Vector2 bottomLeft;
};

class RectCorners : public RectTransformTest, public ::testing::WithParamInterface<CornerCase> {};

// The expected corner is anchor * screen + position - pivot * size. For TopRight that is 1080 - 10
// - 100 = 970 across and 1920 - 20 - 50 = 1850 up.
TEST_P(RectCorners, AnchorsAndPivotPlaceTheRectangle) {
    const CornerCase& c = GetParam();
    Canvas* canvas = MakeCanvas();
    RectTransform* rect = MakeRect("R", *canvas, c.anchor, c.pivot, c.position, {100.0f, 50.0f});
    const auto corners = rect->GetWorldCorners();
    ExpectNear(corners[0], c.bottomLeft);
    ExpectNear(corners[2], c.bottomLeft + Vector2(100.0f, 50.0f));
    EXPECT_EQ(rect->anchoredPosition(), c.position);

    // On a screen of half the size everything halves: the corners stick to the same screen corner.
    Screen::SetSize(540, 960);
    Canvas::ForceUpdateCanvases();
    const auto half = rect->GetWorldCorners();
    ExpectNear(half[0], c.bottomLeft * 0.5f);
    ExpectNear(half[2], (c.bottomLeft + Vector2(100.0f, 50.0f)) * 0.5f);
}

// CentrePivotAtCorner puts the middle of the rectangle on the screen's top-right corner, so three
// quarters of it hang outside: nothing may clamp it to the screen.
INSTANTIATE_TEST_SUITE_P(
    Table, RectCorners,
    ::testing::Values(CornerCase{"BottomLeft", {0, 0}, {0, 0}, {10, 20}, {10, 20}},
                      CornerCase{"TopLeft", {0, 1}, {0, 1}, {10, -20}, {10, 1920 - 20 - 50}},
                      CornerCase{"TopRight", {1, 1}, {1, 1}, {-10, -20}, {1080 - 10 - 100, 1920 - 20 - 50}},
                      CornerCase{"BottomRight", {1, 0}, {1, 0}, {-10, 20}, {1080 - 10 - 100, 20}},
                      CornerCase{"CentrePivotAtCorner", {1, 1}, {0.5f, 0.5f}, {0, 0}, {1080 - 50, 1920 - 25}},
                      CornerCase{"Centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {540 - 50, 960 - 25}}),
    [](const ::testing::TestParamInfo<CornerCase>& param) { return std::string(param.param.name); });

TEST_F(RectTransformTest, StretchedAnchorsFollowTheParentSize) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = MakeRect("Panel", *canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
    RectTransform* fill = MakeRect("Fill", *panel);
    fill->SetAnchorMin({0, 0});
    fill->SetAnchorMax({1, 1});
    fill->SetSizeDelta({-20, -20});
    fill->SetAnchoredPosition({0, 0});
    // With stretched anchors the size delta is added to the parent's size: 400 - 20 = 380. The
    // centred pivot splits the 20 evenly, which gives the offsets of 10 on each side.
    EXPECT_EQ(fill->rect().size(), Vector2(380, 180));
    EXPECT_EQ(fill->offsetMin(), Vector2(10, 10));
    EXPECT_EQ(fill->offsetMax(), Vector2(-10, -10));

    panel->SetSizeDelta({600, 300});
    // Read with no canvas update in between: rect() has to follow the parent's new size at once.
    EXPECT_EQ(fill->rect().size(), Vector2(580, 280));
    // Moves only the left and bottom edges. The right and top ones stay 10 inside the panel, so
    // the width is 600 - 10 = 590.
    fill->SetOffsetMin({0, 0});
    EXPECT_EQ(fill->rect().size(), Vector2(590, 290));
    ExpectNear(fill->GetWorldCorners()[0], Vector2(540 - 300, 960 - 150));
}

TEST_F(RectTransformTest, ChildKeepsItsAnchoredOffsetWhenTheParentResizes) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = MakeRect("Panel", *canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
    RectTransform* badge = MakeRect("Badge", *panel, {1, 1}, {1, 1}, {-5, -5}, {20, 20});
    ExpectNear(badge->GetWorldCorners()[2], Vector2(540 + 200 - 5, 960 + 100 - 5));
    panel->SetSizeDelta({800, 400});
    Canvas::ForceUpdateCanvases();
    // The pivot is the badge's top-right corner, so the transform's position is that corner. The
    // panel's own corner moved from x = 740 to 940, and the badge keeps its 5 units from it.
    ExpectNear(badge->transform().position(), Vector2(540 + 400 - 5, 960 + 200 - 5));
    EXPECT_EQ(badge->anchoredPosition(), Vector2(-5, -5));
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPositionAndBack) {
    Canvas* canvas = MakeCanvas();
    RectTransform* rect = MakeRect("R", *canvas, {0, 0}, {0.5f, 0.5f}, {100, 100}, {50, 50});
    ExpectNear(rect->transform().position(), {100, 100});
    // A tween or a pool places the object at a screen point.
    rect->transform().SetPosition(Vector3(300, 400, 0));
    // The anchor is the canvas's bottom-left corner, which is the world origin at scale 1, so both
    // positions have the same numbers.
    EXPECT_EQ(rect->anchoredPosition(), Vector2(300, 400));
    // The update must keep the moved position and not put back the one from before the move.
    Canvas::ForceUpdateCanvases();
    ExpectNear(rect->transform().position(), {300, 400});
    rect->SetAnchoredPosition({10, 20});
    ExpectNear(rect->transform().position(), {10, 20});
    EXPECT_FLOAT_EQ(rect->transform().localPosition().z, 0.0f);
}

TEST_F(RectTransformTest, InsetFromParentEdges) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = MakeRect("Panel", *canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
    RectTransform* child = MakeRect("Child", *panel);
    // Each call sets one axis: Left and Right place it horizontally, Top and Bottom vertically.
    // Together these two give x from 350 to 400 and y from 1010 to 1040.
    child->SetInsetAndSizeFromParentEdge(RectEdge::Left, 10, 50);
    child->SetInsetAndSizeFromParentEdge(RectEdge::Top, 20, 30);
    const auto corners = child->GetWorldCorners();
    ExpectNear(corners[1], Vector2(540 - 200 + 10, 960 + 100 - 20)); // top-left
    ExpectNear(corners[3], Vector2(540 - 200 + 60, 960 + 100 - 50)); // bottom-right
    // A later call on the same axis replaces the earlier inset and size: the child now ends at the
    // panel's right edge, x = 740, and its top is 40 above the panel's bottom at 860.
    child->SetInsetAndSizeFromParentEdge(RectEdge::Right, 0, 40);
    child->SetInsetAndSizeFromParentEdge(RectEdge::Bottom, 0, 40);
    ExpectNear(child->GetWorldCorners()[2], Vector2(540 + 200, 960 - 100 + 40));
}

TEST_F(RectTransformTest, CopiesKeepTheirRectangleOrTheGivenPosition) {
    Canvas* canvas = MakeCanvas();
    RectTransform* original = MakeRect("Icon", *canvas, {0, 1}, {0, 1}, {40, -60}, {64, 64});
    RectTransform* panel = MakeRect("Panel", *canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});

    // With only a parent given, the copy keeps its anchored values, not its place on the screen:
    // the panel's top-left corner is (340, 1060), so the copy lands at (380, 1000).
    GameObject* copy = Instantiate(original->gameObject(), &panel->transform());
    RectTransform* copyRect = copy->GetComponent<RectTransform>();
    ASSERT_NE(copyRect, nullptr);
    Canvas::ForceUpdateCanvases();
    // Same anchoring, now inside the panel.
    EXPECT_EQ(copyRect->anchoredPosition(), Vector2(40, -60));
    ExpectNear(copyRect->transform().position(), Vector2(540 - 200 + 40, 960 + 100 - 60));

    InstantiateOptions at;
    at.parent = &canvas->transform();
    // A given position is in world space and wins over the copied anchored position, which is then
    // worked out again from the anchor.
    at.position = Vector3(700, 300, 0);
    GameObject* placed = Instantiate(original->gameObject(), at);
    Canvas::ForceUpdateCanvases();
    ExpectNear(placed->transform().position(), Vector2(700, 300));
    // Measured from the top-left anchor.
    EXPECT_EQ(placed->GetComponent<RectTransform>()->anchoredPosition(), Vector2(700, 300 - 1920));
}

TEST_F(RectTransformTest, WorldSpaceCanvasIsSeenThroughTheMainCamera) {
    Screen::SetSize(1000, 1000);
    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->SetTag("MainCamera");
    Camera* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographic(true);
    // The orthographic size is half the view's height, so 5 shows 10 units. The square screen
    // makes the width 10 units as well, at 100 pixels a unit.
    camera->SetOrthographicSize(5.0f);
    cameraObject->transform().SetPosition(Vector3(0, 0, -10));

    Canvas* canvas = MakeCanvas("Sign");
    // In this mode the canvas keeps the size, scale and position set below instead of taking them
    // from the screen.
    canvas->SetRenderMode(RenderMode::WorldSpace);
    canvas->rectTransform().SetSizeDelta({200, 100});
    canvas->transform().SetLocalScale(Vector3(0.01f, 0.01f, 0.01f));
    canvas->transform().SetPosition(Vector3(1, 0, 0));

    // 2 x 1 world units at x = 1: 10 units span 1000 pixels.
    const auto corners = canvas->rectTransform().GetWorldCorners();
    const Vector3 bottomLeft = camera->WorldToScreenPoint(corners[0]);
    const Vector3 topRight = camera->WorldToScreenPoint(corners[2]);
    EXPECT_NEAR(bottomLeft.x, 500.0f, 0.5f);
    EXPECT_NEAR(bottomLeft.y, 450.0f, 0.5f);
    EXPECT_NEAR(topRight.x, 700.0f, 0.5f);
    EXPECT_NEAR(topRight.y, 550.0f, 0.5f);
}

} // namespace
} // namespace engine::testing
