#include "Novu/Extensions/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <system_error>

namespace Novu::Extensions::NumberFormat {

namespace {

// A float's binary fraction has at most 149 digits, so its decimal expansion ends within 149 places: the text below
// is the exact value and the rounding digit is read from it, never from an already rounded text.
constexpr int kExactDecimals = 149;
// More decimals than this add only zeros to a float's text.
constexpr int kMaxDecimals = kExactDecimals;

std::string Fixed(float value, int decimals, bool grouped) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    const bool negative = std::signbit(value);
    const double magnitude = std::fabs(static_cast<double>(value));

    // Up to 39 integer digits, the point and the exact fraction.
    char buffer[256];
    const auto result =
        std::to_chars(buffer, buffer + sizeof(buffer), magnitude, std::chars_format::fixed, kExactDecimals);
    if (result.ec != std::errc())
        return "NaN";
    const std::string exact(buffer, result.ptr);
    const std::size_t point = exact.find('.');
    const std::string integer = exact.substr(0, point);
    const std::string fraction = point == std::string::npos ? std::string() : exact.substr(point + 1);

    std::string digits = integer + fraction.substr(0, static_cast<std::size_t>(decimals));
    const std::size_t roundIndex = static_cast<std::size_t>(decimals);
    if (roundIndex < fraction.size() && fraction[roundIndex] >= '5') {
        std::size_t i = digits.size();
        bool carry = true;
        while (carry && i-- > 0) {
            if (digits[i] == '9') {
                digits[i] = '0';
            } else {
                ++digits[i];
                carry = false;
            }
        }
        if (carry)
            digits.insert(digits.begin(), '1');
    }

    const std::size_t integerLength = digits.size() - static_cast<std::size_t>(decimals);
    std::string integerText = digits.substr(0, integerLength);
    if (grouped) {
        for (std::ptrdiff_t at = static_cast<std::ptrdiff_t>(integerText.size()) - 3; at > 0; at -= 3)
            integerText.insert(static_cast<std::size_t>(at), 1, ',');
    }
    const bool isZero = std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0'; });

    std::string text;
    if (negative && !isZero)
        text += '-';
    text += integerText;
    if (decimals > 0) {
        text += '.';
        text += digits.substr(integerLength);
    }
    return text;
}

} // namespace

std::string FormatN(float value, int decimals) {
    return Fixed(value, decimals, true);
}

std::string FormatF(float value, int decimals) {
    return Fixed(value, decimals, false);
}

} // namespace Novu::Extensions::NumberFormat
