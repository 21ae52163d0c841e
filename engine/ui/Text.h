#pragma once
// A UI text: a string (with rich-text tags unless switched off) in DejaVu Sans at a size, colour and alignment
// inside its rectangle, wrapping at spaces. It reports its preferred size to layouts and content size fitters.
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

#include <string>

namespace engine {

class Text : public Graphic, public ILayoutElement {
public:
    const std::string& text() const noexcept { return m_Text; }
    void SetText(std::string text) { m_Text = std::move(text); }
    // The line height in canvas units.
    float fontSize() const noexcept { return m_FontSize; }
    void SetFontSize(float size) noexcept { m_FontSize = size > 0.0f ? size : 0.0f; }
    TextAnchor alignment() const noexcept { return m_Alignment; }
    void SetAlignment(TextAnchor alignment) noexcept { m_Alignment = alignment; }
    bool richText() const noexcept { return m_RichText; }
    void SetRichText(bool value) noexcept { m_RichText = value; }
    bool wordWrap() const noexcept { return m_WordWrap; }
    void SetWordWrap(bool value) noexcept { m_WordWrap = value; }
    // Shrinks the text (down to minSize) until it fits its rectangle.
    bool bestFit() const noexcept { return m_BestFit; }
    void SetBestFit(bool value) noexcept { m_BestFit = value; }
    float minSize() const noexcept { return m_MinSize; }
    void SetMinSize(float size) noexcept { m_MinSize = size; }

    // The size the whole text needs on one line per explicit line break, and its height when wrapped at the
    // rectangle's current width.
    float preferredWidth() const override;
    float preferredHeight() const override;
    // The font size drawn: fontSize, or the best fit.
    float drawnFontSize() const;
    // The laid-out text as drawn (glyph quads relative to the rectangle's top-left corner).
    const TextLayoutResult& layout() const;

    void PopulateMesh(UIMesh& mesh) const override;
    void Serialize(Fields& fields) override;

private:
    std::vector<TextRun> Runs() const;
    TextLayoutSettings Settings(float width, float height, bool wrap) const;
    Vector2 Preferred() const;

    std::string m_Text;
    float m_FontSize = 36.0f;
    TextAnchor m_Alignment = TextAnchor::UpperLeft;
    bool m_RichText = true;
    bool m_WordWrap = true;
    bool m_BestFit = false;
    float m_MinSize = 10.0f;

    struct Cache {
        std::string text;
        float fontSize = -1.0f;
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool richText = true;
        bool wordWrap = true;
        bool bestFit = false;
        float minSize = 0.0f;
        float width = -1.0f;
        float height = -1.0f;
        Color color;
        bool operator==(const Cache&) const = default;
    };
    mutable Cache m_LayoutKey;
    // Layouts ask for the preferred sizes several times a frame.
    mutable Cache m_PreferredKey;
    mutable Vector2 m_Preferred;
    mutable TextLayoutResult m_Layout;
    mutable float m_DrawnSize = 0.0f;
};

} // namespace engine
