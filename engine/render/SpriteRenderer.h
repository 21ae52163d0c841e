#pragma once
// Draws a sprite as a quad in the object's x-y plane (flat) or turned to face the camera (billboard), tinted by a
// colour, alpha-blended and sorted back to front with the other transparent renderers.
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"

#include <memory>

namespace engine {

class Sprite;

class SpriteRenderer : public Renderer {
public:
    Sprite* sprite() const noexcept { return m_Sprite.get(); }
    const std::shared_ptr<Sprite>& sharedSprite() const noexcept { return m_Sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_Sprite = std::move(sprite); }
    void SetSprite(Sprite* sprite);

    Color color() const noexcept { return m_Color; }
    void SetColor(const Color& color) noexcept { m_Color = color; }
    bool flipX() const noexcept { return m_FlipX; }
    void SetFlipX(bool flip) noexcept { m_FlipX = flip; }
    bool flipY() const noexcept { return m_FlipY; }
    void SetFlipY(bool flip) noexcept { m_FlipY = flip; }
    bool billboard() const noexcept { return m_Billboard; }
    void SetBillboard(bool billboard) noexcept { m_Billboard = billboard; }
    // The quad's size in local units; (0, 0) uses the sprite's own size (pixels / pixels per unit).
    Vector2 size() const noexcept { return m_Size; }
    void SetSize(const Vector2& size) noexcept { m_Size = size; }
    // The size drawn, before the transform's scale.
    Vector2 drawSize() const;

    Bounds bounds() const override;
    const char* defaultShader() const override { return "Sprite"; }
    void Serialize(Fields& fields) override;

private:
    std::shared_ptr<Sprite> m_Sprite;
    Color m_Color = Color::white();
    bool m_FlipX = false;
    bool m_FlipY = false;
    bool m_Billboard = false;
    Vector2 m_Size;
};

} // namespace engine
