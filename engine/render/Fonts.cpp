/*
 * Builds one set of fonts on first use and hands out pointers into it, so drawing and measuring
 * read the same glyph metrics. Set() finds the files, fills the atlas and builds it once; the
 * atlas owns the fonts, so the pointers last only as long as it does.
 */
#include "engine/render/Fonts.h"

#include "engine/content/AssetDatabase.h"
#include "engine/core/Log.h"

#include <imgui.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {
namespace {

constexpr float kBakedSize = 48.0f;
constexpr float kPanelSize = 18.0f;

struct FontSet {
    ImFontAtlas atlas;
    std::array<ImFont*, 4> styles{};
    ImFont* panel = nullptr;
};

// The files of each style: a fonts/ folder in content wins over the system's DejaVu.
std::string FindFont(const char* file) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!AssetDatabase::root().empty()) {
        const fs::path own = fs::path(AssetDatabase::root()) / "fonts" / file;
        if (fs::exists(own, ec))
            return own.string();
    }
    const fs::path system = fs::path("/usr/share/fonts/truetype/dejavu") / file;
    if (fs::exists(system, ec))
        return system.string();
    return {};
}

// Pairs of first and last code point, ended by 0. The array is static because ImGui keeps the
// pointer and reads it when the atlas is built, after this function has returned.
const ImWchar* Ranges() {
    // Latin with its supplement, general punctuation (dashes, ellipsis, quotes) and currency signs.
    static const ImWchar ranges[] = {0x0020, 0x00FF, 0x0100, 0x017F, 0x2000, 0x206F, 0x20A0, 0x20CF, 0};
    return ranges;
}

FontSet& Set() {
    static std::unique_ptr<FontSet> set = [] {
        auto s = std::make_unique<FontSet>();
        // The order follows the FontStyle values, since Get() uses the style as an index:
        // BoldItalic is 3, the fourth file.
        const std::array<const char*, 4> files = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                                                  "DejaVuSans-BoldOblique.ttf"};
        ImFontConfig config;
        config.OversampleH = 2;
        config.OversampleV = 1;
        ImFont* fallback = nullptr;
        for (std::size_t i = 0; i < files.size(); ++i) {
            const std::string path = FindFont(files[i]);
            ImFont* font = nullptr;
            if (!path.empty())
                font = s->atlas.AddFontFromFileTTF(path.c_str(), kBakedSize, &config, Ranges());
            if (!font) {
                if (!fallback) {
                    Log::Warning(std::string("Fonts: ") + files[i] + " not found; text uses the built-in font");
                    ImFontConfig builtIn;
                    builtIn.SizePixels = kBakedSize;
                    fallback = s->atlas.AddFontDefault(&builtIn);
                }
                // Regular is resolved first, so a missing bold file alone borrows the regular
                // face, while a missing regular file gives the built-in font.
                font = i == 0 ? fallback : (s->styles[0] ? s->styles[0] : fallback);
            }
            s->styles[i] = font;
        }
        const std::string panel = FindFont("DejaVuSans.ttf");
        if (!panel.empty())
            s->panel = s->atlas.AddFontFromFileTTF(panel.c_str(), kPanelSize, &config, Ranges());
        if (!s->panel)
            s->panel = s->atlas.AddFontDefault();
        // Glyph metrics exist only after the build, so it has to follow the last added font.
        s->atlas.Build();
        return s;
    }();
    return *set;
}

} // namespace

ImFontAtlas* Fonts::atlas() {
    return &Set().atlas;
}
ImFont* Fonts::Get(FontStyle style) {
    return Set().styles[static_cast<std::size_t>(style)];
}
ImFont* Fonts::Panel() {
    return Set().panel;
}
float Fonts::bakedSize() {
    return kBakedSize;
}

Vector2 Fonts::MeasureText(std::string_view text, float pixelSize, FontStyle style, float wrapWidth) {
    if (text.empty() || pixelSize <= 0.0f)
        return {0.0f, text.empty() ? 0.0f : pixelSize};
    ImFont* font = Get(style);
    // The huge maximum width keeps the text from being cut off, and a wrap width of 0 turns
    // wrapping off. The end pointer is passed because a string_view need not end in a null
    // character.
    const ImVec2 size = font->CalcTextSizeA(pixelSize, 1e9f, wrapWidth > 0.0f ? wrapWidth : 0.0f, text.data(),
                                            text.data() + text.size());
    return {size.x, size.y};
}

} // namespace engine
