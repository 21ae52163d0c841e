#pragma once
// Glyph metrics of the engine's text fonts (engine/render/Fonts.h: DejaVu Sans, baked once into the atlas the ImGui
// frame shares) in the form the UI's text layout reads them, with no ImGui types.
#include "engine/math/Vector2.h"
#include "engine/render/Fonts.h"

namespace engine {

struct FontGlyph {
    float advance = 0.0f;
    // Quad relative to the pen at the top of the line, in pixels at the baked size.
    float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
    // Atlas coordinates (v down).
    float u0 = 0.0f, v0 = 0.0f, u1 = 0.0f, v1 = 0.0f;
    bool visible = false;
};

class UIFonts {
public:
    // The line height glyphs were rasterised at; other sizes scale them.
    static float bakedSize();
    // The face that draws a style. Without an italic face of its own, the upright one is used and `slant` is set:
    // the layout then slants its glyphs.
    static FontStyle Face(bool bold, bool italic, bool& slant);
    // The glyph for `codepoint` (the font's fallback glyph when it has none), at the baked size.
    static FontGlyph Glyph(FontStyle face, unsigned int codepoint);
    // Above and below the baseline at the baked size (both positive); they add up to the baked size.
    static float ascent(FontStyle face);
    static float descent(FontStyle face);
    // An opaque white texel of the atlas, for underlines drawn in the same batch as glyphs.
    static Vector2 whitePixelUv();
};

} // namespace engine
