/*
 * Converts between colours and HTML-style text. Parsing takes either a "#" form with hex digits or
 * a colour name, and goes through Color32 before giving a float Color. Writing rounds each channel
 * to a byte and appends two uppercase hex digits, without a leading "#".
 */
#include "engine/math/ColorUtility.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

namespace engine {
namespace {

struct NamedColor {
    std::string_view name;
    Color32 value;
};

// These values differ from the Color constants of the same name in places: "green" is (0, 128, 0)
// here, while Color::green() has full green, which is "lime" in this table.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"red", {255, 0, 0, 255}},       {"cyan", {0, 255, 255, 255}},        {"blue", {0, 0, 255, 255}},
    {"darkblue", {0, 0, 160, 255}},  {"lightblue", {173, 216, 230, 255}}, {"purple", {128, 0, 128, 255}},
    {"yellow", {255, 255, 0, 255}},  {"lime", {0, 255, 0, 255}},          {"fuchsia", {255, 0, 255, 255}},
    {"white", {255, 255, 255, 255}}, {"silver", {192, 192, 192, 255}},    {"grey", {128, 128, 128, 255}},
    {"black", {0, 0, 0, 255}},       {"orange", {255, 165, 0, 255}},      {"brown", {165, 42, 42, 255}},
    {"maroon", {128, 0, 0, 255}},    {"green", {0, 128, 0, 255}},         {"olive", {128, 128, 0, 255}},
    {"navy", {0, 0, 128, 255}},      {"teal", {0, 128, 128, 255}},        {"aqua", {0, 255, 255, 255}},
    {"magenta", {255, 0, 255, 255}},
}};

// Handles ASCII letters only, so the result does not depend on the locale.
constexpr char ToLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (ToLower(a[i]) != ToLower(b[i]))
            return false;
    return true;
}

// Returns 0 to 15, or -1 for a character that is not a hex digit; 'F' and 'f' both give 15.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    c = ToLower(c);
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Expects the digits without "#": three or six for RGB, four or eight with alpha. Another length
// or a bad digit gives nullopt.
std::optional<Color32> ParseHex(std::string_view digits) {
    const std::size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8)
        return std::nullopt;
    int values[8] = {};
    for (std::size_t i = 0; i < n; ++i) {
        values[i] = HexDigit(digits[i]);
        if (values[i] < 0)
            return std::nullopt;
    }
    // Alpha starts at 255, so the forms without it come out opaque.
    std::uint8_t channels[4] = {0, 0, 0, 255};
    const bool shortForm = n <= 4;
    const std::size_t count = shortForm ? n : n / 2;
    for (std::size_t c = 0; c < count; ++c) {
        // A short-form digit is repeated: "#f80" is "#ff8800".
        const int value = shortForm ? values[c] * 17 : values[2 * c] * 16 + values[2 * c + 1];
        channels[c] = static_cast<std::uint8_t>(value);
    }
    return Color32(channels[0], channels[1], channels[2], channels[3]);
}

int ToByte(float channel) {
    // Half away from zero, as the HTML form is conventionally produced; NaN reads as 0.
    const float scaled = Mathf::Clamp01(channel) * 255.0f;
    return scaled >= 0.0f ? static_cast<int>(std::round(scaled)) : 0;
}

void AppendHexByte(std::string& out, int value) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    // High digit first: 165 is 0xA5, so 'A' and then '5' are appended.
    out += kDigits[(value >> 4) & 0xF];
    out += kDigits[value & 0xF];
}

} // namespace

// On failure out is left untouched, so a caller can preset a fallback colour. Names must match in
// full, ignoring case; empty text matches none and fails.
bool ColorUtility::TryParseHtmlString(std::string_view text, Color& out) {
    std::optional<Color32> parsed;
    if (!text.empty() && text.front() == '#') {
        parsed = ParseHex(text.substr(1));
    } else {
        for (const NamedColor& named : kNamedColors) {
            if (EqualsIgnoreCase(text, named.name)) {
                parsed = named.value;
                break;
            }
        }
    }
    if (!parsed)
        return false;
    out = *parsed;
    return true;
}

// Alpha is dropped. A channel of 0.5 scales to 127.5, rounds to 128 and is written as "80".
std::string ColorUtility::ToHtmlStringRGB(const Color& color) {
    std::string out;
    out.reserve(6);
    AppendHexByte(out, ToByte(color.r));
    AppendHexByte(out, ToByte(color.g));
    AppendHexByte(out, ToByte(color.b));
    return out;
}

std::string ColorUtility::ToHtmlStringRGBA(const Color& color) {
    std::string out = ToHtmlStringRGB(color);
    AppendHexByte(out, ToByte(color.a));
    return out;
}

} // namespace engine
