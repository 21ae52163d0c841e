#pragma once
// The fonts text is drawn and measured with: DejaVu Sans in four styles, baked once into a CPU font atlas that the
// ImGui frame shares. Measuring works without a display, so layouts come out the same headless and windowed.
#include "engine/math/Vector2.h"

#include <string_view>

struct ImFont;
struct ImFontAtlas;

namespace engine {

enum class FontStyle { Regular = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

class Fonts {
public:
    // The font of a style (ImGui's built-in font when the font files are missing).
    static ImFont* Get(FontStyle style = FontStyle::Regular);
    // The small font of the debug panel and other developer windows.
    static ImFont* Panel();
    // The pixel size the text fonts were baked at; drawing at other sizes scales the glyphs.
    static float bakedSize();
    // The size in pixels of `text` drawn `pixelSize` high; lines break at '\n' and, when wrapWidth > 0, at spaces
    // before that width.
    static Vector2 MeasureText(std::string_view text, float pixelSize, FontStyle style = FontStyle::Regular,
                               float wrapWidth = 0.0f);
    // The shared atlas (built on first use).
    static ImFontAtlas* atlas();
};

} // namespace engine
