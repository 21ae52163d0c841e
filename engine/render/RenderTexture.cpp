/*
 * Creates the GL objects of a render target the first time its framebuffer is asked for, and again
 * after the GL context has been replaced. The generation stored with the handles tells which
 * context they belong to. The colour image goes to the Texture base's slot, while the framebuffer
 * and the depth buffer are released here.
 */
#include "engine/render/RenderTexture.h"

#include "engine/core/Log.h"
#include "engine/render/gl/GlDevice.h"

#include <epoxy/gl.h>

#include <string>

namespace engine {

// Sizes below 1 become 1, so the GL storage is never empty.
RenderTexture::RenderTexture(int width, int height) {
    m_Width = width > 0 ? width : 1;
    m_Height = height > 0 ? height : 1;
    SetName("RenderTexture");
}

RenderTexture::~RenderTexture() {
    Release();
}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height) {
    return std::make_shared<RenderTexture>(width, height);
}

std::shared_ptr<RenderTexture> RenderTexture::Screen(int width, int height) {
    auto screen = std::make_shared<RenderTexture>(width, height);
    screen->m_Screen = true;
    screen->SetName("Screen");
    return screen;
}

// The generation goes along with each handle, because the number may belong to a context that no
// longer exists.
void RenderTexture::Release() {
    if (m_Framebuffer) {
        gl::DeleteFramebuffer(m_Framebuffer, m_Generation);
        gl::DeleteRenderbuffer(m_DepthBuffer, m_Generation);
    }
    m_Framebuffer = 0;
    m_DepthBuffer = 0;
    // The colour texture is the Texture base's GPU slot and goes with it.
}

std::uint32_t RenderTexture::framebuffer() {
    if (m_Screen || gl::generation() == 0)
        return 0;
    if (m_Framebuffer && m_Generation == gl::generation())
        return m_Framebuffer;
    // Handles from an earlier context are forgotten, not deleted: they died with it, and the same
    // numbers may now name other objects.
    m_Framebuffer = 0;
    m_DepthBuffer = 0;
    m_Generation = gl::generation();

    GLuint color = 0;
    glGenTextures(1, &color);
    glBindTexture(GL_TEXTURE_2D, color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_Width, m_Height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter needs mipmaps, which this texture does not have, so it could
    // not be sampled without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl::TextureSlot::Adopt(*this, color);

    GLuint depth = 0;
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, m_Width, m_Height);

    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // Creation leaves framebuffer 0 bound, so the caller has to bind the returned one itself.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("RenderTexture " + std::to_string(m_Width) + "x" + std::to_string(m_Height) +
                   ": framebuffer incomplete (status " + std::to_string(status) + ")");
        glDeleteFramebuffers(1, &fbo);
        glDeleteRenderbuffers(1, &depth);
        return 0;
    }
    m_Framebuffer = fbo;
    m_DepthBuffer = depth;
    return m_Framebuffer;
}

} // namespace engine
