#include "engine/ui/UIFonts.h"

#include <imgui.h>

namespace engine {
namespace {

const ImFont& Font(FontStyle face) {
    return *Fonts::Get(face);
}

// A stand-in font baked at another size is scaled so callers see one baked size.
float Scale(const ImFont& font) {
    return font.FontSize > 0.0f ? Fonts::bakedSize() / font.FontSize : 1.0f;
}

} // namespace

float UIFonts::bakedSize() {
    return Fonts::bakedSize();
}

FontStyle UIFonts::Face(bool bold, bool italic, bool& slant) {
    slant = false;
    const FontStyle upright = bold ? FontStyle::Bold : FontStyle::Regular;
    if (!italic)
        return upright;
    const FontStyle slanted = bold ? FontStyle::BoldItalic : FontStyle::Italic;
    // A missing face falls back to the regular one.
    if (Fonts::Get(slanted) == Fonts::Get(FontStyle::Regular)) {
        slant = true;
        return upright;
    }
    return slanted;
}

FontGlyph UIFonts::Glyph(FontStyle face, unsigned int codepoint) {
    const ImFont& font = Font(face);
    FontGlyph glyph;
    const ImFontGlyph* g = font.FindGlyph(static_cast<ImWchar>(codepoint > 0xFFFF ? 0xFFFD : codepoint));
    if (!g)
        return glyph;
    const float k = Scale(font);
    glyph.advance = g->AdvanceX * k;
    glyph.x0 = g->X0 * k;
    glyph.y0 = g->Y0 * k;
    glyph.x1 = g->X1 * k;
    glyph.y1 = g->Y1 * k;
    glyph.u0 = g->U0;
    glyph.v0 = g->V0;
    glyph.u1 = g->U1;
    glyph.v1 = g->V1;
    glyph.visible = g->Visible != 0;
    return glyph;
}

float UIFonts::ascent(FontStyle face) {
    const ImFont& font = Font(face);
    return font.Ascent * Scale(font);
}

float UIFonts::descent(FontStyle face) {
    // ImGui rounds its ascent and descent outwards; taking the rest of the line keeps a line exactly one font
    // size high, which is what ImGui advances lines by as well.
    return bakedSize() - ascent(face);
}

Vector2 UIFonts::whitePixelUv() {
    const ImVec2 uv = Fonts::atlas()->TexUvWhitePixel;
    return Vector2(uv.x, uv.y);
}

} // namespace engine
