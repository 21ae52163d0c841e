#pragma once
// Rich-text markup of UI texts: splits a string with <color=#RRGGBB>, <size=N>, <b>, <i> and <u> (and their closing
// tags) into runs of one style each. A tag that is unknown, malformed or closes nothing stays in the text as written.
#include "engine/math/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextRun {
    std::string text;
    std::optional<Color> color; // none: the text component's colour
    std::optional<float> size;  // none: the text component's font size
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool SameStyle(const TextRun& other) const;
};

class RichText {
public:
    // Runs in text order; neighbouring runs of the same style are merged and empty runs dropped.
    static std::vector<TextRun> Parse(std::string_view text);
    // The whole string as one plain run (for texts with rich text switched off).
    static std::vector<TextRun> Plain(std::string_view text);
    // The text without the tags that Parse understands.
    static std::string StripTags(std::string_view text);
};

} // namespace engine
