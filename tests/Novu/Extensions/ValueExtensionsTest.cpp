/*
 * Checks the small helpers for integers, floats, strings, rich text and tweens. The number and
 * string tests compare plain return values, mostly from tables of cases. The text and tween tests
 * use the engine fixture, because they work on live components and need frames to pass. Tags are
 * built by wrapping, so the order of calls decides how they nest.
 */
#include "EngineTest.h"

#include "Novu/Core/ArgumentOutOfRangeException.h"
#include "Novu/Extensions/FloatExtensions.h"
#include "Novu/Extensions/IntegerExtensions.h"
#include "Novu/Extensions/StringExtensions.h"
#include "Novu/Extensions/TmpRichTextExtensions.h"
#include "Novu/Extensions/TweenExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Clipboard.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using engine::testing::EngineTest;
namespace FE = Novu::Extensions::FloatExtensions;
namespace IE = Novu::Extensions::IntegerExtensions;
namespace SE = Novu::Extensions::StringExtensions;
namespace TR = Novu::Extensions::TmpRichTextExtensions;

TEST(IntegerExtensionsTest, OrdinalSuffixes) {
    struct Case {
        int value;
        const char* expected;
    };
    // Numbers ending in 11, 12 or 13 take "th" in spite of their last digit, so 111 differs from
    // 101. Negative numbers take "th" as well, even -1.
    const Case cases[] = {{1, "1st"},     {2, "2nd"},     {3, "3rd"},   {4, "4th"},   {11, "11th"},
                          {12, "12th"},   {13, "13th"},   {21, "21st"}, {22, "22nd"}, {111, "111th"},
                          {112, "112th"}, {101, "101st"}, {0, "0th"},   {-1, "-1th"}, {-11, "-11th"}};
    for (const auto& c : cases)
        EXPECT_EQ(IE::WithSuffix(c.value), c.expected) << c.value;
}

