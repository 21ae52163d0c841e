/*
 * Checks the triangles an Image generates and the way a Slider turns its value into a fill. The
 * image tests skip the canvas draw path: they set properties, have the image populate a fresh
 * mesh, then measure that mesh by area, bounds and single vertices, in units relative to the
 * image's pivot. The slider tests watch two outputs of one value, the fill rectangle's anchors and
 * the list of reported changes. Each fixture builds its objects on a new canvas in SetUp, so no
 * state carries over between tests.
 */
#include "UITestScene.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIMesh.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine::testing {
namespace {

// Sums half the absolute cross product of two edges per triangle, so winding does not matter.
// Overlapping triangles count twice, which is why a matching area also speaks against overlaps. A
// 200 x 100 quad gives 10000 + 10000 = 20000.
float Area(const UIMesh& mesh) {
    float area = 0.0f;
    for (const UIMeshBatch& batch : mesh.batches())
        for (std::size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
            const Vector2 a = batch.vertices[batch.indices[i]].position;
            const Vector2 b = batch.vertices[batch.indices[i + 1]].position;
            const Vector2 c = batch.vertices[batch.indices[i + 2]].position;
            area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
        }
    return area;
}

Rect Bounds(const UIMesh& mesh) {
    // Starts inverted so that the first vertex replaces both corners. A mesh without vertices
    // leaves them inverted, so the result means something only for a mesh that draws.
    Vector2 lo(1e9f, 1e9f);
    Vector2 hi(-1e9f, -1e9f);
    for (const UIMeshBatch& batch : mesh.batches())
        for (const UIVertex& v : batch.vertices) {
            lo = Vector2::Min(lo, v.position);
            hi = Vector2::Max(hi, v.position);
        }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

// The image is 200 x 100 and centred on its pivot, so the full rectangle runs from (-100, -50) to
// (100, 50). The expected bounds below are all derived from that.
class ImageTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas = MakeCanvas();
        image = MakeUI<Image>("Bar", *canvas, {}, {200, 100});
    }
    // Populates a new mesh on each call, so the result shows the properties as they are now, with
    // no canvas update in between.
    UIMesh Mesh() const {
        UIMesh mesh;
        image->PopulateMesh(mesh);
        return mesh;
    }
    Canvas* canvas = nullptr;
    Image* image = nullptr;
};

TEST_F(ImageTest, SimpleImageIsOneColouredQuadOverItsRect) {
    image->SetColor(Color(0.2f, 0.4f, 0.6f, 0.5f));
    const UIMesh mesh = Mesh();
    ASSERT_EQ(mesh.batches().size(), 1u);
    EXPECT_EQ(mesh.batches()[0].kind, UITextureKind::White);
    EXPECT_EQ(mesh.batches()[0].indices.size(), 6u);
    EXPECT_EQ(Bounds(mesh), Rect(-100, -50, 200, 100));
    EXPECT_EQ(mesh.batches()[0].vertices[0].color, Color(0.2f, 0.4f, 0.6f, 0.5f));

    // The sprite takes 32 of the texture's 64 columns starting at 0, so its right edge lies at u =
    // 32 / 64 = 0.5.
    auto sprite = Sprite::Create(Texture2D::Create(64, 32), Rect(0, 0, 32, 32));
    image->SetSprite(sprite);
    const UIMesh textured = Mesh();
    EXPECT_EQ(textured.batches()[0].kind, UITextureKind::Texture);
    EXPECT_EQ(textured.batches()[0].texture, sprite->texture());
    // The sprite's half of the texture.
    EXPECT_FLOAT_EQ(textured.batches()[0].vertices[2].uv.x, 0.5f);
}

struct FillCase {
    const char* name;
    FillMethod method;
    // Read according to the method: 0 and 1 are left and right for Horizontal, bottom and top for
    // Vertical, while Radial360 starts at the bottom for 0 and at the top for 2.
    int origin;
    float amount;
    Rect bounds; // of the drawn part, in the 200 x 100 rect centred on its pivot
    float area;
};

