/*
 * Turns marked-up text into styled runs in a single left-to-right pass. Parse finds complete
 * "<...>" spans and hands each body to ApplyTag, which updates a running Style; RunFor converts
 * that Style to run attributes, and Append stores the text or merges it into the last run. Text is
 * emitted only when a tag is accepted or the input ends, so a rejected tag simply stays inside the
 * pending literal. StripTags goes through Parse, so both agree on what counts as a tag.
 */
#include "engine/ui/RichText.h"

#include "engine/math/ColorUtility.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

// The tags open at the current point of the scan. Colours and sizes are stacks, since a closing
// tag must bring back the enclosing value; the rest are nesting counters, so in "<b><b>x</b>y" the
// y is still bold. Kinds are tracked independently and may close out of order: "<b><i>x</b>y</i>"
// leaves y italic only.
struct Style {
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0;
    int italic = 0;
    int underline = 0;
};

std::string Lower(std::string_view s) {
    std::string out(s);
    // std::tolower is undefined for negative values, so bytes above 127 need the unsigned cast
    // where char is signed.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Unquote(std::string_view value) {
    // The length check stops a lone quote character from counting as both the opening and the
    // closing one.
    if (value.size() >= 2 &&
        ((value.front() == '"' && value.back() == '"') || (value.front() == '\'' && value.back() == '\'')))
        return value.substr(1, value.size() - 2);
    return value;
}

// Accepts a number only if it makes up the whole value: "20px" stops at the p and is refused,
// while 0 is allowed. On failure out is left untouched.
bool ParseSize(std::string_view value, float& out) {
    value = Unquote(value);
    if (value.empty())
        return false;
    float parsed = 0.0f;
    const char* end = value.data() + value.size();
    auto [ptr, ec] = std::from_chars(value.data(), end, parsed);
    // from_chars also reads "inf" and "nan", hence the finite check.
    if (ec != std::errc() || ptr != end || !std::isfinite(parsed) || parsed < 0.0f)
        return false;
    out = parsed;
    return true;
}

// Applies the tag between '<' and '>' to the style; false when the tag is not one this markup understands (or
// closes nothing), so the caller keeps it as text.
bool ApplyTag(std::string_view body, Style& style) {
    // Without '=' the whole body becomes the name. Nothing is trimmed, so "<b >" is not a tag;
    // only the name is lower-cased, the value is passed on as written.
    const auto eq = body.find('=');
    const std::string name = Lower(body.substr(0, eq));
    if (eq != std::string_view::npos) {
        const std::string_view value = body.substr(eq + 1);
        if (name == "color") {
            const std::string_view hex = Unquote(value);
            Color color;
            if (hex.empty() || !ColorUtility::TryParseHtmlString(hex, color))
                return false;
            style.colors.push_back(color);
            return true;
        }
        if (name == "size") {
            float size = 0.0f;
            if (!ParseSize(value, size))
                return false;
            style.sizes.push_back(size);
            return true;
        }
        // A value on any other name is refused, so "<b=1>" stays as text.
        return false;
    }
    // Refusing at zero keeps a stray closing tag visible and the counter from going negative.
    auto close = [](int& counter) {
        if (counter == 0)
            return false;
        --counter;
        return true;
    };
    if (name == "b")
        return ++style.bold, true;
    if (name == "i")
        return ++style.italic, true;
    if (name == "u")
        return ++style.underline, true;
    if (name == "/b")
        return close(style.bold);
    if (name == "/i")
        return close(style.italic);
    if (name == "/u")
        return close(style.underline);
    if (name == "/color") {
        if (style.colors.empty())
            return false;
        style.colors.pop_back();
        return true;
    }
    if (name == "/size") {
        if (style.sizes.empty())
            return false;
        style.sizes.pop_back();
        return true;
    }
    return false;
}

// The innermost open colour and size win; with none open the optional stays empty.
TextRun RunFor(const Style& style) {
    TextRun run;
    if (!style.colors.empty())
        run.color = style.colors.back();
    if (!style.sizes.empty())
        run.size = style.sizes.back();
    run.bold = style.bold > 0;
    run.italic = style.italic > 0;
    run.underline = style.underline > 0;
    return run;
}

// Merging matters after tags that enclose nothing: in "a<b></b>c" the empty bold piece is dropped
// and c joins a, giving the single run "ac".
void Append(std::vector<TextRun>& runs, const Style& style, std::string_view text) {
    if (text.empty())
        return;
    TextRun run = RunFor(style);
    if (!runs.empty() && runs.back().SameStyle(run)) {
        runs.back().text.append(text);
        return;
    }
    run.text.assign(text);
    runs.push_back(std::move(run));
}

} // namespace

// Leaves the text out. An unset colour or size differs from an explicit one, even if both would
// draw alike.
bool TextRun::SameStyle(const TextRun& other) const {
    return color == other.color && size == other.size && bold == other.bold && italic == other.italic &&
           underline == other.underline;
}

std::vector<TextRun> RichText::Parse(std::string_view text) {
    std::vector<TextRun> runs;
    Style style;
    // Start of the text not yet emitted; it moves only past accepted tags.
    std::size_t literalStart = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const auto close = text.find('>', i + 1);
        // No later tag can be complete either, so the remainder is literal.
        if (close == std::string_view::npos)
            break;
        // "<a <b>": the first '<' opens nothing; the tag, if any, starts at the later one.
        const auto reopen = text.find('<', i + 1);
        if (reopen != std::string_view::npos && reopen < close) {
            i = reopen;
            continue;
        }
        // The style in force before the tag applies to the literal text up to it.
        Style before = style;
        // ApplyTag changes the style in place, hence the copy for the preceding text. For "a<x>b"
        // it returns false, literalStart stays 0 and the string comes out as one piece.
        if (ApplyTag(text.substr(i + 1, close - i - 1), style)) {
            Append(runs, before, text.substr(literalStart, i - literalStart));
            literalStart = close + 1;
        }
        i = close + 1;
    }
    // Tags still open simply end with the text. After a final tag literalStart equals the length,
    // which substr accepts and answers with an empty view.
    Append(runs, style, text.substr(literalStart));
    return runs;
}

std::vector<TextRun> RichText::Plain(std::string_view text) {
    std::vector<TextRun> runs;
    if (!text.empty())
        runs.push_back(TextRun{std::string(text), std::nullopt, std::nullopt, false, false, false});
    return runs;
}

std::string RichText::StripTags(std::string_view text) {
    std::string out;
    for (const auto& run : Parse(text))
        out += run.text;
    return out;
}

} // namespace engine
