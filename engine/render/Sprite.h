#pragma once
// A sprite: a rectangle of a texture with a pivot and a pixels-per-unit scale, drawn by sprite renderers and UI
// images. PNG files of content/ outside textures/ load as sprites; Disc, RoundedBox and Arrow are made on the CPU
// for what has no image (a sprite asset reaches them with "m_Shape").
#include "engine/content/Asset.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

#include <memory>
#include <string>

namespace engine {

class Texture2D;

class Sprite : public Asset {
public:
    Sprite() = default;
    // `rect` in pixels of the texture (origin bottom-left); `pivot` 0..1 inside the rect.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                          const Vector2& pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);
    // A sprite covering the whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture);

    // Shared procedural sprites (white, so colours tint them), 128 pixels across.
    static std::shared_ptr<Sprite> Disc();
    static std::shared_ptr<Sprite> RoundedBox();
    // Points up (+y).
    static std::shared_ptr<Sprite> Arrow();
    // A soft-edged disc for particles.
    static std::shared_ptr<Sprite> SoftDisc();

    Texture2D* texture() const noexcept { return m_Texture.get(); }
    const std::shared_ptr<Texture2D>& sharedTexture() const noexcept { return m_Texture; }
    const Rect& rect() const noexcept { return m_Rect; }
    const Vector2& pivot() const noexcept { return m_Pivot; }
    float pixelsPerUnit() const noexcept { return m_PixelsPerUnit; }
    // Nine-slice borders in pixels: left, bottom, right, top.
    const Vector4& border() const noexcept { return m_Border; }
    void SetBorder(const Vector4& border) noexcept { m_Border = border; }
    // The rect in texture coordinates (0..1): x, y, width, height.
    Rect uvRect() const;
    // The size in world units (rect / pixelsPerUnit).
    Vector2 size() const;

    void Serialize(Fields& fields) override;
    // A sprite asset may name a procedural shape instead of a texture ("m_Shape": "Disc"); checks the rect.
    void OnLoaded() override;

private:
    std::string m_Shape;
    std::shared_ptr<Texture2D> m_Texture;
    Rect m_Rect;
    Vector2 m_Pivot{0.5f, 0.5f};
    float m_PixelsPerUnit = 100.0f;
    Vector4 m_Border;
};

} // namespace engine
