#pragma once
// Conversions between colours and HTML-style strings ("#FF8000", "#f80c", "orange").
#include "engine/math/Color.h"

#include <string>
#include <string_view>

namespace engine {

struct ColorUtility {
    // Accepts "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits in either case) and a fixed set of colour names
    // (any case). On failure returns false and leaves out untouched.
    static bool TryParseHtmlString(std::string_view text, Color& out);
    // "RRGGBB", upper-case; channels are clamped to [0, 1] and rounded to the nearest byte.
    static std::string ToHtmlStringRGB(const Color& color);
    // "RRGGBBAA".
    static std::string ToHtmlStringRGBA(const Color& color);
};

} // namespace engine
