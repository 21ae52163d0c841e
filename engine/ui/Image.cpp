/*
 * Turns an image component into mesh quads or a triangle fan for the canvas, in the rectangle's
 * local space. PopulateMesh reads the rectangle, picks a texture or white batch, optionally
 * narrows the area to the sprite's proportions, and then hands it to one of the shape helpers
 * according to the image type. The helpers hold no state and append to the batch they are given.
 * The native size computed here also serves as the preferred size that layouts read.
 */
#include "engine/ui/Image.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/math/Mathf.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIMesh.h"

#include <cmath>

ENGINE_REGISTER_COMPONENT(engine::Image)

namespace engine {
namespace {

// UI units per sprite pixel come from the sprite's pixels per unit against the canvas' 100.
constexpr float kReferencePixelsPerUnit = 100.0f;

// Maps a point of the area to the same relative place in the UV rectangle. A side of zero length
// maps to the UV minimum instead of dividing by zero.
Vector2 UvAt(const Rect& area, const Rect& uv, const Vector2& p) {
    const float fx = area.width != 0.0f ? (p.x - area.x) / area.width : 0.0f;
    const float fy = area.height != 0.0f ? (p.y - area.y) / area.height : 0.0f;
    return Vector2(uv.x + fx * uv.width, uv.y + fy * uv.height);
}

// The corners run from bottom left through top left and top right to bottom right, and each
// position is paired with the UV corner of the same name. Changing one order without the other
// would flip or twist the picture.
void AddRect(UIMesh& mesh, UIMeshBatch& batch, const Rect& r, const Rect& uv, const Color& color) {
    const UIVertex quad[4] = {
        {Vector2(r.xMin(), r.yMin()), Vector2(uv.xMin(), uv.yMin()), color},
        {Vector2(r.xMin(), r.yMax()), Vector2(uv.xMin(), uv.yMax()), color},
        {Vector2(r.xMax(), r.yMax()), Vector2(uv.xMax(), uv.yMax()), color},
        {Vector2(r.xMax(), r.yMin()), Vector2(uv.xMax(), uv.yMin()), color},
    };
    mesh.AddQuad(batch, quad);
}

// The point where a ray from the centre at `degrees` leaves the rectangle.
Vector2 Boundary(const Rect& r, float degrees) {
    // The angle is taken on a square that is then stretched to the rectangle, so 45 degrees hits
    // the top right corner at any proportions. There dx and dy are both about 0.707, t is about
    // 1.414, and the offset becomes half the width and half the height.
    const float radians = degrees * Mathf::Deg2Rad;
    const float dx = std::cos(radians);
    const float dy = std::sin(radians);
    const float t = 1.0f / Mathf::Max(std::fabs(dx), std::fabs(dy));
    return r.center() + Vector2(dx * t * r.width * 0.5f, dy * t * r.height * 0.5f);
}

// Builds a fan of the centre, the start point, the corners passed on the way and the end point.
// With origin 0, clockwise and amount 0.5, it starts at -90, sweeps -180, passes the corners at
// -135 and -225 and ends at -270, which covers the left half.
void AddRadial(UIMesh& mesh, UIMeshBatch& batch, const Rect& r, const Rect& uv, const Color& color, float amount,
               int origin, bool clockwise) {
    static constexpr float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
    // The double modulo brings an origin outside 0 to 3, negative ones included, back into the
    // table: -1 becomes 3.
    const float start = kStart[((origin % 4) + 4) % 4];
    const float sweep = amount * 360.0f * (clockwise ? -1.0f : 1.0f);
    std::vector<UIVertex> fan;
    auto add = [&](const Vector2& p) { fan.push_back(UIVertex{p, UvAt(r, uv, p), color}); };
    add(r.center());
    add(Boundary(r, start));
    // The rectangle's corners inside the sweep keep the outline straight along the edges.
    const float step = clockwise ? -90.0f : 90.0f;
    // Corners lie at 45 degrees plus multiples of 90, so this rounds from the start to the nearest
    // one in the direction of the sweep. For a start of -90 that is -135 clockwise and -45
    // counterclockwise.
    float corner = clockwise ? std::floor((start - 45.0f) / 90.0f) * 90.0f + 45.0f
                             : std::ceil((start - 45.0f) / 90.0f) * 90.0f + 45.0f;
    if (corner == start)
        corner += step;
    for (; clockwise ? corner > start + sweep : corner < start + sweep; corner += step)
        add(Boundary(r, corner));
    add(Boundary(r, start + sweep));
    mesh.AddFan(batch, fan);
}

// Cuts the rectangle into a 3 by 3 grid. Corner cells keep the border size, edge cells stretch
// along one axis and the middle stretches along both, because positions and UVs are split at
// matching borders.
void AddSliced(UIMesh& mesh, UIMeshBatch& batch, const Rect& r, const Rect& uv, const Sprite& sprite,
               const Color& color) {
    const Vector4 border = sprite.border(); // left, bottom, right, top in pixels
    const Texture2D* texture = sprite.texture();
    const float texW = texture && texture->width() > 0 ? static_cast<float>(texture->width()) : 1.0f;
    const float texH = texture && texture->height() > 0 ? static_cast<float>(texture->height()) : 1.0f;
    const float unitsPerPixel = kReferencePixelsPerUnit / sprite.pixelsPerUnit();
    float left = border.x * unitsPerPixel;
    float bottom = border.y * unitsPerPixel;
    float right = border.z * unitsPerPixel;
    float top = border.w * unitsPerPixel;
    // A rectangle smaller than its borders shrinks them in proportion instead of folding over.
    if (left + right > r.width && left + right > 0.0f) {
        // With borders of 40 and 40 in a width of 40, k is 0.5 and each border becomes 20. The
        // middle column then has no width and is skipped below.
        const float k = r.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.height && bottom + top > 0.0f) {
        const float k = r.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()};
    // The UV cuts use the unscaled pixel borders, so a shrunken border still shows its whole
    // artwork, only smaller.
    const float us[4] = {uv.xMin(), uv.xMin() + border.x / texW, uv.xMax() - border.z / texW, uv.xMax()};
    const float vs[4] = {uv.yMin(), uv.yMin() + border.y / texH, uv.yMax() - border.w / texH, uv.yMax()};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y])
                continue;
            AddRect(mesh, batch, Rect::MinMaxRect(xs[x], ys[y], xs[x + 1], ys[y + 1]),
                    Rect::MinMaxRect(us[x], vs[y], us[x + 1], vs[y + 1]), color);
        }
}

} // namespace

