#pragma once
// A UI image: a sprite (or a flat rectangle without one) tinted by its colour, drawn whole, nine-sliced by the
// sprite's borders, or partly filled (horizontally, vertically or radially) for bars and timers.
#include "engine/content/Fields.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

#include <cstddef>
#include <memory>

namespace engine {

enum class ImageType { Simple = 0, Sliced = 1, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };

class Image : public Graphic, public ILayoutElement {
public:
    Sprite* sprite() const { return m_Sprite.get(); }
    void SetSprite(Sprite* sprite);
    void SetSprite(const std::shared_ptr<Sprite>& sprite);
    void SetSprite(std::nullptr_t) { SetSprite(static_cast<Sprite*>(nullptr)); }
    ImageType type() const noexcept { return m_Type; }
    void SetType(ImageType type) noexcept { m_Type = type; }
    // 0..1, clamped.
    float fillAmount() const noexcept { return m_FillAmount; }
    void SetFillAmount(float amount) noexcept;
    FillMethod fillMethod() const noexcept { return m_FillMethod; }
    void SetFillMethod(FillMethod method) noexcept { m_FillMethod = method; }
    // Where the fill starts: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial360 0 bottom, 1 right,
    // 2 top, 3 left.
    int fillOrigin() const noexcept { return m_FillOrigin; }
    void SetFillOrigin(int origin) noexcept { m_FillOrigin = origin; }
    // Radial fills only.
    bool fillClockwise() const noexcept { return m_FillClockwise; }
    void SetFillClockwise(bool clockwise) noexcept { m_FillClockwise = clockwise; }
    // Fits the sprite inside the rectangle with its own proportions instead of stretching it.
    bool preserveAspect() const noexcept { return m_PreserveAspect; }
    void SetPreserveAspect(bool value) noexcept { m_PreserveAspect = value; }

    // The sprite's size in canvas units (its pixels at 100 pixels per unit); zero without a sprite.
    Vector2 nativeSize() const;
    void SetNativeSize();

    float preferredWidth() const override { return nativeSize().x; }
    float preferredHeight() const override { return nativeSize().y; }

    void PopulateMesh(UIMesh& mesh) const override;
    void Serialize(Fields& fields) override;

private:
    Ref<Sprite> m_Sprite;
    // Sprites made in code (not owned by the asset database) stay alive while shown.
    std::shared_ptr<Sprite> m_SpriteHold;
    ImageType m_Type = ImageType::Simple;
    float m_FillAmount = 1.0f;
    FillMethod m_FillMethod = FillMethod::Horizontal;
    int m_FillOrigin = 0;
    bool m_FillClockwise = true;
    bool m_PreserveAspect = false;
};

} // namespace engine

template <> struct engine::EnumNames<engine::ImageType> {
    static constexpr std::array<engine::EnumEntry, 3> entries{{{0, "Simple"}, {1, "Sliced"}, {3, "Filled"}}};
};
template <> struct engine::EnumNames<engine::FillMethod> {
    static constexpr std::array<engine::EnumEntry, 3> entries{{{0, "Horizontal"}, {1, "Vertical"}, {4, "Radial360"}}};
};
