/*
 * Draws a texture over a whole render target with one full-screen draw, tinted by a material's
 * colours if one is given.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/GlDevice.h"

#include <epoxy/gl.h>

namespace engine {

void Graphics::Blit(Texture& source, RenderTexture& destination, const Material* material) {
    if (gl::generation() == 0)
        return;
    if (&source == &destination) {
        Log::Error("Graphics.Blit: the source and the destination are the same texture");
        return;
    }
    const std::uint32_t fbo = destination.framebuffer();
    // Framebuffer 0 is the window itself, so for a texture target it means there is nothing to
    // draw into.
    if (!destination.isScreen() && fbo == 0)
        return;
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(0, 0, destination.width(), destination.height());
    gl::Surface surface;
    surface.texture = gl::TextureSlot::Prepare(source);
    if (material) {
        // Properties the material has not set read as white tint and clear emission.
        surface.color = material->GetColor("_Color");
        surface.emission = material->GetColor("_EmissionColor");
    }
    gl::DrawFullScreen(surface);
    destination.MarkWritten(true);
}

} // namespace engine
