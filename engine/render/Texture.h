#pragma once
// The base of everything a material can sample: an image with a size, a filter and a wrap mode. The GPU copy is
// made by the renderer when a GL context exists; without one a texture is CPU data only.
#include "engine/content/Asset.h"

#include <cstdint>

namespace engine {

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1 };

namespace gl {
struct TextureSlot;
}

class Texture : public Asset {
public:
    ~Texture() override;

    int width() const noexcept { return m_Width; }
    int height() const noexcept { return m_Height; }
    FilterMode filterMode() const noexcept { return m_FilterMode; }
    void SetFilterMode(FilterMode mode) noexcept;
    TextureWrapMode wrapMode() const noexcept { return m_WrapMode; }
    void SetWrapMode(TextureWrapMode mode) noexcept;

    // Bumped when the pixels or the sampling settings change, so the GPU copy is refreshed before the next draw.
    std::uint64_t version() const noexcept { return m_Version; }

    void Serialize(Fields& fields) override;

protected:
    void Touch() noexcept { ++m_Version; }
    int m_Width = 0;
    int m_Height = 0;

private:
    friend struct gl::TextureSlot;
    FilterMode m_FilterMode = FilterMode::Bilinear;
    TextureWrapMode m_WrapMode = TextureWrapMode::Clamp;
    std::uint64_t m_Version = 1;
    // The GPU texture (owned by the renderer's device; 0 when none).
    std::uint32_t m_GpuId = 0;
    std::uint64_t m_GpuGeneration = 0;
    std::uint64_t m_GpuVersion = 0;
};

} // namespace engine
