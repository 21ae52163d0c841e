/*
 * Tests colours as text, as floats and as bytes: parsing HTML strings, formatting them back, and
 * the arithmetic between colours. Parsed values are compared through a small float tolerance,
 * while the round trip is compared as Color32 bytes. Floats may leave the range 0 to 1 during
 * arithmetic and are clamped only on the way to bytes or text.
 */
#include "engine/math/Color.h"
#include "engine/math/ColorUtility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace engine {
namespace {

Color Bytes(int r, int g, int b, int a = 255) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a) / 255.0f};
}

::testing::AssertionResult NearColor(const Color& actual, const Color& expected) {
    // The tolerance is far below one byte step of 1/255, about 0.0039, so a channel that is off by
    // a single byte fails.
    for (int i = 0; i < 4; ++i)
        if (std::fabs(actual[i] - expected[i]) > 1e-6f)
            return ::testing::AssertionFailure() << actual << " is not " << expected;
    return ::testing::AssertionSuccess();
}

TEST(ColorTest, ParsesHexFormsAndNames) {
    struct Case {
        const char* text;
        Color expected;
    };
    // Short forms double each digit, so the C of #F00C becomes CC. Names ignore case, and the name
    // yellow means 255, 255, 0, which is not Color::yellow() with its FFEB04.
    const Case cases[] = {
        {"#FF0000", Color::red()},
        {"#f00", Color::red()},
        {"#F00C", Bytes(255, 0, 0, 0xCC)},
        {"#11223344", Bytes(0x11, 0x22, 0x33, 0x44)},
        {"#abcdef", Bytes(0xAB, 0xCD, 0xEF)},
        {"#AbCdEf80", Bytes(0xAB, 0xCD, 0xEF, 0x80)},
        {"#000", Color::black()},
        {"red", Color::red()},
        {"RED", Color::red()},
        {"Orange", Bytes(255, 165, 0)},
        {"darkblue", Bytes(0, 0, 160)},
        {"lightblue", Bytes(173, 216, 230)},
        {"grey", Bytes(128, 128, 128)},
        {"yellow", Bytes(255, 255, 0)},
        {"aqua", Color::cyan()},
        {"fuchsia", Color::magenta()},
        {"silver", Bytes(192, 192, 192)},
        {"teal", Bytes(0, 128, 128)},
    };
    for (const Case& c : cases) {
        // Starting from clear, with alpha 0, shows that forms without an alpha must write an
        // opaque one.
        Color parsed = Color::clear();
        EXPECT_TRUE(ColorUtility::TryParseHtmlString(c.text, parsed)) << c.text;
        EXPECT_TRUE(NearColor(parsed, c.expected)) << c.text;
    }
}

TEST(ColorTest, RejectsMalformedStringsAndLeavesTheOutputAlone) {
    // Only 3, 4, 6 or 8 hex digits after the # are accepted, and spaces are not trimmed on either
    // side.
    const char* invalid[] = {"",        "#",    "#12",  "#12345", "#1234567",  "#123456789", "#GGGGGG",  "FF0000",
                             "#FF 000", " red", "red ", "re d",   "notacolor", "#-12",       "0xFF0000", "#FF0000 "};
    // 0.1 is 25.5 / 255, which no byte gives, so a partly written output cannot match the sentinel
    // by chance.
    const Color sentinel(0.1f, 0.2f, 0.3f, 0.4f);
    for (const char* text : invalid) {
        Color out = sentinel;
        EXPECT_FALSE(ColorUtility::TryParseHtmlString(text, out)) << '"' << text << '"';
        EXPECT_EQ(out, sentinel) << text;
    }
}

TEST(ColorTest, FormatsHtmlStrings) {
    struct Case {
        Color color;
        const char* rgb;
        const char* rgba;
    };
    // Channels are clamped, then rounded to the nearest byte: 0.5 * 255 = 127.5 gives 128, hex 80,
    // and 0.9 * 255 = 229.5 gives 230, hex E6.
    const Case cases[] = {
        {Color::red(), "FF0000", "FF0000FF"},
        {Color(0.5f, 0.5f, 0.5f, 0.5f), "808080", "80808080"},
        {Color(1.5f, -1.0f, 0.2f, 2.0f), "FF0033", "FF0033FF"},
        {Color::yellow(), "FFEB04", "FFEB04FF"},
        {Color::clear(), "000000", "00000000"},
        {Color(0.1f, 0.9f, 0.0f), "1AE600", "1AE600FF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColorUtility::ToHtmlStringRGB(c.color), c.rgb) << c.color;
        EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(c.color), c.rgba) << c.color;
    }
    // Every byte survives a format and parse.
    for (int value = 0; value < 256; value += 5) {
        // The channels run differently, for example 5, 250, 2, 254 for value 5, so swapped
        // channels would show up.
        const Color original = Bytes(value, 255 - value, value / 2, 255 - value / 3);
        Color parsed;
        ASSERT_TRUE(ColorUtility::TryParseHtmlString("#" + ColorUtility::ToHtmlStringRGBA(original), parsed));
        EXPECT_EQ(Color32(parsed), Color32(original)) << value;
    }
}

TEST(ColorTest, ArithmeticLerpAndPackedForm) {
    EXPECT_EQ(Color().a, 1.0f);
    EXPECT_EQ(Color(1, 0, 0).a, 1.0f);
    EXPECT_EQ(Color(0.2f, 0.4f, 0.6f, 1) * Color(0.5f, 0.5f, 0.5f, 0.5f), Color(0.1f, 0.2f, 0.3f, 0.5f));
    EXPECT_EQ(Color::white() * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    // Subtraction includes alpha, so two opaque colours leave alpha 1 - 1 = 0.
    EXPECT_EQ(Color::white() - Color::red(), Color(0, 1, 1, 0));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 2.0f), Color::white());
    // Lerp above stops at the end colour for t = 2, while this one carries on past it: 0 + 0.5 * 2
    // = 1.
    EXPECT_EQ(Color::LerpUnclamped(Color::clear(), Color(0.5f, 0, 0, 0), 2.0f), Color(1, 0, 0, 0));
    EXPECT_FLOAT_EQ(Color::white().grayscale(), 1.0f);
    EXPECT_FLOAT_EQ(Color(0.2f, 0.7f, 0.1f).maxColorComponent(), 0.7f);
    EXPECT_EQ(Color(1, 0.25f, -1, 2), Color(1, 0.25f, -1, 2));
    // The conversion clamps and rounds: 0.25 * 255 = 63.75 becomes 64, -1 becomes 0 and 2 becomes
    // 255.
    EXPECT_EQ(Color32(Color(1, 0.25f, -1, 2)), Color32(255, 64, 0, 255));
    const Color back = Color32(255, 0, 51, 0);
    EXPECT_EQ(back, Color(1, 0, 0.2f, 0));
    EXPECT_EQ(Color::yellow().ToString(), "RGBA(1.000, 0.922, 0.016, 1.000)");
}

} // namespace
} // namespace engine
