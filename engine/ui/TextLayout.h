#pragma once
// Lays out rich-text runs in a rectangle: line breaks (explicit, and at spaces when wrapping), mixed sizes on a
// shared baseline, alignment, and the glyph quads and underlines to draw. Units are canvas units; a font size is
// the line height.
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

#include <array>
#include <vector>

namespace engine {

struct TextLayoutSettings {
    float fontSize = 36.0f;
    Color color = Color::white();
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Wrap at spaces when a line is wider than `width` (only when `width` > 0).
    bool wrap = true;
    float width = 0.0f;
    float height = 0.0f;
    // Sizes from <size> tags are multiplied by this too (best fit shrinks a whole text).
    float sizeScale = 1.0f;
};

struct TextGlyphQuad {
    // Bottom-left, top-left, top-right, bottom-right, in a space whose origin is the rectangle's top-left corner
    // with y up (so the text runs into negative y).
    std::array<Vector2, 4> corners;
    Vector2 uvMin; // atlas coordinates of the top-left corner
    Vector2 uvMax;
    Color color;
};

struct TextUnderline {
    Vector2 min; // same space as the glyphs
    Vector2 max;
    Color color;
};

struct TextLayoutResult {
    std::vector<TextGlyphQuad> glyphs;
    std::vector<TextUnderline> underlines;
    // The widest line (without trailing spaces) and the height of all lines.
    Vector2 size;
    int lineCount = 0;
};

class TextLayout {
public:
    static TextLayoutResult Layout(const std::vector<TextRun>& runs, const TextLayoutSettings& settings);
    // Only the size (no quads).
    static Vector2 Measure(const std::vector<TextRun>& runs, const TextLayoutSettings& settings);
};

} // namespace engine
