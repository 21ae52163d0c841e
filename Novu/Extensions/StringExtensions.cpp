#include "Novu/Extensions/StringExtensions.h"

#include "Novu/Core/ArgumentOutOfRangeException.h"

#include "engine/math/ColorUtility.h"
#include "engine/platform/Clipboard.h"

#include <charconv>
#include <cmath>

namespace Novu::Extensions::StringExtensions {

bool IsNullOrEmpty(const std::string& s) {
    return s.empty();
}
bool IsNotNullOrEmpty(const std::string& s) {
    return !s.empty();
}

bool ContainsAny(const std::string& s, std::span<const char> characters) {
    for (const char c : characters)
        if (s.find(c) != std::string::npos)
            return true;
    return false;
}

std::string Truncate(const std::string& s, int maxLength) {
    if (s.empty() || static_cast<long long>(s.size()) <= maxLength)
        return s;
    if (maxLength < 0)
        throw ArgumentOutOfRangeException("length", "Length cannot be less than zero.");
    return s.substr(0, static_cast<std::size_t>(maxLength));
}

void CopyToClipboard(const std::string& s) {
    engine::Clipboard::SetText(s);
}

std::string SetColor(const std::string& s, const engine::Color& color) {
    return SetColor(s, engine::ColorUtility::ToHtmlStringRGB(color));
}
std::string SetColor(const std::string& s, const std::string& colorHex) {
    return "<color=#" + colorHex + ">" + s + "</color>";
}

std::string ContinueWithNewLine(const std::string& s) {
    return s + "\n";
}

std::string ContinueWithSpace(const std::string& s, int spaceCount) {
    if (spaceCount < 0)
        throw ArgumentOutOfRangeException("count", "Non-negative number required.");
    return s + std::string(static_cast<std::size_t>(spaceCount), ' ');
}
std::string ContinueWithTab(const std::string& s, int tabCount) {
    if (tabCount < 0)
        throw ArgumentOutOfRangeException("count", "Non-negative number required.");
    return s + std::string(static_cast<std::size_t>(tabCount), '\t');
}

std::string SetSize(const std::string& s, float size) {
    return "<size=" + FormatFloat(size) + ">" + s + "</size>";
}
std::string SetBold(const std::string& s) {
    return "<b>" + s + "</b>";
}
std::string SetItalic(const std::string& s) {
    return "<i>" + s + "</i>";
}
std::string SetUnderline(const std::string& s) {
    return "<u>" + s + "</u>";
}

std::string FormatFloat(float value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    std::string text(buffer, result.ptr);
    // Exponents are written as "E+15" / "E-05", as the invariant culture does.
    if (const auto e = text.find('e'); e != std::string::npos) {
        std::string mantissa = text.substr(0, e);
        std::string exponent = text.substr(e + 1);
        const char sign = exponent[0] == '-' ? '-' : '+';
        if (exponent[0] == '-' || exponent[0] == '+')
            exponent.erase(0, 1);
        while (exponent.size() < 2)
            exponent.insert(0, "0");
        text = mantissa + "E" + sign + exponent;
    }
    return text;
}

} // namespace Novu::Extensions::StringExtensions
