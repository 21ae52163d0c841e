/*
 * Checks how layout groups and size fitters place and size rectangles. The tests build a small
 * tree, run a rebuild on its root, and compare the resulting rectangles with sums of padding,
 * spacing and preferred sizes. Rectangles hold their final values only after a rebuild or canvas
 * update, so each change is followed by one before anything is measured. Positions are world
 * corners on a canvas whose centre lies at (540, 960).
 */
#include "UITestScene.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

namespace engine::testing {
namespace {

class LayoutTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas = MakeCanvas();
        // An image with this sprite prefers 64 x 64, the 64 that appears in the sums below.
        iconSprite = Sprite::Create(Texture2D::Create(64, 64));
    }

    // Left edge and width of a rectangle in screen pixels.
    static std::pair<float, float> Span(const RectTransform& rect, int axis = 0) {
        // Corner 0 is the bottom left and corner 2 the top right, so axis 1 yields the bottom edge
        // and the height instead.
        const auto c = rect.GetWorldCorners();
        return {c[0][axis], c[2][axis] - c[0][axis]};
    }

    Canvas* canvas = nullptr;
    std::shared_ptr<Sprite> iconSprite;
};

// A pop-up's content: an icon and a label side by side, the row as wide as both.
TEST_F(LayoutTest, HorizontalRowSizesToIconPlusText) {
    RectTransform* row = MakeRect("Row", *canvas);
    auto* layout = row->gameObject().AddComponent<HorizontalLayoutGroup>();
    // The order is left, right, top, bottom. All four differ, so a mixed-up side shows in the
    // sums.
    layout->SetPadding(RectOffset{8, 12, 4, 6});
    layout->SetSpacing(10);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    layout->SetChildAlignment(TextAnchor::MiddleCenter);
    // The group works out the preferred size from its children, and the fitter on the same object
    // applies it to the row's own rectangle.
    auto* fitter = row->gameObject().AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(FitMode::PreferredSize);
    fitter->SetVerticalFit(FitMode::PreferredSize);

    Image* icon = MakeUI<Image>("Icon", *row);
    icon->SetSprite(iconSprite);
    Text* label = MakeUI<Text>("Label", *row);
    label->SetFontSize(40);
    label->SetText("+25 Coins");

    LayoutRebuilder::ForceRebuildLayoutImmediate(*row);

    const float textWidth = label->preferredWidth();
    // Makes sure the text was really measured; with a width near 0 the sums below would prove
    // little about the label.
    ASSERT_GT(textWidth, 100.0f);
    EXPECT_NEAR(row->rect().width, 8 + 64 + 10 + textWidth + 12, 1e-3f);
    EXPECT_NEAR(row->rect().height, 4 + 64 + 6, 1e-3f); // the icon is taller than one 40-unit line
    const auto [rowLeft, rowWidth] = Span(*row);
    const auto [iconLeft, iconWidth] = Span(icon->rectTransform());
    const auto [labelLeft, labelWidth] = Span(label->rectTransform());
    EXPECT_NEAR(iconLeft - rowLeft, 8, 1e-3f);
    EXPECT_NEAR(iconWidth, 64, 1e-3f);
    EXPECT_NEAR(labelLeft - rowLeft, 8 + 64 + 10, 1e-3f);
    EXPECT_NEAR(labelWidth, textWidth, 1e-3f);
    // Centred across the row: the shorter label sits in the middle of the icon's height.
    const auto [rowBottom, rowHeight] = Span(*row, 1);
    // The centre line is the bottom padding of 6 plus half the 64-unit content height, 38 above
    // the row's bottom edge.
    const auto [labelBottom, labelHeight] = Span(label->rectTransform(), 1);
    EXPECT_NEAR(labelBottom - rowBottom + labelHeight * 0.5f, 6 + 32, 1e-3f);

    // A longer text widens the row on the next canvas update.
    label->SetText("+25000 Coins");
    // No rebuild is requested here: changing the text has to mark the row's layout as outdated by
    // itself.
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(row->rect().width, 8 + 64 + 10 + label->preferredWidth() + 12, 1e-3f);
    EXPECT_GT(label->preferredWidth(), textWidth);
}

