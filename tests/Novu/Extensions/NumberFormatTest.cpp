/*
 * Checks the two float formatters against exact texts: FormatN groups the digits in threes with
 * commas and FormatF does not. One table drives both, so a row's two texts differ at most in their
 * commas. Separate tests cover values that are not finite and the ends of the float range.
 */
#include "Novu/Extensions/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using Novu::Extensions::NumberFormat::FormatF;
using Novu::Extensions::NumberFormat::FormatN;

TEST(NumberFormatTest, FixedTextsAsTheInvariantCultureWritesThem) {
    struct Case {
        float value;
        int decimals;
        const char* n;
        const char* f;
    };
    // Rounding sees the exact binary value: 0.125 is a true half and becomes 0.13, while 1.005f is
    // stored slightly lower and becomes 1.00. A carry may open a new group, as in 999.5 to 1,000.
    // Large values print their real digits, not padding zeros, and a negative decimal count acts
    // like 0.
    const Case cases[] = {
        {0.0f, 0, "0", "0"},
        {-0.0f, 0, "0", "0"},
        {7.0f, 0, "7", "7"},
        {999.0f, 0, "999", "999"},
        {1234.0f, 0, "1,234", "1234"},
        {1234567.0f, 0, "1,234,567", "1234567"},
        {2147483648.0f, 0, "2,147,483,648", "2147483648"},
        {-1234.0f, 0, "-1,234", "-1234"},
        // Halves round away from zero, on the float's exact value.
        {0.5f, 0, "1", "1"},
        {1.5f, 0, "2", "2"},
        {2.5f, 0, "3", "3"},
        {-2.5f, 0, "-3", "-3"},
        {999.5f, 0, "1,000", "1000"},
        {0.125f, 2, "0.13", "0.13"},
        {1.005f, 2, "1.00", "1.00"}, // 1.00499999...
        {0.05f, 0, "0", "0"},
        // A value that rounds to zero has no sign.
        {-0.4f, 0, "0", "0"},
        {-0.001f, 2, "0.00", "0.00"},
        {-0.05f, 2, "-0.05", "-0.05"},
        {0.05f, 2, "0.05", "0.05"},
        {100.0f, 2, "100.00", "100.00"},
        {123456.789f, 2, "123,456.79", "123456.79"},
        {9999.999f, 2, "10,000.00", "10000.00"},
        {1e20f, 0, "100,000,002,004,087,734,272", "100000002004087734272"},
        {3.0f, -2, "3", "3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatN(c.value, c.decimals), c.n) << c.value << " N" << c.decimals;
        EXPECT_EQ(FormatF(c.value, c.decimals), c.f) << c.value << " F" << c.decimals;
    }
}

TEST(NumberFormatTest, NotANumberAndInfinities) {
    const float inf = std::numeric_limits<float>::infinity();
    // These texts carry no decimals, whatever count is asked for.
    EXPECT_EQ(FormatN(std::nanf("")), "NaN");
    EXPECT_EQ(FormatF(inf, 2), "Infinity");
    EXPECT_EQ(FormatN(-inf), "-Infinity");
}

TEST(NumberFormatTest, TheSmallestAndLargestFloatsFormatExactly) {
    // The smallest float is about 1.4e-45, far below two decimals, so it has to come out as plain
    // zeros.
    EXPECT_EQ(FormatF(std::numeric_limits<float>::denorm_min(), 2), "0.00");
    // All 39 digits are expected, more than a 64-bit integer could hold on the way.
    EXPECT_EQ(FormatN(std::numeric_limits<float>::max(), 0), "340,282,346,638,528,859,811,704,183,484,516,925,440");
    // Many decimals only add the float's exact digits.
    EXPECT_EQ(FormatF(0.1f, 30), "0.100000001490116119384765625000");
}

} // namespace
