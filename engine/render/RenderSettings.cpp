/*
 * Keeps one process-wide ambient colour that starts at the default and goes back to it through a
 * listener that runs when the world shuts down.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/Scene.h"

namespace engine {
namespace {
constexpr Color kDefaultAmbient{0.36f, 0.38f, 0.42f, 1.0f};
Color g_Ambient = kDefaultAmbient;
[[maybe_unused]] const int kShutdown = World::Get().AddShutdownListener([] { g_Ambient = kDefaultAmbient; });
} // namespace

Color RenderSettings::ambientLight() {
    return g_Ambient;
}
void RenderSettings::SetAmbientLight(const Color& color) {
    g_Ambient = color;
}

} // namespace engine
