/*
 * Turns rich-text runs into positioned glyph quads and underline rectangles. Decode flattens the
 * runs into one character array, BreakLines cuts that array into index ranges, and Finish measures
 * each range. Measure stops there and returns the block size, while Layout goes on to walk a pen
 * along each line and emit geometry. Both go through the same breaking code, so equal settings
 * give equal sizes. Vertical positions are computed downwards from the top of the box and negated
 * when written out.
 */
#include "engine/ui/TextLayout.h"

#include "engine/math/Mathf.h"
#include "engine/ui/UIFonts.h"

#include <string_view>

namespace engine {
namespace {

// Sideways shift per unit of height above the baseline: a point 10 units up moves 2.1 units right.
constexpr float kItalicSlant = 0.21f;
// Lines may be this much wider than the box before they wrap, so a box sized to the text's own preferred width
// does not break its last word over rounding.
constexpr float kWrapSlack = 0.01f;

// One decoded character, with size and advance already scaled to the final text size. The run
// index leads back to the colour and underline of its source.
struct Char {
    unsigned int codepoint;
    int run;
    float size;
    FontStyle face;
    bool slant;
    float advance;
};

// A half-open range [begin, end) of the character array. The newline or space a line breaks at
// belongs to neither neighbour.
struct Line {
    std::size_t begin;
    std::size_t end;
    float width = 0.0f; // without trailing spaces
    float ascent = 0.0f;
    float descent = 0.0f;
};

// One code point from UTF-8; malformed bytes read as U+FFFD, one byte at a time.
unsigned int NextCodepoint(std::string_view s, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    int extra = 0;
    unsigned int cp = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07u;
    } else {
        ++i;
        return 0xFFFD;
    }
    // The last continuation byte sits at i + extra, so that index has to exist. A three-byte lead
    // at index 4 of a six-byte string would need index 6, and reads as U+FFFD instead.
    if (i + static_cast<std::size_t>(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        // Only the lead byte is consumed here, so the byte that did not fit is decoded afresh and
        // may itself start a character.
        if ((c & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (c & 0x3Fu);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

bool IsSpace(unsigned int cp) {
    return cp == ' ' || cp == '\t' || cp == 0xA0;
}

// Characters of all runs end up in one array, so a word can span several runs and still wrap as a
// unit.
std::vector<Char> Decode(const std::vector<TextRun>& runs, const TextLayoutSettings& settings) {
    std::vector<Char> chars;
    const float spaceAdvance = UIFonts::Glyph(FontStyle::Regular, ' ').advance;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const TextRun& run = runs[r];
        const float size = run.size.value_or(settings.fontSize) * settings.sizeScale;
        // Metrics come at the baked size, and k brings them to the size of this run.
        const float k = size / UIFonts::bakedSize();
        bool slant = false;
        const FontStyle face = UIFonts::Face(run.bold, run.italic, slant);
        const std::string_view text = run.text;
        for (std::size_t i = 0; i < text.size();) {
            const unsigned int cp = NextCodepoint(text, i);
            // Dropping the carriage return makes "\r\n" count as one line break.
            if (cp == '\r')
                continue;
            float advance = 0.0f;
            // A tab is as wide as four spaces of the regular face, whatever the face of the run. A
            // newline stays in the array with no advance, because BreakLines looks for it there.
            if (cp == '\t')
                advance = spaceAdvance * 4.0f * k;
            else if (cp != '\n')
                advance = UIFonts::Glyph(face, cp).advance * k;
            chars.push_back(Char{cp, static_cast<int>(r), size, face, slant, advance});
        }
    }
    return chars;
}

// Keeps two sums: width grows with every character, trimmed catches up only at non-spaces.
// Advances 10, 10, 5, 5 for two letters and two spaces give a line width of 20. Ascent and descent
// take their maxima separately, so mixed sizes can share one baseline.
void Finish(Line& line, const std::vector<Char>& chars, float baseSize) {
    float width = 0.0f;
    float trimmed = 0.0f;
    for (std::size_t i = line.begin; i < line.end; ++i) {
        width += chars[i].advance;
        if (!IsSpace(chars[i].codepoint))
            trimmed = width;
        const float k = chars[i].size / UIFonts::bakedSize();
        line.ascent = Mathf::Max(line.ascent, UIFonts::ascent(chars[i].face) * k);
        line.descent = Mathf::Max(line.descent, UIFonts::descent(chars[i].face) * k);
    }
    line.width = trimmed;
    // A blank line has no characters to measure, so it takes the height of the base size and still
    // occupies space.
    if (line.begin == line.end) {
        const float k = baseSize / UIFonts::bakedSize();
        line.ascent = UIFonts::ascent(FontStyle::Regular) * k;
        line.descent = UIFonts::descent(FontStyle::Regular) * k;
    }
}

// Greedy breaking in one pass: x is the width of the current line so far, and lastSpace is the
// latest place it could be cut.
std::vector<Line> BreakLines(const std::vector<Char>& chars, const TextLayoutSettings& settings) {
    std::vector<Line> lines;
    const bool wrap = settings.wrap && settings.width > 0.0f;
    const float limit = settings.width + kWrapSlack;
    std::size_t lineStart = 0;
    std::size_t lastSpace = static_cast<std::size_t>(-1);
    float x = 0.0f;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const Char& c = chars[i];
        if (c.codepoint == '\n') {
            lines.push_back(Line{lineStart, i});
            lineStart = i + 1;
            lastSpace = static_cast<std::size_t>(-1);
            x = 0.0f;
            continue;
        }
        // Spaces never cause a wrap, so they may hang over the edge. A word with no space before
        // it on its line is not split and overflows. With width 50 and advances of 10, "aaa bbb"
        // reaches 60 at the second b and breaks at the space, index 3.
        if (wrap && !IsSpace(c.codepoint) && x + c.advance > limit && lastSpace != static_cast<std::size_t>(-1) &&
            lastSpace >= lineStart) {
            lines.push_back(Line{lineStart, lastSpace});
            lineStart = lastSpace + 1;
            lastSpace = static_cast<std::size_t>(-1);
            x = 0.0f;
            // The characters between the break and i were already passed, so their advances are
            // summed again for the new line.
            for (std::size_t j = lineStart; j < i; ++j)
                x += chars[j].advance;
        }
        if (IsSpace(c.codepoint))
            lastSpace = i;
        x += c.advance;
    }
    // The last line is added even when empty, so text ending in a newline gets a blank final line
    // and there is always at least one line.
    lines.push_back(Line{lineStart, chars.size()});
    const float baseSize = settings.fontSize * settings.sizeScale;
    for (Line& line : lines)
        Finish(line, chars, baseSize);
    return lines;
}

Vector2 BlockSize(const std::vector<Line>& lines) {
    Vector2 size;
    for (const Line& line : lines) {
        size.x = Mathf::Max(size.x, line.width);
        size.y += line.ascent + line.descent;
    }
    return size;
}

// The colour of a run replaces the base colour, but its alpha is multiplied in, so fading the base
// fades coloured runs too: 0.5 and 0.5 give 0.25.
Color RunColor(const TextRun& run, const Color& base) {
    if (!run.color)
        return base;
    Color c = *run.color;
    c.a *= base.a;
    return c;
}

} // namespace

// No runs measure as zero, whereas a run with empty text still measures one line high.
Vector2 TextLayout::Measure(const std::vector<TextRun>& runs, const TextLayoutSettings& settings) {
    if (runs.empty())
        return Vector2();
    return BlockSize(BreakLines(Decode(runs, settings), settings));
}

TextLayoutResult TextLayout::Layout(const std::vector<TextRun>& runs, const TextLayoutSettings& settings) {
    TextLayoutResult result;
    if (runs.empty())
        return result;
    const std::vector<Char> chars = Decode(runs, settings);
    const std::vector<Line> lines = BreakLines(chars, settings);
    result.size = BlockSize(lines);
    result.lineCount = static_cast<int>(lines.size());

    // Free height times the anchor fraction: a box of 100 with 40 of text starts at 30 when
    // centred. Text taller than the box makes this negative, so centred text sticks out equally at
    // both ends.
    float top = (settings.height - result.size.y) * VerticalFraction(settings.alignment);
    for (const Line& line : lines) {
        const float baseline = top + line.ascent; // measured downwards from the box's top
        float pen = (settings.width - line.width) * HorizontalFraction(settings.alignment);
        // Trailing spaces are not underlined.
        std::size_t contentEnd = line.begin;
        for (std::size_t i = line.begin; i < line.end; ++i)
            if (!IsSpace(chars[i].codepoint))
                contentEnd = i + 1;
        // An underline in progress: its start, and the run it belongs to.
        int underlineRun = -1;
        float underlineStart = 0.0f;
        float underlineEnd = 0.0f;
        float underlineSize = 0.0f;
        // Closes the open underline, if there is one, and writes its rectangle. At size 20 it
        // starts 2 units below the baseline and is 1.2 thick.
        auto flushUnderline = [&] {
            if (underlineRun < 0)
                return;
            if (underlineEnd > underlineStart) {
                const float y = baseline + underlineSize * 0.1f;
                const float thickness = Mathf::Max(underlineSize * 0.06f, 0.5f);
                result.underlines.push_back(
                    TextUnderline{Vector2(underlineStart, -(y + thickness)), Vector2(underlineEnd, -y),
                                  RunColor(runs[static_cast<std::size_t>(underlineRun)], settings.color)});
            }
            underlineRun = -1;
        };
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Char& c = chars[i];
            const TextRun& run = runs[static_cast<std::size_t>(c.run)];
            const Color color = RunColor(run, settings.color);
            if (run.underline && i < contentEnd) {
                // A new run closes the previous underline, since each rectangle has a single
                // colour taken from its run.
                if (underlineRun != c.run) {
                    flushUnderline();
                    underlineRun = c.run;
                    underlineStart = pen;
                }
                underlineEnd = pen + c.advance;
                underlineSize = Mathf::Max(underlineSize, c.size);
            } else {
                flushUnderline();
                underlineSize = 0.0f;
            }
            if (!IsSpace(c.codepoint) && c.codepoint != '\n') {
                const FontGlyph g = UIFonts::Glyph(c.face, c.codepoint);
                if (g.visible) {
                    const float k = c.size / UIFonts::bakedSize();
                    // Glyph boxes are relative to the top of their own line height, so subtracting
                    // the ascent of this character puts its baseline on the shared one.
                    const float glyphTop = baseline - UIFonts::ascent(c.face) * k;
                    const float yTop = glyphTop + g.y0 * k;
                    const float yBottom = glyphTop + g.y1 * k;
                    const float xLeft = pen + g.x0 * k;
                    const float xRight = pen + g.x1 * k;
                    // The shift follows the distance from the baseline, so parts below it move
                    // left and the pen position stays untouched.
                    const float slantTop = c.slant ? (baseline - yTop) * kItalicSlant : 0.0f;
                    const float slantBottom = c.slant ? (baseline - yBottom) * kItalicSlant : 0.0f;
                    TextGlyphQuad quad;
                    quad.corners = {Vector2(xLeft + slantBottom, -yBottom), Vector2(xLeft + slantTop, -yTop),
                                    Vector2(xRight + slantTop, -yTop), Vector2(xRight + slantBottom, -yBottom)};
                    quad.uvMin = Vector2(g.u0, g.v0);
                    quad.uvMax = Vector2(g.u1, g.v1);
                    quad.color = color;
                    result.glyphs.push_back(quad);
                }
            }
            pen += c.advance;
        }
        flushUnderline();
        top += line.ascent + line.descent;
    }
    return result;
}

} // namespace engine
