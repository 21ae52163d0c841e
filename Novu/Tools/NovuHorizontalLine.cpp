/*
 * Each constructor fills the object's own colour table, and those given a colour name then resolve
 * it there. Without a name the line keeps its white default.
 */
#include "Novu/Tools/NovuHorizontalLine.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <utility>

NovuHorizontalLine::NovuHorizontalLine() {
    FillColors();
}

NovuHorizontalLine::NovuHorizontalLine(std::string title) : Title(std::move(title)) {
    FillColors();
}

NovuHorizontalLine::NovuHorizontalLine(std::string title, const std::string& color) : Title(std::move(title)) {
    // Must come before Lookup, which reads the table even for its fallback; on an empty table,
    // at("white") would throw.
    FillColors();
    Color = Lookup(color);
}

NovuHorizontalLine::NovuHorizontalLine(std::string title, const std::string& color, bool colorizedField)
    : Title(std::move(title)), ColorizedField(colorizedField) {
    FillColors();
    Color = Lookup(color);
}

void NovuHorizontalLine::FillColors() {
    // Keys are lower case because Lookup lowers the name before searching.
    Colors = {{"white", {1.0f, 1.0f, 1.0f, 1.0f}},  {"black", {0.0f, 0.0f, 0.0f, 1.0f}},
              {"red", {1.0f, 0.0f, 0.0f, 1.0f}},    {"gray", {0.5f, 0.5f, 0.5f, 1.0f}},
              {"cyan", {0.0f, 1.0f, 1.0f, 1.0f}},   {"blue", {0.0f, 0.0f, 1.0f, 1.0f}},
              {"green", {0.0f, 1.0f, 0.0f, 1.0f}},  {"yellow", {1.0f, 0.92156863f, 0.015686275f, 1.0f}},
              {"magenta", {1.0f, 0.0f, 1.0f, 1.0f}}};
}

engine::Color NovuHorizontalLine::Lookup(const std::string& color) const {
    std::string key = color;
    // Works on a copy, so "Red" finds "red" while the warning below still quotes the caller's
    // spelling. The unsigned char parameter matters: tolower is undefined for negative char
    // values.
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (const auto it = Colors.find(key); it != Colors.end())
        return it->second;
    engine::Log::Warning("NovuHorizontalLine: unknown colour \"" + color + "\", using white");
    return Colors.at("white");
}
