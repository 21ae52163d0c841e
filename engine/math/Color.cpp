/*
 * Formats both colour types as text and blends Color32 values.
 */
#include "engine/math/Color.h"

#include "engine/math/MathFormat.h"

#include <ostream>

namespace engine {

std::string Color::ToString() const {
    return detail::FormatTuple({r, g, b, a}, 3, "RGBA(");
}

Color32 Color32::Lerp(const Color32& x, const Color32& y, float t) {
    // Clamping t keeps each result between its two ends, so it fits in a byte.
    t = Mathf::Clamp01(t);
    const auto channel = [t](std::uint8_t from, std::uint8_t to) {
        const float value = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t;
        // The cast drops the fraction: halfway from 0 to 255 is 127.5, stored as 127.
        return static_cast<std::uint8_t>(value);
    };
    return {channel(x.r, y.r), channel(x.g, y.g), channel(x.b, y.b), channel(x.a, y.a)};
}

std::string Color32::ToString() const {
    // to_string prints each channel as a number; a uint8_t streamed directly would come out as a
    // character.
    return "RGBA(" + std::to_string(r) + ", " + std::to_string(g) + ", " + std::to_string(b) + ", " +
           std::to_string(a) + ")";
}

std::ostream& operator<<(std::ostream& out, const Color& c) {
    detail::StreamTuple(out, {c.r, c.g, c.b, c.a}, "RGBA(");
    return out;
}

std::ostream& operator<<(std::ostream& out, const Color32& c) {
    return out << c.ToString();
}

} // namespace engine
