/*
 * Lays out a string inside its rectangle and emits the quads to draw it. Both drawnFontSize and
 * PopulateMesh go through layout(), which redoes the work only when its inputs differ from the
 * stored key; setters can therefore just assign their fields. The preferred sizes are measured
 * separately, at the authored size, without the best-fit search.
 */
#include "engine/ui/Text.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFonts.h"
#include "engine/ui/UIMesh.h"

ENGINE_REGISTER_COMPONENT(engine::Text)

namespace engine {
namespace {
// Tolerance in the rectangle's units, so that rounding in the measurement does not reject text
// that exactly fills it.
constexpr float kFitSlack = 0.01f;
} // namespace

std::vector<TextRun> Text::Runs() const {
    return m_RichText ? RichText::Parse(m_Text) : RichText::Plain(m_Text);
}

TextLayoutSettings Text::Settings(float width, float height, bool wrap) const {
    TextLayoutSettings settings;
    settings.fontSize = m_FontSize;
    settings.color = color();
    settings.alignment = m_Alignment;
    settings.wrap = wrap;
    settings.width = width;
    settings.height = height;
    return settings;
}

float Text::preferredWidth() const {
    // Wrapping is off, so no rectangle width is needed here.
    return TextLayout::Measure(Runs(), Settings(0.0f, 0.0f, false)).x;
}

float Text::preferredHeight() const {
    const float width = rectTransform().rect().width;
    return TextLayout::Measure(Runs(), Settings(width, 0.0f, m_WordWrap)).y;
}

float Text::drawnFontSize() const {
    // Called for its side effect: it brings m_DrawnSize up to date.
    layout();
    return m_DrawnSize;
}

const TextLayoutResult& Text::layout() const {
    const Rect r = rectTransform().rect();
    // The values are positional and must follow the field order of Cache. Whatever affects the
    // layout has to be part of the key; otherwise a change to it would keep returning the old
    // result.
    const Cache key{m_Text,    m_FontSize, m_Alignment, m_RichText, m_WordWrap,
                    m_BestFit, m_MinSize,  r.width,     r.height,   color()};
    if (key == m_LayoutKey)
        return m_Layout;
    m_LayoutKey = key;
    const std::vector<TextRun> runs = Runs();
    TextLayoutSettings settings = Settings(r.width, r.height, m_WordWrap);
    float size = m_FontSize;
    // The authored size is a divisor below, so zero must skip this block; a rectangle without area
    // has nothing to fit into.
    if (m_BestFit && m_FontSize > 0.0f && r.width > 0.0f && r.height > 0.0f) {
        auto fits = [&](float candidate) {
            TextLayoutSettings trial = settings;
            trial.sizeScale = candidate / m_FontSize;
            const Vector2 needed = TextLayout::Measure(runs, trial);
            return needed.x <= r.width + kFitSlack && needed.y <= r.height + kFitSlack;
        };
        // The authored size is tried first, so text that already fits keeps it, fractions
        // included.
        if (!fits(size)) {
            // Whole sizes between the minimum and the authored size, the largest that fits.
            int low = Mathf::Max(1, Mathf::CeilToInt(Mathf::Min(m_MinSize, m_FontSize)));
            int high = Mathf::FloorToInt(m_FontSize);
            // Stays at the minimum if nothing fits, and the text then overflows. The search
            // assumes that a smaller size fits whenever a larger one does. With 10..36 and 20 the
            // largest fit, it tries 23, 16, 19, 21 and 20.
            int best = low;
            while (low <= high) {
                const int mid = low + (high - low) / 2;
                if (fits(static_cast<float>(mid))) {
                    best = mid;
                    low = mid + 1;
                } else {
                    high = mid - 1;
                }
            }
            size = static_cast<float>(best);
        }
        // The layout keeps the authored font size and shrinks through the scale: 18 chosen for 36
        // gives 0.5.
        settings.sizeScale = size / m_FontSize;
    }
    m_DrawnSize = size;
    m_Layout = TextLayout::Layout(runs, settings);
    return m_Layout;
}

void Text::PopulateMesh(UIMesh& mesh) const {
    const TextLayoutResult& result = layout();
    if (result.glyphs.empty() && result.underlines.empty())
        return;
    const Rect r = rectTransform().rect();
    // Glyph positions are relative to the top-left corner; y points up, so the top is yMax.
    const Vector2 origin(r.xMin(), r.yMax());
    UIMeshBatch& batch = mesh.Batch(UITextureKind::Font);
    for (const TextGlyphQuad& g : result.glyphs) {
        const UIVertex quad[4] = {
            {origin + g.corners[0], Vector2(g.uvMin.x, g.uvMax.y), g.color},
            {origin + g.corners[1], Vector2(g.uvMin.x, g.uvMin.y), g.color},
            {origin + g.corners[2], Vector2(g.uvMax.x, g.uvMin.y), g.color},
            {origin + g.corners[3], Vector2(g.uvMax.x, g.uvMax.y), g.color},
        };
        mesh.AddQuad(batch, quad);
    }
    // All four corners of an underline use this one texture point, so the quad samples a single
    // spot and can share the font batch with the glyphs.
    const Vector2 white = UIFonts::whitePixelUv();
    for (const TextUnderline& u : result.underlines) {
        const UIVertex quad[4] = {
            {origin + u.min, white, u.color},
            {origin + Vector2(u.min.x, u.max.y), white, u.color},
            {origin + u.max, white, u.color},
            {origin + Vector2(u.max.x, u.min.y), white, u.color},
        };
        mesh.AddQuad(batch, quad);
    }
}

void Text::Serialize(Fields& fields) {
    Graphic::Serialize(fields);
    fields("m_Text", m_Text);
    fields("m_FontSize", m_FontSize);
    fields("m_Alignment", m_Alignment);
    fields("m_RichText", m_RichText);
    fields("m_WordWrap", m_WordWrap);
    fields("m_BestFit", m_BestFit);
    fields("m_MinSize", m_MinSize);
    // Passes the loaded value through the setter, which turns negative sizes and NaN into 0.
    if (fields.IsReading())
        SetFontSize(m_FontSize);
}

} // namespace engine
