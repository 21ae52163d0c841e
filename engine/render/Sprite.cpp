/*
 * Builds sprites, either from a given texture or as white shapes computed in code, and checks
 * sprites loaded from data. Each built-in shape is a function giving the coverage at a point;
 * Coverage samples it into a texture's alpha, and the finished sprite is kept and shared by all
 * callers. For loaded sprites Serialize runs first and fills in defaults, then OnLoaded resolves a
 * shape name to its texture and rejects a bad rectangle.
 */
#include "engine/render/Sprite.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/math/Mathf.h"
#include "engine/render/Texture2D.h"

#include <array>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

ENGINE_REGISTER_ASSET(engine::Sprite)

namespace engine {
namespace {

// Side of the shape textures in pixels. The radii and the arrow's corner points below are written
// for 128 and have to change with it.
constexpr int kSize = 128;

// A white texture whose alpha is the coverage of `inside` (coordinates 0..kSize, origin bottom-left), sampled 4x4
// per pixel so edges are smooth.
std::shared_ptr<Texture2D> Coverage(const std::function<float(float, float)>& alphaAt) {
    auto texture = std::make_shared<Texture2D>(kSize, kSize);
    std::vector<Color32> pixels(static_cast<std::size_t>(kSize * kSize));
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // The 16 samples sit at offsets 0.125, 0.375, 0.625 and 0.875 within the pixel on both
            // axes. If 4 of them are inside, the coverage is 0.25 and the alpha is 63.75, rounded
            // to 64.
            float sum = 0.0f;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                    sum += alphaAt(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4.0f,
                                   static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4.0f);
            const auto a = static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(sum / 16.0f) * 255.0f));
            pixels[static_cast<std::size_t>(y * kSize + x)] = Color32(255, 255, 255, a);
        }
    texture->SetPixels(std::move(pixels));
    texture->Apply();
    return texture;
}

std::shared_ptr<Sprite> Make(std::shared_ptr<Texture2D> texture, const char* name) {
    texture->SetName(name);
    auto sprite = Sprite::Create(std::move(texture));
    sprite->SetName(name);
    return sprite;
}

// Counts how many edges a ray going right from the point crosses; an odd number means inside. For
// the arrow, (64, 30) crosses only the shaft edge at x = 84 and is inside, while (20, 30) crosses
// those at 44 and 84 and is outside.
bool InsidePolygon(float x, float y, const std::array<Vector2, 7>& polygon) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vector2& a = polygon[i];
        const Vector2& b = polygon[j];
        // Comparing with > on both ends counts a shared corner once and skips horizontal edges, so
        // the division never has a zero divisor.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

} // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect, const Vector2& pivot,
                                       float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    sprite->m_Texture = std::move(texture);
    sprite->m_Rect = rect;
    sprite->m_Pivot = pivot;
    // Zero or a negative value falls back to 100, because size() divides by it.
    sprite->m_PixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture) {
    // The rectangle covers the whole texture and is computed first, since the texture pointer is
    // moved away in the next statement.
    const Rect rect(0.0f, 0.0f, texture ? static_cast<float>(texture->width()) : 0.0f,
                    texture ? static_cast<float>(texture->height()) : 0.0f);
    return Create(std::move(texture), rect);
}

std::shared_ptr<Sprite> Sprite::Disc() {
    // Radius 63 around the centre (64, 64) leaves one clear pixel at each side, so the smoothed
    // edge is not cut off by the texture's border.
    static const std::shared_ptr<Sprite> sprite = Make(Coverage([](float x, float y) {
                                                           const float dx = x - kSize * 0.5f;
                                                           const float dy = y - kSize * 0.5f;
                                                           return dx * dx + dy * dy <= 63.0f * 63.0f ? 1.0f : 0.0f;
                                                       }),
                                                       "Disc");
    return sprite;
}

std::shared_ptr<Sprite> Sprite::SoftDisc() {
    static const std::shared_ptr<Sprite> sprite = Make(Coverage([](float x, float y) {
                                                           const float dx = (x - kSize * 0.5f) / 64.0f;
                                                           const float dy = (y - kSize * 0.5f) / 64.0f;
                                                           // d falls from 1 at the centre to 0 at 64 pixels and
                                                           // is then smoothed, so the slope is flat at both
                                                           // ends: halfway out, d = 0.5 gives an alpha of 0.5,
                                                           // and d = 0.25 gives about 0.16.
                                                           const float d =
                                                               Mathf::Clamp01(1.0f - std::sqrt(dx * dx + dy * dy));
                                                           return d * d * (3.0f - 2.0f * d);
                                                       }),
                                                       "SoftDisc");
    return sprite;
}

std::shared_ptr<Sprite> Sprite::RoundedBox() {
    static const std::shared_ptr<Sprite> sprite = [] {
        constexpr float radius = 32.0f;
        auto s = Make(Coverage([radius](float x, float y) {
                          // The point is clamped to the inner square from 32 to 96, and its
                          // distance to that square decides. At (4, 4) the offset is (-28, -28),
                          // whose squared length 1568 exceeds 1024, so the corner is cut; at (4,
                          // 64) it is (-28, 0), which is inside.
                          const float cx = Mathf::Clamp(x, radius, kSize - radius);
                          const float cy = Mathf::Clamp(y, radius, kSize - radius);
                          const float dx = x - cx;
                          const float dy = y - cy;
                          return dx * dx + dy * dy <= radius * radius ? 1.0f : 0.0f;
                      }),
                      "RoundedBox");
        // The border equals the corner radius, so slicing the sprite along it keeps each rounded
        // corner whole.
        s->SetBorder({radius, radius, radius, radius});
        return s;
    }();
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Arrow() {
    static const std::shared_ptr<Sprite> sprite = [] {
        // Head from y 64 to 124, shaft 40 wide from y 4 to 64.
        const std::array<Vector2, 7> shape{{{44.0f, 4.0f},
                                            {84.0f, 4.0f},
                                            {84.0f, 64.0f},
                                            {120.0f, 64.0f},
                                            {64.0f, 124.0f},
                                            {8.0f, 64.0f},
                                            {44.0f, 64.0f}}};
        return Make(Coverage([shape](float x, float y) { return InsidePolygon(x, y, shape) ? 1.0f : 0.0f; }), "Arrow");
    }();
    return sprite;
}

// The rectangle as fractions of the texture: (64, 32, 128, 64) in a 256x128 texture gives (0.25,
// 0.25, 0.5, 0.5). Without a usable texture it is the full range, which also avoids dividing by
// zero.
Rect Sprite::uvRect() const {
    if (!m_Texture || m_Texture->width() == 0 || m_Texture->height() == 0)
        return {0.0f, 0.0f, 1.0f, 1.0f};
    const float w = static_cast<float>(m_Texture->width());
    const float h = static_cast<float>(m_Texture->height());
    return {m_Rect.x / w, m_Rect.y / h, m_Rect.width / w, m_Rect.height / h};
}

// Size in world units: 128 pixels at 100 per unit are 1.28.
Vector2 Sprite::size() const {
    return {m_Rect.width / m_PixelsPerUnit, m_Rect.height / m_PixelsPerUnit};
}

void Sprite::OnLoaded() {
    if (!m_Shape.empty()) {
        if (m_Texture)
            throw std::invalid_argument("a sprite has either m_Shape or m_Texture, not both");
        std::shared_ptr<Sprite> shape;
        if (m_Shape == "Disc")
            shape = Disc();
        else if (m_Shape == "RoundedBox")
            shape = RoundedBox();
        else if (m_Shape == "Arrow")
            shape = Arrow();
        else if (m_Shape == "SoftDisc")
            shape = SoftDisc();
        else
            throw std::invalid_argument("unknown sprite shape \"" + m_Shape + "\" (Disc, RoundedBox, Arrow, SoftDisc)");
        // The loaded sprite shares the built-in texture and takes its rectangle, replacing one
        // given in the data. The shape's border is used only if the data left the border at its
        // default.
        m_Texture = shape->m_Texture;
        m_Rect = shape->m_Rect;
        if (m_Border == Vector4())
            m_Border = shape->m_Border;
    }
    if (!m_Texture)
        throw std::invalid_argument("a sprite needs m_Texture or m_Shape");
    const auto w = static_cast<float>(m_Texture->width());
    const auto h = static_cast<float>(m_Texture->height());
    // Runs for shapes and textures alike, after both the texture and the rectangle are final.
    if (m_Rect.x < 0.0f || m_Rect.y < 0.0f || m_Rect.width <= 0.0f || m_Rect.height <= 0.0f || m_Rect.xMax() > w ||
        m_Rect.yMax() > h)
        throw std::invalid_argument("m_Rect " + m_Rect.ToString() + " is not inside the " +
                                    std::to_string(m_Texture->width()) + "x" + std::to_string(m_Texture->height()) +
                                    " texture");
}

void Sprite::Serialize(Fields& f) {
    f("m_Shape", m_Shape);
    Ref<Texture2D> texture(m_Texture.get());
    f("m_Texture", texture);
    if (f.IsReading())
        m_Texture = texture.lock();
    // Remembered before reading, because only a sprite that had no rectangle before and got none
    // from the data is given the whole texture. With just a shape name there is no texture yet,
    // and OnLoaded sets the rectangle.
    const bool hadRect = m_Rect.width > 0.0f;
    f("m_Rect", m_Rect);
    f("m_Pivot", m_Pivot);
    f("m_PixelsPerUnit", m_PixelsPerUnit);
    f("m_Border", m_Border);
    if (f.IsReading()) {
        if (m_PixelsPerUnit <= 0.0f)
            m_PixelsPerUnit = 100.0f;
        if (!hadRect && m_Rect.width <= 0.0f && m_Texture)
            m_Rect = Rect(0.0f, 0.0f, static_cast<float>(m_Texture->width()), static_cast<float>(m_Texture->height()));
    }
}

} // namespace engine