TEST_F(LayoutTest, VerticalColumnStacksFromTheTopWithSpacing) {
    RectTransform* column = MakeRect("List", *canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 500});
    auto* layout = column->gameObject().AddComponent<VerticalLayoutGroup>();
    layout->SetSpacing(5);
    layout->SetPadding(RectOffset{0, 0, 10, 0});
    // Heights stay as the children have them, 40, 60 and 20, and without force expansion the spare
    // height of the 500-unit column remains empty below them.
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandHeight(false);
    RectTransform* a = MakeRect("A", *column, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40});
    RectTransform* b = MakeRect("B", *column, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 60});
    RectTransform* hidden = MakeRect("Hidden", *column, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 1000});
    // An inactive child takes neither room nor spacing. If it counted, C would sit 1005 units
    // lower.
    hidden->gameObject().SetActive(false);
    RectTransform* c = MakeRect("C", *column, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 20});

    LayoutRebuilder::ForceRebuildLayoutImmediate(*column);
    // The column's centre is at y = 960 and half its height is 250, so its top is 1210. The
    // children's tops follow at 1200, 1155 and 1090.
    const float top = 960 + 250;
    EXPECT_NEAR(a->GetWorldCorners()[1].y, top - 10, 1e-3f);
    EXPECT_NEAR(b->GetWorldCorners()[1].y, top - 10 - 40 - 5, 1e-3f);
    EXPECT_NEAR(c->GetWorldCorners()[1].y, top - 10 - 40 - 5 - 60 - 5, 1e-3f);
    // Width is controlled and force-expanded to the column.
    EXPECT_NEAR(a->rect().width, 300, 1e-3f);
    // Three visible children have two gaps: 140 in total, independent of the column's actual
    // height of 500.
    EXPECT_NEAR(layout->preferredHeight(), 10 + 40 + 5 + 60 + 5 + 20, 1e-3f);
}

// Relies on the group's defaults, which control the children's sizes and force them to expand. The
// spare 236 units split into 118 each, giving 182 + 118 = 300.
TEST_F(LayoutTest, SpareRoomGoesToForceExpandedChildren) {
    RectTransform* row = MakeRect("Row", *canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 50});
    auto* layout = row->gameObject().AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(0);
    Image* left = MakeUI<Image>("L", *row);
    left->SetSprite(iconSprite);             // prefers 64
    Image* right = MakeUI<Image>("R", *row); // no sprite: prefers 0
    LayoutRebuilder::ForceRebuildLayoutImmediate(*row);
    // (300 - 64) shared equally on top of the preferred widths.
    EXPECT_NEAR(left->rectTransform().rect().width, 64 + 118, 1e-3f);
    EXPECT_NEAR(right->rectTransform().rect().width, 118, 1e-3f);
    EXPECT_NEAR(right->rectTransform().rect().height, 50, 1e-3f);

    // Without force expansion the row is aligned instead.
    layout->SetChildForceExpandWidth(false);
    layout->SetChildAlignment(TextAnchor::UpperRight);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*row);
    EXPECT_NEAR(left->rectTransform().rect().width, 64, 1e-3f);
    // The row's right edge is at 540 + 150 = 690. The other image has no width, so the 64-unit
    // icon ends at that edge and starts at 626.
    EXPECT_NEAR(left->rectTransform().GetWorldCorners()[0].x, 540 + 150 - 64, 1e-3f);
}

TEST_F(LayoutTest, FittedTextWrapsOnlyWhenNarrowed) {
    Text* text = MakeUI<Text>("T", *canvas);
    text->SetFontSize(40);
    text->SetText("Out of fuel!");
    auto* fitter = text->gameObject().AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(FitMode::PreferredSize);
    fitter->SetVerticalFit(FitMode::PreferredSize);
    LayoutRebuilder::ForceRebuildLayoutImmediate(text->rectTransform());
    // Kept by value as the measure for the second half, since the rebuild below changes the
    // rectangle.
    const Rect oneLine = text->rectTransform().rect();
    EXPECT_NEAR(oneLine.width, text->preferredWidth(), 1e-3f);
    EXPECT_EQ(text->layout().lineCount, 1);
    EXPECT_NEAR(oneLine.height, 40, 0.5f);

    // The horizontal fit has to go first, or the rebuild would restore the full one-line width and
    // nothing would wrap.
    fitter->SetHorizontalFit(FitMode::Unconstrained);
    // Sixty percent is too narrow for the whole text but wide enough for either half. The height
    // passed here is provisional: the vertical fit is still active and replaces it with that of
    // two lines.
    text->rectTransform().SetSizeDelta({oneLine.width * 0.6f, oneLine.height});
    LayoutRebuilder::ForceRebuildLayoutImmediate(text->rectTransform());
    EXPECT_EQ(text->layout().lineCount, 2); // "Out of" and "fuel!"
    EXPECT_NEAR(text->rectTransform().rect().height, 2 * oneLine.height, 1.0f);
}

} // namespace
} // namespace engine::testing
