#pragma once
// String helpers: emptiness, truncation, the clipboard, padding, and rich-text tags (colours as RRGGBB).
#include "engine/math/Color.h"

#include <span>
#include <string>

namespace Novu::Extensions::StringExtensions {

bool IsNullOrEmpty(const std::string& s);
bool IsNotNullOrEmpty(const std::string& s);
bool ContainsAny(const std::string& s, std::span<const char> characters);
// The first `maxLength` characters of a longer string; a negative length on a non-empty string is refused.
std::string Truncate(const std::string& s, int maxLength);
void CopyToClipboard(const std::string& s);

std::string SetColor(const std::string& s, const engine::Color& color);
std::string SetColor(const std::string& s, const std::string& colorHex);
std::string ContinueWithNewLine(const std::string& s);
std::string ContinueWithSpace(const std::string& s, int spaceCount = 1);
std::string ContinueWithTab(const std::string& s, int tabCount = 1);
std::string SetSize(const std::string& s, float size);
std::string SetBold(const std::string& s);
std::string SetItalic(const std::string& s);
std::string SetUnderline(const std::string& s);

// A float as the invariant culture writes it: the shortest text that reads back the same value, "." decimal.
std::string FormatFloat(float value);

} // namespace Novu::Extensions::StringExtensions
