/*
 * Works out the size, bounds and saved fields of a sprite quad; the bounds build on the draw size,
 * which falls back from the explicit size to the sprite's own.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"

ENGINE_REGISTER_COMPONENT(engine::SpriteRenderer)

namespace engine {

void SpriteRenderer::SetSprite(Sprite* sprite) {
    m_Sprite = sprite ? std::static_pointer_cast<Sprite>(sprite->shared_from_this()) : nullptr;
}

Vector2 SpriteRenderer::drawSize() const {
    // One non-zero component is enough to override, so (2, 0) is returned as it stands.
    if (m_Size.x != 0.0f || m_Size.y != 0.0f)
        return m_Size;
    return m_Sprite ? m_Sprite->size() : Vector2(1.0f, 1.0f);
}

// The side is the scaled quad's diagonal, so turning the object does not change it: 3 by 4 at
// scale 1 gives radius 2.5 and side 5.
Bounds SpriteRenderer::bounds() const {
    const Vector2 s = drawSize();
    const Vector3 scale = transform().lossyScale();
    const float radius = Vector2(s.x * scale.x, s.y * scale.y).magnitude() * 0.5f;
    return Bounds(transform().position(), Vector3(radius, radius, radius) * 2.0f);
}

void SpriteRenderer::Serialize(Fields& f) {
    Renderer::Serialize(f);
    Ref<Sprite> sprite(m_Sprite.get());
    f("m_Sprite", sprite);
    if (f.IsReading())
        m_Sprite = sprite.lock();
    f("m_Color", m_Color);
    f("m_FlipX", m_FlipX);
    f("m_FlipY", m_FlipY);
    f("m_Billboard", m_Billboard);
    f("m_Size", m_Size);
}

} // namespace engine
