/*
 * Holds RGBA pixels in a flat array, bottom row first, with pixel (x, y) at index y * width + x.
 * LoadImage and EncodeToPNG turn the rows over, because image files run from the top down.
 * Reinitialize sets the size and the array together, and the pixel accessors rely on the two
 * agreeing. SetPixel and SetPixels leave the version alone, so Apply must follow them before an
 * already uploaded texture is refreshed.
 */
#include "engine/render/Texture2D.h"

#include "engine/content/Registry.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

ENGINE_REGISTER_ASSET(engine::Texture2D)

namespace engine {

Texture2D::Texture2D(int width, int height) {
    Reinitialize(width, height);
}

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height, Color32 fill) {
    auto texture = std::make_shared<Texture2D>(width, height);
    texture->m_Pixels.assign(texture->m_Pixels.size(), fill);
    return texture;
}

std::shared_ptr<Texture2D> Texture2D::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open image file " + path);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto texture = std::make_shared<Texture2D>();
    if (!texture->LoadImage(bytes))
        throw std::runtime_error(path + " is not a readable image: " + texture->lastError());
    return texture;
}

Texture2D& Texture2D::white() {
    static const std::shared_ptr<Texture2D> texture = Create(1, 1);
    return *texture;
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> encoded) {
    // stb takes the length as an int, so longer input is refused before the cast below.
    if (encoded.empty() || encoded.size() > static_cast<std::size_t>(INT32_MAX)) {
        m_Error = encoded.empty() ? "no data" : "too large";
        return false;
    }
    int w = 0;
    int h = 0;
    int channels = 0;
    // The final 4 asks for RGBA whatever the file holds; `channels` only receives the file's own
    // count.
    stbi_uc* data = stbi_load_from_memory(encoded.data(), static_cast<int>(encoded.size()), &w, &h, &channels, 4);
    if (!data) {
        const char* reason = stbi_failure_reason();
        m_Error = reason ? reason : "unknown image format";
        return false;
    }
    // Up to here the old image is untouched, so a failed decode changes nothing but m_Error.
    Reinitialize(w, h);
    // stb gives the top row first; textures keep the bottom row first.
    for (int y = 0; y < h; ++y) {
        // In an image of 4 rows, y = 0 reads stb's row 3 and y = 3 reads its row 0.
        const stbi_uc* row = data + static_cast<std::size_t>(h - 1 - y) * static_cast<std::size_t>(w) * 4;
        for (int x = 0; x < w; ++x) {
            const stbi_uc* p = row + static_cast<std::size_t>(x) * 4;
            m_Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] =
                Color32(p[0], p[1], p[2], p[3]);
        }
    }
    stbi_image_free(data);
    m_Error.clear();
    return true;
}

static_assert(sizeof(Color32) == 4, "pixels are handed to the encoder as RGBA bytes");

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    std::vector<std::uint8_t> png;
    if (m_Width == 0 || m_Height == 0)
        return png;
    // Rows go out top first; the last row in memory is the image's top.
    const auto* last = reinterpret_cast<const std::uint8_t*>(m_Pixels.data()) +
                       static_cast<std::size_t>(m_Height - 1) * static_cast<std::size_t>(m_Width) * 4;
    // The negative stride walks back from the last row: for 2 by 3 pixels it starts at byte 16 and
    // reads rows at 16, 8 and 0. The callback appends, so the output may arrive in several pieces.
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            auto* out = static_cast<std::vector<std::uint8_t>*>(context);
            const auto* bytes = static_cast<const std::uint8_t*>(data);
            out->insert(out->end(), bytes, bytes + size);
        },
        &png, m_Width, m_Height, 4, last, -m_Width * 4);
    return png;
}

// The old pixels are dropped even when the size stays the same. A zero width or height is allowed
// and leaves an empty array.
void Texture2D::Reinitialize(int width, int height) {
    if (width < 0 || height < 0)
        throw std::invalid_argument("Texture2D size must not be negative");
    m_Width = width;
    m_Height = height;
    m_Pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Color32(0, 0, 0, 0));
    Touch();
}

// In a 4 by 4 texture (-1, 9) reads (0, 3).
Color32 Texture2D::GetPixel(int x, int y) const {
    if (m_Width == 0 || m_Height == 0)
        return {};
    // Clamped like a clamp-mode sample.
    x = x < 0 ? 0 : (x >= m_Width ? m_Width - 1 : x);
    y = y < 0 ? 0 : (y >= m_Height ? m_Height - 1 : y);
    return m_Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_Width) + static_cast<std::size_t>(x)];
}

// Unlike GetPixel, a position outside the texture is ignored, not clamped, so a shape drawn over
// the edge does not smear along it.
void Texture2D::SetPixel(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height)
        return;
    m_Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_Width) + static_cast<std::size_t>(x)] = color;
}

void Texture2D::SetPixels(std::vector<Color32> pixels) {
    // The size stays as it is, and indexing and upload both count on width * height pixels.
    if (pixels.size() != m_Pixels.size())
        throw std::invalid_argument("Texture2D.SetPixels: " + std::to_string(pixels.size()) + " pixels for a " +
                                    std::to_string(m_Width) + "x" + std::to_string(m_Height) + " texture");
    m_Pixels = std::move(pixels);
}

} // namespace engine
