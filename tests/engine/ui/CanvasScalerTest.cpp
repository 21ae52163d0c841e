#include "UITestScene.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::testing {
namespace {

using CanvasScalerTest = UITest;

struct ShortSideCase {
    const char* name;
    Vector2 screen;
    float scale;
};

// Against the portrait 1080 x 1920 reference: the short side decides, whichever way the screen is turned.
constexpr ShortSideCase kShortSide[] = {
    {"ReferencePortrait", {1080, 1920}, 1.0f},
    {"HalfPortrait", {540, 960}, 0.5f},
    {"Landscape720", {1280, 720}, 720.0f / 1080.0f},
    {"SameShortSideTurned", {1920, 1080}, 1.0f},
    {"TallPhone", {1080, 2400}, 1.0f},
    {"Tablet", {1536, 2048}, 1536.0f / 1080.0f},
    {"NoScreen", {0, 0}, 1.0f},
};

TEST_F(CanvasScalerTest, ShortSideMatchesTheShortSidesOfScreenAndReference) {
    for (const ShortSideCase& c : kShortSide) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(CanvasScaler::ScaleForShortSide(c.screen, {1080, 1920}), c.scale);
        // A landscape reference gives the same: only the short sides count.
        EXPECT_FLOAT_EQ(CanvasScaler::ScaleForShortSide(c.screen, {1920, 1080}), c.scale);
    }
}

// On a canvas: the mode is chosen per scaler; width matching stays the default, and a landscape screen matched to
// the width blows the portrait UI up, which the short side does not.
TEST_F(CanvasScalerTest, ACanvasScaledByItsShortSideKeepsItsPortraitSizeInLandscape) {
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    ASSERT_EQ(scaler->screenMatchMode(), ScreenMatchMode::MatchWidthOrHeight);
    Screen::SetSize(1280, 720);
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(canvas->scaleFactor(), 1280.0f / 1080.0f, 1e-5f);

    scaler->SetScreenMatchMode(ScreenMatchMode::ShortSide);
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(canvas->scaleFactor(), 720.0f / 1080.0f, 1e-5f);
    // The canvas covers the screen: 1920 x 1080 units, the landscape of the portrait reference.
    EXPECT_NEAR(canvas->rectTransform().rect().width, 1920.0f, 1e-2f);
    EXPECT_NEAR(canvas->rectTransform().rect().height, 1080.0f, 1e-2f);

    // Constant pixel size ignores the match mode.
    scaler->SetUiScaleMode(ScaleMode::ConstantPixelSize);
    scaler->SetScaleFactor(2.0f);
    EXPECT_FLOAT_EQ(scaler->ComputeScaleFactor({1280, 720}), 2.0f);
}

} // namespace
} // namespace engine::testing
