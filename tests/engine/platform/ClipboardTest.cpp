/*
 * Checks that clipboard text can be read back both without SDL video, where it stays in memory,
 * and with it, where SDL must see the same text.
 */
#include "engine/platform/Clipboard.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <string>

namespace {

TEST(ClipboardTest, WithoutVideoTheTextIsKeptInMemory) {
    ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    engine::Clipboard::SetText("seed 1234");
    EXPECT_EQ(engine::Clipboard::text(), "seed 1234");
    engine::Clipboard::SetText("");
    EXPECT_EQ(engine::Clipboard::text(), "");
}

TEST(ClipboardTest, WithVideoUpTheTextGoesThroughSdl) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        GTEST_SKIP() << "no video driver: " << SDL_GetError();
    engine::Clipboard::SetText("through sdl");
    char* sdlText = SDL_GetClipboardText();
    const std::string seen = sdlText ? sdlText : "";
    // SDL hands over an allocated string that the caller frees, so it is copied first.
    SDL_free(sdlText);
    EXPECT_EQ(seen, "through sdl");
    EXPECT_EQ(engine::Clipboard::text(), "through sdl");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace
