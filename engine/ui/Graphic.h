#pragma once
// The base of everything a canvas draws (images, texts): a colour, whether the pointer can hit it, and the
// geometry it produces in its rectangle's own space.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {

class Canvas;
class RectTransform;
class Selectable;
class UIMesh;

class Graphic : public Component {
public:
    Color color() const noexcept { return m_Color; }
    virtual void SetColor(const Color& color) { m_Color = color; }
    // Whether the pointer stops at this graphic (and reaches the controls it belongs to).
    bool raycastTarget() const noexcept { return m_RaycastTarget; }
    void SetRaycastTarget(bool value) noexcept { m_RaycastTarget = value; }

    // Added when missing.
    RectTransform& rectTransform() const;
    // The root canvas drawing this graphic, or nullptr.
    Canvas* canvas() const;

    // Appends this frame's geometry in the rectangle's space (origin at the pivot), coloured with color().
    virtual void PopulateMesh(UIMesh& mesh) const = 0;

    // The control whose state tints this graphic (a button's pressed or disabled colour); white when none.
    Color canvasTint() const;
    void SetTintSource(Selectable* source);

    void Awake() override;
    void Serialize(Fields& fields) override;

private:
    Color m_Color = Color::white();
    bool m_RaycastTarget = true;
    Ref<Selectable> m_TintSource;
};

} // namespace engine
