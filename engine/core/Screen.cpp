/*
 * Holds the screen size; SetSize changes both dimensions together, or neither when one of them
 * isn't positive.
 */
#include "engine/core/Screen.h"

namespace engine {
namespace {
int g_Width = 540;
int g_Height = 960;
} // namespace
int Screen::width() { return g_Width; }
int Screen::height() { return g_Height; }
float Screen::dpi() { return 160.0f; }
void Screen::SetSize(int width, int height) {
    if (width > 0 && height > 0) {
        g_Width = width;
        g_Height = height;
    }
}
} // namespace engine
