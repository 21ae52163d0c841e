#pragma once
// An image that lives on the GPU only and can be rendered into: cameras with image effects draw into one, and
// Graphics::Blit copies between them. Without a GL context it has a size and nothing else.
#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>

namespace engine {

class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height);
    ~RenderTexture() override;
    static std::shared_ptr<RenderTexture> Create(int width, int height);

    // The texture the screen is drawn to (the window's own framebuffer); it cannot be sampled.
    bool isScreen() const noexcept { return m_Screen; }
    // Whether something was drawn into it since it was last made the render target for a new frame.
    bool written() const noexcept { return m_Written; }
    void MarkWritten(bool written) noexcept { m_Written = written; }

    // Renderer side: the GL framebuffer (0 for the screen) created on first use.
    std::uint32_t framebuffer();
    static std::shared_ptr<RenderTexture> Screen(int width, int height);

private:
    void Release();
    bool m_Screen = false;
    bool m_Written = false;
    std::uint32_t m_Framebuffer = 0;
    std::uint32_t m_DepthBuffer = 0;
    std::uint64_t m_Generation = 0;
};

} // namespace engine
