/*
 * Keeps each text set in memory and also hands it to SDL while video is up; reads try SDL first.
 */
#include "engine/platform/Clipboard.h"

#include "engine/core/Log.h"

#include <SDL.h>

namespace engine {
namespace {

std::string& MemoryText() {
    static std::string text;
    return text;
}

bool VideoUp() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

} // namespace

void Clipboard::SetText(const std::string& text) {
    MemoryText() = text;
    if (VideoUp() && SDL_SetClipboardText(text.c_str()) != 0)
        Log::Warning(std::string("Cannot write the system clipboard: ") + SDL_GetError());
}

std::string Clipboard::text() {
    if (VideoUp() && SDL_HasClipboardText()) {
        char* copy = SDL_GetClipboardText();
        std::string result = copy ? copy : "";
        // SDL allocated the buffer, so SDL must free it, after the text was copied; a null pointer
        // is fine here.
        SDL_free(copy);
        return result;
    }
    return MemoryText();
}

} // namespace engine