void Image::SetSprite(Sprite* sprite) {
    m_Sprite = sprite;
    // The hold is replaced together with the reference, so the previous sprite is no longer kept
    // alive by this image.
    m_SpriteHold = m_Sprite.lock();
}

void Image::SetSprite(const std::shared_ptr<Sprite>& sprite) {
    m_Sprite = sprite;
    m_SpriteHold = sprite;
}

void Image::SetFillAmount(float amount) noexcept {
    // NaN is caught first because it fails ordered comparisons and so cannot be relied on to clamp
    // into the range.
    m_FillAmount = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount);
}

Vector2 Image::nativeSize() const {
    const Sprite* s = sprite();
    if (!s || s->pixelsPerUnit() <= 0.0f)
        return Vector2();
    // A sprite 50 pixels wide at 50 pixels per unit is 100 canvas units wide.
    return s->rect().size() * (kReferencePixelsPerUnit / s->pixelsPerUnit());
}

void Image::SetNativeSize() {
    if (sprite())
        rectTransform().SetSizeDelta(nativeSize());
}

void Image::PopulateMesh(UIMesh& mesh) const {
    RectTransform& rt = rectTransform();
    Rect r = rt.rect();
    const Sprite* s = sprite();
    const Texture2D* texture = s ? s->texture() : nullptr;
    UIMeshBatch& batch = mesh.Batch(texture ? UITextureKind::Texture : UITextureKind::White, texture);
    const Rect uv = texture ? s->uvRect() : Rect(0.0f, 0.0f, 1.0f, 1.0f);
    const Color c = color();

    // Sliced images are left out because their borders already absorb the stretching. The height
    // checks protect the two divisions below.
    if (m_PreserveAspect && s && m_Type != ImageType::Sliced && s->rect().height > 0.0f && r.height > 0.0f) {
        const float spriteAspect = s->rect().width / s->rect().height;
        const float rectAspect = r.width / r.height;
        const Vector2 pivot = rt.pivot();
        if (spriteAspect > rectAspect) {
            const float height = r.width / spriteAspect;
            // The pivot decides where the unused room goes. A 2:1 sprite in a 100 by 100 rectangle
            // becomes 50 high, and a pivot of 0.5 moves it up by 25.
            r.y += (r.height - height) * pivot.y;
            r.height = height;
        } else {
            const float width = r.height * spriteAspect;
            r.x += (r.width - width) * pivot.x;
            r.width = width;
        }
    }

    switch (m_Type) {
    case ImageType::Simple:
        AddRect(mesh, batch, r, uv, c);
        break;
    case ImageType::Sliced:
        if (s && s->border() != Vector4())
            AddSliced(mesh, batch, r, uv, *s, c);
        else
            AddRect(mesh, batch, r, uv, c);
        break;
    case ImageType::Filled: {
        if (m_FillAmount <= 0.0f)
            break;
        if (m_FillMethod == FillMethod::Radial360) {
            AddRadial(mesh, batch, r, uv, c, m_FillAmount, m_FillOrigin, m_FillClockwise);
            break;
        }
        const int axis = m_FillMethod == FillMethod::Vertical ? 1 : 0;
        const bool fromMax = m_FillOrigin == 1;
        Rect part = r;
        Rect partUv = uv;
        if (axis == 0) {
            // Rectangle and UVs are cut by the same fraction, so the sprite is uncovered rather
            // than squeezed. At amount 0.25 and origin 1, a width of 200 leaves the rightmost 50
            // units, showing the rightmost quarter of the sprite.
            part.width = r.width * m_FillAmount;
            partUv.width = uv.width * m_FillAmount;
            if (fromMax) {
                part.x = r.xMax() - part.width;
                partUv.x = uv.xMax() - partUv.width;
            }
        } else {
            part.height = r.height * m_FillAmount;
            partUv.height = uv.height * m_FillAmount;
            if (fromMax) {
                part.y = r.yMax() - part.height;
                partUv.y = uv.yMax() - partUv.height;
            }
        }
        AddRect(mesh, batch, part, partUv, c);
        break;
    }
    }
}

void Image::Serialize(Fields& fields) {
    Graphic::Serialize(fields);
    fields("m_Sprite", m_Sprite);
    fields("m_Type", m_Type);
    fields("m_FillAmount", m_FillAmount);
    fields("m_FillMethod", m_FillMethod);
    fields("m_FillOrigin", m_FillOrigin);
    fields("m_FillClockwise", m_FillClockwise);
    fields("m_PreserveAspect", m_PreserveAspect);
    if (fields.IsReading()) {
        // Reading writes the fields directly, past the setters, so the clamp and the hold on the
        // sprite have to be applied afterwards.
        SetFillAmount(m_FillAmount);
        m_SpriteHold = m_Sprite.lock();
    }
}

} // namespace engine
