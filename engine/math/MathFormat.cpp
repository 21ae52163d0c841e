/*
 * Turns floats and ints into text. Floats pass through AppendFloat, which uses std::to_chars, so
 * the locale never matters; the float FormatTuple and FormatNumber wrap it, and StreamTuple
 * streams what FormatTuple returns.
 */
#include "engine/math/MathFormat.h"

#include <charconv>
#include <cmath>
#include <ostream>
#include <system_error>

namespace engine::detail {
namespace {

void AppendFloat(std::string& out, float value, int decimals) {
    char buffer[64];
    std::to_chars_result result{};
    // With a negative count 0.1f gives "0.1", the shortest text that reads back as the same float;
    // with decimals 2 it gives "0.10".
    if (decimals < 0)
        result = std::to_chars(buffer, buffer + sizeof buffer, value);
    else
        result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc{}) {
        // Only huge fixed-format values can overflow the buffer; fall back to the shortest form.
        result = std::to_chars(buffer, buffer + sizeof buffer, value);
    }
    // to_chars writes no terminator, so result.ptr alone marks the end of the text.
    out.append(buffer, result.ptr);
}

} // namespace

std::string FormatTuple(std::initializer_list<float> values, int decimals, const char* prefix) {
    // Only the opening bracket comes from the prefix; the closing one is always appended, even
    // after an empty prefix.
    std::string out(prefix);
    bool first = true;
    for (float value : values) {
        if (!first)
            out += ", ";
        first = false;
        AppendFloat(out, value, decimals);
    }
    out += ')';
    return out;
}

std::string FormatNumber(float value, int decimals) {
    std::string out;
    AppendFloat(out, value, decimals);
    return out;
}

std::string FormatTuple(std::initializer_list<int> values) {
    std::string out("(");
    bool first = true;
    for (int value : values) {
        if (!first)
            out += ", ";
        first = false;
        out += std::to_string(value);
    }
    out += ')';
    return out;
}

void StreamTuple(std::ostream& out, std::initializer_list<float> values, const char* prefix) {
    out << FormatTuple(values, -1, prefix);
}

} // namespace engine::detail
