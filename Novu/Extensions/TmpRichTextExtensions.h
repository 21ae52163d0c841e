#pragma once
// Setting a text component's string, optionally wrapped in colour and size tags.
#include "Novu/Extensions/StringExtensions.h"

#include "engine/math/Color.h"
#include "engine/math/ColorUtility.h"

#include <concepts>
#include <string>

namespace Novu::Extensions::TmpRichTextExtensions {

// Any text component: a UI text or a world text.
template <class T>
concept TextComponent = requires(T& text, std::string value) {
    { text.text() } -> std::convertible_to<std::string>;
    text.SetText(value);
};

template <TextComponent T> void SetText(T& text, const std::string& value) {
    text.SetText(value);
}
template <TextComponent T> void SetText(T& text, const std::string& value, const engine::Color& color) {
    text.SetText(StringExtensions::SetColor(value, color));
}
template <TextComponent T> void SetText(T& text, const std::string& value, const engine::Color& color, float size) {
    text.SetText("<size=" + StringExtensions::FormatFloat(size) + "><color=#" +
                 engine::ColorUtility::ToHtmlStringRGB(color) + ">" + value + "</color></size>");
}
// Wraps the current text in one more colour tag.
template <TextComponent T> void SetColor(T& text, const engine::Color& color) {
    text.SetText(StringExtensions::SetColor(std::string(text.text()), color));
}

} // namespace Novu::Extensions::TmpRichTextExtensions