class ImageFill : public ImageTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ImageFill, DrawsThePartThatIsFilled) {
    const FillCase& c = GetParam();
    image->SetType(ImageType::Filled);
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillAmount(c.amount);
    const UIMesh mesh = Mesh();
    EXPECT_NEAR(Area(mesh), c.area, 1e-2f);
    // The empty case expects no area, and its bounds entry is only a placeholder, so bounds are
    // compared just for cases that draw something.
    if (c.area > 0.0f) {
        const Rect b = Bounds(mesh);
        EXPECT_NEAR(b.x, c.bounds.x, 1e-3f);
        EXPECT_NEAR(b.y, c.bounds.y, 1e-3f);
        EXPECT_NEAR(b.width, c.bounds.width, 1e-3f);
        EXPECT_NEAR(b.height, c.bounds.height, 1e-3f);
    }
}

// HorizontalFromRight at 0.25 keeps 200 x 0.25 = 50 units, from x = 50 to 100, with area 50 x 100
// = 5000. The radial cases sweep clockwise: half a turn from the bottom covers the left half, a
// quarter from the top covers the upper right quadrant. The case names become part of the test
// names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, ImageFill,
    ::testing::Values(FillCase{"HorizontalFromLeft", FillMethod::Horizontal, 0, 0.25f, {-100, -50, 50, 100}, 5000},
                      FillCase{"HorizontalFromRight", FillMethod::Horizontal, 1, 0.25f, {50, -50, 50, 100}, 5000},
                      FillCase{"VerticalFromBottom", FillMethod::Vertical, 0, 0.5f, {-100, -50, 200, 50}, 10000},
                      FillCase{"VerticalFromTop", FillMethod::Vertical, 1, 0.1f, {-100, 40, 200, 10}, 2000},
                      FillCase{"Empty", FillMethod::Horizontal, 0, 0.0f, {}, 0},
                      FillCase{"RadialHalfFromBottom", FillMethod::Radial360, 0, 0.5f, {-100, -50, 100, 100}, 10000},
                      FillCase{"RadialQuarterFromTop", FillMethod::Radial360, 2, 0.25f, {0, 0, 100, 50}, 5000},
                      FillCase{"RadialFull", FillMethod::Radial360, 0, 1.0f, {-100, -50, 200, 100}, 20000}),
    [](const ::testing::TestParamInfo<FillCase>& param) { return std::string(param.param.name); });

TEST_F(ImageTest, FillAmountIsClamped) {
    image->SetFillAmount(1.5f);
    EXPECT_EQ(image->fillAmount(), 1.0f);
    image->SetFillAmount(-1.0f);
    EXPECT_EQ(image->fillAmount(), 0.0f);
    // NaN compares false with both limits, so a clamp built on plain comparisons could let it
    // through. It has to end up as 0.
    image->SetFillAmount(std::nanf(""));
    EXPECT_EQ(image->fillAmount(), 0.0f);
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteInside) {
    image->SetSprite(Sprite::Create(Texture2D::Create(50, 50)));
    image->SetPreserveAspect(true);
    // The scale is the smaller of 200 / 50 and 100 / 50, so the square grows to 100 x 100 and
    // stays centred, leaving 50 units free on either side.
    EXPECT_EQ(Bounds(Mesh()), Rect(-50, -50, 100, 100));
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform().sizeDelta(), Vector2(50, 50));
}

TEST_F(ImageTest, SlicedKeepsItsBordersWhenStretched) {
    auto sprite = Sprite::Create(Texture2D::Create(30, 30));
    sprite->SetBorder(Vector4(10, 10, 10, 10));
    image->SetSprite(sprite);
    image->SetType(ImageType::Sliced);
    const UIMesh mesh = Mesh();
    ASSERT_EQ(mesh.batches().size(), 1u);
    // Three columns by three rows make nine quads of two triangles each, 54 indices in one batch.
    EXPECT_EQ(mesh.batches()[0].indices.size(), 9u * 6u);
    // The bottom-left corner piece stays 10 x 10 with the texture's corner third.
    const UIVertex& topRightOfCorner = mesh.batches()[0].vertices[2];
    // The rectangle starts at (-100, -50), and a 10-unit border puts the corner's inner point at
    // (-90, -40). Its u is 10 / 30 of the texture.
    EXPECT_EQ(topRightOfCorner.position, Vector2(-90, -40));
    EXPECT_NEAR(topRightOfCorner.uv.x, 1.0f / 3.0f, 1e-6f);
    // The pieces still add up to the full 200 x 100.
    EXPECT_NEAR(Area(mesh), 20000, 1e-2f);
}

class SliderTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas = MakeCanvas();
        RectTransform* root = MakeRect("Slider", *canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 40});
        slider = root->gameObject().AddComponent<Slider>();
        fill = MakeRect("Fill", *root);
        // With no size of its own, the fill is as wide as its anchor span: 400 units times the
        // filled share.
        fill->SetSizeDelta({0, 0});
        slider->SetFillRect(fill);
        // Records each reported value in order, so the tests can check both what was reported and
        // how often.
        slider->onValueChanged().Add(Delegate<void(float)>::Keyed(this, [this](float v) { changes.push_back(v); }));
    }
    Canvas* canvas = nullptr;
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    std::vector<float> changes;
};

TEST_F(SliderTest, ValueIsClampedAndFillFollowsIt) {
    // The maximum comes first because a value is clamped against the bounds in force. 12.5 of 40
    // is 0.3125, which makes the fill 125 units wide.
    slider->SetMaxValue(40);
    slider->SetValue(12.5f);
    EXPECT_EQ(slider->value(), 12.5f);
    EXPECT_NEAR(slider->normalizedValue(), 12.5f / 40.0f, 1e-6f);
    EXPECT_NEAR(fill->rect().width, 400 * 12.5f / 40.0f, 1e-3f);
    EXPECT_EQ(fill->anchorMin().x, 0.0f);

    slider->SetValue(100);
    EXPECT_EQ(slider->value(), 40.0f);
    EXPECT_NEAR(fill->rect().width, 400, 1e-3f);
    slider->SetValue(-3);
    EXPECT_EQ(slider->value(), 0.0f);
    EXPECT_EQ(changes, (std::vector<float>{12.5f, 40.0f, 0.0f}));

    // Setting the same value again reports nothing; lowering the maximum re-clamps and reports.
    slider->SetValue(30);
    slider->SetValue(30);
    slider->SetMaxValue(20);
    EXPECT_EQ(slider->value(), 20.0f);
    // The second 30 adds no entry, while the new maximum pulls 30 down to 20 and adds one.
    EXPECT_EQ(changes, (std::vector<float>{12.5f, 40.0f, 0.0f, 30.0f, 20.0f}));
    slider->SetValueWithoutNotify(5);
    EXPECT_EQ(changes.size(), 5u);
}

TEST_F(SliderTest, WholeNumbersAndFilledImagesAndDirections) {
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    slider->SetValue(3.4f);
    EXPECT_EQ(slider->value(), 3.0f);
    slider->SetValue(3.6f);
    EXPECT_EQ(slider->value(), 4.0f);

    // The filled share of 4 / 10 now hangs from the right edge, so the anchors run from 1 - 0.4 =
    // 0.6 to 1.
    slider->SetDirection(SliderDirection::RightToLeft);
    EXPECT_NEAR(fill->anchorMin().x, 0.6f, 1e-6f);
    EXPECT_EQ(fill->anchorMax().x, 1.0f);

    // The image arrives after the fill rectangle was assigned, so the slider has to notice it by
    // the next value change. From then on a filled image shows the share through its fill amount,
    // here 5 / 10.
    Image* image = fill->gameObject().AddComponent<Image>();
    image->SetType(ImageType::Filled);
    slider->SetValue(5);
    EXPECT_NEAR(image->fillAmount(), 0.5f, 1e-6f);

    // Equal bounds: every value is the bound and the fill is empty.
    slider->SetMinValue(10);
    // Raising the minimum to 10 lifts the value from 5 to 10. The share would then be 0 / 0, so it
    // is defined as 0 here.
    EXPECT_EQ(slider->value(), 10.0f);
    EXPECT_EQ(slider->normalizedValue(), 0.0f);
}

} // namespace
} // namespace engine::testing
