// Headless display without pixels: the only kind this build has until the GL renderer is in.
#include "engine/render/RenderSystem.h"

#include "engine/core/Log.h"

namespace engine {
namespace {
bool g_Open = false;
}

bool RenderSystem::Open(const DisplayOptions& options) {
    if (!options.headless || options.needPixels)
        Log::Warning("This build has no GL renderer yet: running headless without pixels");
    g_Open = true;
    return true;
}
void RenderSystem::Close() { g_Open = false; }
bool RenderSystem::IsOpen() { return g_Open; }
bool RenderSystem::HasPixels() { return false; }
void RenderSystem::PumpEvents() {}
bool RenderSystem::RequestScreenshot(const std::string&) { return false; }
int RenderSystem::pendingScreenshots() { return 0; }

} // namespace engine
