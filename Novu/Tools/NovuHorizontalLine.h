#pragma once
// Inspector annotation of a field: a titled separator line, coloured when asked. Data only; nothing draws it in the
// built game. Colour names match in any letter case; an unknown name falls back to white with a warning.
#include "engine/math/Color.h"

#include <map>
#include <string>

class NovuHorizontalLine {
public:
    std::string Title;
    engine::Color Color = engine::Color::white();
    bool ColorizedField = false;
    std::map<std::string, engine::Color> Colors;

    NovuHorizontalLine();
    explicit NovuHorizontalLine(std::string title);
    NovuHorizontalLine(std::string title, const std::string& color);
    NovuHorizontalLine(std::string title, const std::string& color, bool colorizedField);

private:
    void FillColors();
    engine::Color Lookup(const std::string& color) const;
};
