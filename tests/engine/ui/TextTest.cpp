#include "UITestScene.h"

#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIFonts.h"
#include "engine/ui/UIMesh.h"

#include <gtest/gtest.h>

namespace engine::testing {
namespace {

TextLayoutSettings Settings(float size, TextAnchor alignment = TextAnchor::UpperLeft, float width = 0.0f,
                            float height = 0.0f) {
    TextLayoutSettings s;
    s.fontSize = size;
    s.alignment = alignment;
    s.width = width;
    s.height = height;
    return s;
}

float MinX(const TextLayoutResult& r) {
    float x = 1e9f;
    for (const auto& g : r.glyphs)
        for (const auto& c : g.corners)
            x = std::min(x, c.x);
    return x;
}
float MaxX(const TextLayoutResult& r) {
    float x = -1e9f;
    for (const auto& g : r.glyphs)
        for (const auto& c : g.corners)
            x = std::max(x, c.x);
    return x;
}

TEST(TextLayout, LineMetricsAddUpToTheFontSize) {
    EXPECT_FLOAT_EQ(UIFonts::ascent(FontStyle::Regular) + UIFonts::descent(FontStyle::Regular), UIFonts::bakedSize());
}

TEST(TextLayout, SizeScalesWithTheFontSizeAndBoldIsWider) {
    const auto runs = RichText::Parse("Coins 1,250");
    const Vector2 small = TextLayout::Measure(runs, Settings(20));
    const Vector2 large = TextLayout::Measure(runs, Settings(40));
    EXPECT_GT(small.x, 50.0f);
    EXPECT_NEAR(large.x, 2 * small.x, 1e-3f);
    EXPECT_NEAR(small.y, 20, 1e-4f);
    EXPECT_GT(TextLayout::Measure(RichText::Parse("<b>Coins 1,250</b>"), Settings(20)).x, small.x);
    // Trailing spaces do not count.
    EXPECT_EQ(TextLayout::Measure(RichText::Parse("Coins 1,250   "), Settings(20)).x, small.x);
    EXPECT_EQ(TextLayout::Measure({}, Settings(20)), Vector2());
}

TEST(TextLayout, LinesBreakAtNewlinesAndWrapAtSpaces) {
    const auto two = TextLayout::Layout(RichText::Parse("first\nsecond"), Settings(30));
    EXPECT_EQ(two.lineCount, 2);
    EXPECT_NEAR(two.size.y, 60, 1e-4f);

    const float wordWidth = TextLayout::Measure(RichText::Parse("alpha"), Settings(30)).x;
    const auto wrapped =
        TextLayout::Layout(RichText::Parse("alpha beta gamma"), Settings(30, TextAnchor::UpperLeft, wordWidth * 1.5f));
    EXPECT_EQ(wrapped.lineCount, 3);
    TextLayoutSettings noWrap = Settings(30, TextAnchor::UpperLeft, wordWidth * 1.5f);
    noWrap.wrap = false;
    EXPECT_EQ(TextLayout::Layout(RichText::Parse("alpha beta gamma"), noWrap).lineCount, 1);
    // A single word wider than the box overflows rather than breaking.
    EXPECT_EQ(TextLayout::Layout(RichText::Parse("alpha"), Settings(30, TextAnchor::UpperLeft, 5)).lineCount, 1);
}

struct AlignCase {
    TextAnchor anchor;
    float leftGap; // fraction of the free width left of the text
    float topGap;  // fraction of the free height above it
};

TEST(TextLayout, AlignmentPlacesTheBlockInTheBox) {
    const auto runs = RichText::Parse("MAX");
    const Vector2 size = TextLayout::Measure(runs, Settings(40));
    const float width = 300.0f;
    const float height = 200.0f;
    for (const AlignCase& c : {AlignCase{TextAnchor::UpperLeft, 0, 0}, AlignCase{TextAnchor::MiddleCenter, 0.5f, 0.5f},
                               AlignCase{TextAnchor::LowerRight, 1, 1}, AlignCase{TextAnchor::UpperCenter, 0.5f, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        const auto r = TextLayout::Layout(runs, Settings(40, c.anchor, width, height));
        // Glyph ink sits inside the pen box by a little; compare the box centre.
        const float inkCentre = (MinX(r) + MaxX(r)) * 0.5f;
        EXPECT_NEAR(inkCentre, (width - size.x) * c.leftGap + size.x * 0.5f, 3.0f);
        float top = -1e9f;
        for (const auto& g : r.glyphs)
            top = std::max(top, g.corners[1].y);
        EXPECT_LE(top, -(height - size.y) * c.topGap + 0.01f);
        EXPECT_GT(top, -(height - size.y) * c.topGap - size.y);
    }
}

TEST(TextLayout, RunsKeepTheirStyles) {
    TextLayoutSettings s = Settings(40);
    s.color = Color(1, 1, 1, 0.5f);
    const auto r = TextLayout::Layout(RichText::Parse("a<color=#FF0000>b</color><u>c</u><size=80>D</size>"), s);
    ASSERT_EQ(r.glyphs.size(), 4u);
    EXPECT_EQ(r.glyphs[0].color, Color(1, 1, 1, 0.5f));
    // A tag's colour takes the text's alpha (so fading a text fades its coloured words too).
    EXPECT_EQ(r.glyphs[1].color, Color(1, 0, 0, 0.5f));
    ASSERT_EQ(r.underlines.size(), 1u);
    EXPECT_LT(r.underlines[0].max.y, 0.0f);
    // The bigger glyph shares the baseline: its bottom is at the same height as the others'.
    EXPECT_NEAR(r.glyphs[3].corners[0].y, r.glyphs[0].corners[0].y, 2.0f);
    EXPECT_GT(r.glyphs[3].corners[1].y - r.glyphs[3].corners[0].y,
              1.5f * (r.glyphs[0].corners[1].y - r.glyphs[0].corners[0].y));
    EXPECT_NEAR(r.size.y, 80, 1.0f);
}

TEST(TextLayout, ItalicUsesTheObliqueFaceOrSlants) {
    const auto upright = TextLayout::Layout(RichText::Parse("l"), Settings(40));
    const auto italic = TextLayout::Layout(RichText::Parse("<i>l</i>"), Settings(40));
    ASSERT_EQ(italic.glyphs.size(), 1u);
    const auto& g = italic.glyphs[0];
    bool slant = false;
    const FontStyle face = UIFonts::Face(false, true, slant);
    if (slant) {
        // No oblique font installed: the upright glyph leans, its top edge further right than its bottom.
        EXPECT_EQ(face, FontStyle::Regular);
        EXPECT_GT(g.corners[1].x - g.corners[0].x, 1.0f);
        EXPECT_EQ(g.uvMin, upright.glyphs[0].uvMin);
    } else {
        EXPECT_EQ(face, FontStyle::Italic);
        EXPECT_EQ(g.corners[1].x, g.corners[0].x);
        EXPECT_NE(g.uvMin, upright.glyphs[0].uvMin);
    }
    EXPECT_EQ(upright.glyphs[0].corners[1].x, upright.glyphs[0].corners[0].x);
}

using TextTest = UITest;

TEST_F(TextTest, TextDrawsGlyphsFromTheFontAtlas) {
    Canvas* canvas = MakeCanvas();
    Text* text = MakeUI<Text>("Label", *canvas, {}, {400, 100});
    text->SetFontSize(40);
    text->SetText("<u>Hi</u> there");
    UIMesh mesh;
    text->PopulateMesh(mesh);
    ASSERT_EQ(mesh.batches().size(), 1u);
    EXPECT_EQ(mesh.batches()[0].kind, UITextureKind::Font);
    // Seven visible glyphs and one underline.
    EXPECT_EQ(mesh.batches()[0].indices.size(), 8u * 6u);
    // Upper-left: the text starts at the box's left edge, just below its top.
    float minX = 1e9f;
    float maxY = -1e9f;
    for (const UIVertex& v : mesh.batches()[0].vertices) {
        minX = std::min(minX, v.position.x);
        maxY = std::max(maxY, v.position.y);
    }
    EXPECT_NEAR(minX, -200, 5.0f);
    EXPECT_LE(maxY, 50.0f);
    EXPECT_GT(maxY, 20.0f);

    text->SetRichText(false);
    mesh.Clear();
    text->PopulateMesh(mesh);
    EXPECT_EQ(mesh.batches()[0].indices.size(), 14u * 6u); // "<u>Hi</u>" and "there" drawn as written
}

TEST_F(TextTest, BestFitShrinksToTheBox) {
    Canvas* canvas = MakeCanvas();
    Text* text = MakeUI<Text>("Label", *canvas, {}, {100, 40});
    text->SetFontSize(40);
    text->SetText("A long label");
    EXPECT_EQ(text->drawnFontSize(), 40.0f);
    text->SetBestFit(true);
    text->SetMinSize(8);
    const float fitted = text->drawnFontSize();
    EXPECT_LT(fitted, 40.0f);
    EXPECT_GE(fitted, 8.0f);
    EXPECT_LE(text->layout().size.x, 100.01f);
    // A box too small for the minimum keeps the minimum.
    text->rectTransform().SetSizeDelta({5, 5});
    EXPECT_EQ(text->drawnFontSize(), 8.0f);
}

} // namespace
} // namespace engine::testing