TEST(IntegerExtensionsTest, DigitsParityAndRange) {
    struct Case {
        int value, digits;
    };
    // The sign is not counted. INT_MIN is listed because its positive counterpart does not fit an
    // int, so negating it first would overflow.
    const Case cases[] = {{0, 1}, {7, 1}, {-250, 3}, {1000000000, 10}, {INT_MAX, 10}, {INT_MIN, 10}, {-9, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(IE::DigitCount(c.value), c.digits) << c.value;
    // In C++ -3 % 2 is -1, so a parity test that compares the remainder with 1 would miss negative
    // odd numbers.
    EXPECT_TRUE(IE::IsOdd(-3));
    EXPECT_FALSE(IE::IsEven(-3));
    EXPECT_TRUE(IE::IsEven(0));
    EXPECT_TRUE(IE::IsEven(-4));
    // Both bounds are left out unless the last argument is true.
    EXPECT_FALSE(IE::IsBetween(3, 3, 5));
    EXPECT_TRUE(IE::IsBetween(3, 3, 5, true));
    EXPECT_TRUE(IE::IsBetween(4, 3, 5));
}

TEST(FloatExtensionsTest, DigitCountRemapAndRange) {
    struct Case {
        float value;
        int digits;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // Counts follow the power of ten: 10 to 99.99 gives 2, 0.5 gives 0 and 0.05 gives -1. Zero,
    // infinity and NaN have no usable logarithm and get fixed answers.
    const Case cases[] = {{0.0f, 1},   {7.5f, 1},    {10.0f, 2},     {999.9f, 3},       {0.5f, 0},
                          {0.05f, -1}, {-250.0f, 3}, {inf, INT_MAX}, {std::nanf(""), 0}};
    for (const auto& c : cases)
        EXPECT_EQ(FE::DigitCount(c.value), c.digits) << c.value;
    // The input lies outside its range on purpose: 20 is twice the span of 0 to 10, so the result
    // is 100 + 2 * 100 = 300 and is not clamped.
    EXPECT_FLOAT_EQ(FE::Remap(20, 0, 10, 100, 200), 300);
    EXPECT_FLOAT_EQ(FE::PercentToRatio(25), 0.25f);
    EXPECT_FALSE(FE::IsBetween(1.0f, 1.0f, 2.0f));
    EXPECT_TRUE(FE::IsBetween(1.0f, 1.0f, 2.0f, true));
}

TEST(StringExtensionsTest, TagsAndPadding) {
    // Half of 255 is 127.5, which rounds up to 128, written as 80. The string form below keeps its
    // digits exactly as passed and only gains the #.
    EXPECT_EQ(SE::SetColor("x", engine::Color(1, 0.5f, 0)), "<color=#FF8000>x</color>");
    EXPECT_EQ(SE::SetColor("x", std::string("00ff00")), "<color=#00ff00>x</color>");
    EXPECT_EQ(SE::SetSize("x", 36), "<size=36>x</size>");
    EXPECT_EQ(SE::SetSize("x", 1.5f), "<size=1.5>x</size>");
    EXPECT_EQ(SE::SetBold("x"), "<b>x</b>");
    EXPECT_EQ(SE::SetItalic("x"), "<i>x</i>");
    EXPECT_EQ(SE::SetUnderline("x"), "<u>x</u>");
    EXPECT_EQ(SE::ContinueWithNewLine("x"), "x\n");
    EXPECT_EQ(SE::ContinueWithSpace("x"), "x ");
    EXPECT_EQ(SE::ContinueWithSpace("x", 3), "x   ");
    EXPECT_EQ(SE::ContinueWithTab("x", 2), "x\t\t");
    // A count of zero adds nothing.
    EXPECT_EQ(SE::ContinueWithTab("x", 0), "x");
}

TEST(StringExtensionsTest, TruncateEmptinessAndSearch) {
    EXPECT_EQ(SE::Truncate("abcdef", 3), "abc");
    EXPECT_EQ(SE::Truncate("abc", 3), "abc");
    // Empty text is returned as it is, even with a negative length; the same length throws for
    // "abc" below.
    EXPECT_EQ(SE::Truncate("", -1), "");
    EXPECT_EQ(SE::Truncate("abc", 0), "");
    EXPECT_THROW(SE::Truncate("abc", -1), Novu::ArgumentOutOfRangeException);
    EXPECT_TRUE(SE::IsNullOrEmpty(""));
    EXPECT_TRUE(SE::IsNotNullOrEmpty("a"));
    const std::vector<char> vowels{'a', 'e'};
    EXPECT_TRUE(SE::ContainsAny("bed", vowels));
    EXPECT_FALSE(SE::ContainsAny("xyz", vowels));
    // With no characters to look for, the answer is false.
    EXPECT_FALSE(SE::ContainsAny("xyz", {}));
    SE::CopyToClipboard("copied text");
    EXPECT_EQ(engine::Clipboard::text(), "copied text");
}

TEST(StringExtensionsTest, FloatTextIsShortestInvariant) {
    struct Case {
        float value;
        const char* expected;
    };
    // The shortest text that identifies the float is used, so 0.1f is not spelled out to its
    // stored digits. Exponents have a capital E, a sign and at least two digits.
    const Case cases[] = {{0.0f, "0"}, {0.1f, "0.1"}, {-2.25f, "-2.25"}, {1e15f, "1E+15"}, {1e-5f, "1E-05"}};
    for (const auto& c : cases)
        EXPECT_EQ(SE::FormatFloat(c.value), c.expected);
}

class TextExtensionsTest : public EngineTest {};

TEST_F(TextExtensionsTest, SetTextForms) {
    auto* text = engine::GameObject::Create("t")->AddComponent<engine::Text>();
    TR::SetText(*text, "plain");
    EXPECT_EQ(text->text(), "plain");
    TR::SetText(*text, "v", engine::Color::red());
    EXPECT_EQ(text->text(), "<color=#FF0000>v</color>");
    TR::SetText(*text, "v", engine::Color::blue(), 40);
    // The size tag goes outside the colour tag.
    EXPECT_EQ(text->text(), "<size=40><color=#0000FF>v</color></size>");
    // Starts again from plain text, since SetColor wraps whatever the component already holds.
    TR::SetText(*text, "w");
    TR::SetColor(*text, engine::Color::green());
    TR::SetColor(*text, engine::Color::white());
    // A second colour does not replace the first. The tags nest, with the newest outermost, so
    // repeated calls make the text longer.
    EXPECT_EQ(text->text(), "<color=#FFFFFF><color=#00FF00>w</color></color>");
}

TEST_F(TextExtensionsTest, KillIfIsAliveSkipsCompletion) {
    auto* go = engine::GameObject::Create("moving");
    int completed = 0, killed = 0;
    engine::Tween tween =
        engine::Tweens::MoveX(go->transform(), 10, 1.0f).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    // Stops 0.2 s into a one-second tween, so it has moved but has not completed.
    Frames(2, 0.1f);
    Novu::Extensions::TweenExtensions::KillIfIsAlive(tween);
    const float stopped = go->transform().position().x;
    Novu::Extensions::TweenExtensions::KillIfIsAlive(tween); // dead: nothing
    // A default-constructed tween, which never ran, must be accepted too.
    Novu::Extensions::TweenExtensions::KillIfIsAlive(engine::Tween());
    Frames(20, 0.1f);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(killed, 1);
    // Two more seconds would have finished the move, so an unchanged x shows that the kill took
    // hold.
    EXPECT_EQ(go->transform().position().x, stopped);
    EXPECT_GT(stopped, 0.0f);
}

} // namespace
