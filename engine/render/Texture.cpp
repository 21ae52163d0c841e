/*
 * Carries the sampling settings of a texture and bumps its version when they change, which makes
 * TextureSlot::Prepare upload a Texture2D again.
 */
#include "engine/render/Texture.h"

#include "engine/content/Fields.h"
#include "engine/render/gl/GlDevice.h"

template <> struct engine::EnumNames<engine::FilterMode> {
    static constexpr std::array<engine::EnumEntry, 3> entries{{{0, "Point"}, {1, "Bilinear"}, {2, "Trilinear"}}};
};
template <> struct engine::EnumNames<engine::TextureWrapMode> {
    static constexpr std::array<engine::EnumEntry, 2> entries{{{0, "Repeat"}, {1, "Clamp"}}};
};

namespace engine {

// Release deletes the GPU texture only if the context that made it is still the current one.
Texture::~Texture() {
    gl::TextureSlot::Release(*this);
}

void Texture::SetFilterMode(FilterMode mode) noexcept {
    // Setting the same mode again must not bump the version, or the whole image would be uploaded
    // for nothing.
    if (mode != m_FilterMode) {
        m_FilterMode = mode;
        Touch();
    }
}

void Texture::SetWrapMode(TextureWrapMode mode) noexcept {
    if (mode != m_WrapMode) {
        m_WrapMode = mode;
        Touch();
    }
}

void Texture::Serialize(Fields& f) {
    f("m_FilterMode", m_FilterMode);
    f("m_WrapMode", m_WrapMode);
    if (f.IsReading())
        Touch();
}

} // namespace engine
