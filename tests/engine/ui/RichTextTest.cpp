/*
 * Checks how marked-up text is split into styled runs. Each table row pairs an input with its
 * expected runs, and one parameterised test parses the input and compares them in order, with
 * colours and style flags turned into short strings that read well in a failure. Markup that is
 * unknown or malformed has to stay in the text as written. Two tests at the end cover stripping
 * tags and skipping the parse.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

// A compact picture of a run: its text and style flags, e.g. {"red", "#FF0000", 0, "b"}.
struct Expected {
    // Left non-explicit with defaults so that a table row can write an unstyled run as just {"
    // now"}.
    Expected(std::string t, std::string c = "", float s = 0.0f, std::string f = "")
        : text(std::move(t)), color(std::move(c)), size(s), flags(std::move(f)) {}
    std::string text;
    std::string color; // "" none, else #RRGGBB(AA) as parsed
    // A run without a size is compared as 0, so this table cannot tell a missing size from an
    // explicit 0.
    float size;        // 0 none
    std::string flags; // any of "b", "i", "u"
};

// Leaves out the alpha when it is 255, so an opaque colour shows six digits. Digits come out in
// upper case whatever the input used: #00ff0080 is expected as #00FF0080.
std::string Hex(const std::optional<Color>& c) {
    if (!c)
        return "";
    const Color32 c32(*c);
    char buffer[16];
    if (c32.a == 255)
        std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", c32.r, c32.g, c32.b);
    else
        std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X%02X", c32.r, c32.g, c32.b, c32.a);
    return buffer;
}

// The order is fixed as b, i, u; a table row must use it too, "bi" and not "ib".
std::string Flags(const TextRun& run) {
    std::string flags;
    if (run.bold)
        flags += "b";
    if (run.italic)
        flags += "i";
    if (run.underline)
        flags += "u";
    return flags;
}

struct Case {
    const char* name;
    std::string input;
    std::vector<Expected> runs;
};

class RichTextParse : public ::testing::TestWithParam<Case> {};

TEST_P(RichTextParse, SplitsIntoStyledRuns) {
    const Case& c = GetParam();
    const auto runs = RichText::Parse(c.input);
    // Must stop the test on a mismatch, because the loop indexes both lists with the same i.
    ASSERT_EQ(runs.size(), c.runs.size()) << c.input;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE("run " + std::to_string(i) + " of " + c.input);
        EXPECT_EQ(runs[i].text, c.runs[i].text);
        EXPECT_EQ(Hex(runs[i].color), c.runs[i].color);
        EXPECT_EQ(runs[i].size.value_or(0.0f), c.runs[i].size);
        EXPECT_EQ(Flags(runs[i]), c.runs[i].flags);
    }
}

// The tag kinds are tracked apart: in <b><i>x</b>y</i> closing the bold leaves y italic. Within
// one kind they nest, so closing the inner colour in ColorNested brings the outer one back.
INSTANTIATE_TEST_SUITE_P(
    Table, RichTextParse,
    ::testing::Values(
        Case{"Plain", "Coins: 120", {{"Coins: 120"}}}, Case{"Empty", "", {}},
        Case{"Bold", "<b>Buy</b> now", {{"Buy", "", 0, "b"}, {" now"}}},
        Case{"Italic", "<i>soon</i>", {{"soon", "", 0, "i"}}},
        Case{"Underline", "a<u>b</u>c", {{"a"}, {"b", "", 0, "u"}, {"c"}}},
        Case{"Color", "<color=#FF0000>red</color> plain", {{"red", "#FF0000"}, {" plain"}}},
        Case{"ColorLowerCaseHexWithAlpha", "<color=#00ff0080>g</color>", {{"g", "#00FF0080"}}},
        Case{"ColorNested",
             "<color=#FF0000>r<color=#0000FF>b</color>r</color>",
             {{"r", "#FF0000"}, {"b", "#0000FF"}, {"r", "#FF0000"}}},
        Case{"Size", "<size=48>big</size>small", {{"big", "", 48}, {"small"}}},
        Case{"SizeWithDecimalsUnclosed", "<size=36.5>x", {{"x", "", 36.5f}}},
        Case{
            "SizeAndColorAsTextHelpersWriteThem", "<size=40><color=#FFCC00>12</color></size>", {{"12", "#FFCC00", 40}}},
        Case{"Nesting", "<b><i>bi</i>b</b>", {{"bi", "", 0, "bi"}, {"b", "", 0, "b"}}},
        Case{"CrossedTagsCloseIndependently", "<b><i>x</b>y</i>", {{"x", "", 0, "bi"}, {"y", "", 0, "i"}}},
        Case{"TagNamesIgnoreCase", "<B>x</B>", {{"x", "", 0, "b"}}},
        Case{"AdjacentSameStyleMerge", "<b>a</b><b>b</b>", {{"ab", "", 0, "b"}}},
        Case{"UnknownTagIsText", "<wave>x</wave>", {{"<wave>x</wave>"}}},
        Case{"BadColorIsText", "<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>"}}},
        Case{"ColorWithoutValueIsText", "<color=>x", {{"<color=>x"}}},
        Case{"NegativeSizeIsText", "<size=-3>x", {{"<size=-3>x"}}},
        Case{"SizeWithJunkIsText", "<size=12px>x", {{"<size=12px>x"}}},
        Case{"CloseWithoutOpenIsText", "a</b>c", {{"a</b>c"}}},
        Case{"UnclosedAngleIsText", "1 < 2 and <b", {{"1 < 2 and <b"}}},
        Case{"LessThanBeforeTag", "x <<b>y</b>", {{"x <"}, {"y", "", 0, "b"}}},
        Case{"SpacesInsideTagAreText", "< b>x", {{"< b>x"}}}),
    [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

// A ">" outside a tag is ordinary text, so the ">>" survives while the tags around it go.
TEST(RichText, StripTagsKeepsUnknownMarkup) {
    EXPECT_EQ(RichText::StripTags("<b>Stat:</b> 1.0 >> <color=#00FF00>2.0</color>"), "Stat: 1.0 >> 2.0");
    EXPECT_EQ(RichText::StripTags("<wave>x</wave>"), "<wave>x</wave>");
}

TEST(RichText, PlainKeepsTags) {
    const auto runs = RichText::Plain("<b>x</b>");
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "<b>x</b>");
    EXPECT_FALSE(runs[0].bold);
}

} // namespace
} // namespace engine
