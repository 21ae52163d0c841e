#pragma once
// A 2D RGBA image kept on the CPU (rows from the bottom up, like texture coordinates) and uploaded to the GPU
// when drawn. Loaded from PNG files of content/ or made in code.
#include "engine/math/Color.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Texture2D : public Texture {
public:
    Texture2D() = default;
    Texture2D(int width, int height);
    static std::shared_ptr<Texture2D> Create(int width, int height, Color32 fill = Color32(255, 255, 255, 255));
    // Reads a PNG file; throws std::runtime_error naming the file and the reason when it cannot.
    static std::shared_ptr<Texture2D> LoadFile(const std::string& path);
    // A 1x1 white texture shared by every draw without a texture of its own.
    static Texture2D& white();

    // Decodes PNG (or any format stb_image reads) data into this texture; false when the data is not an image.
    bool LoadImage(std::span<const std::uint8_t> encoded);
    // The texture as PNG file bytes (top row first, as image files store it).
    std::vector<std::uint8_t> EncodeToPNG() const;
    // The reason the last LoadImage failed.
    const std::string& lastError() const noexcept { return m_Error; }

    // Resizes to (w, h) filled with transparent black.
    void Reinitialize(int width, int height);
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    const std::vector<Color32>& pixels() const noexcept { return m_Pixels; }
    void SetPixels(std::vector<Color32> pixels);
    // Marks the pixels changed so the GPU copy is refreshed.
    void Apply() { Touch(); }

private:
    std::vector<Color32> m_Pixels;
    std::string m_Error;
};

} // namespace engine
