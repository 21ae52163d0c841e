/*
 * Links a graphic to its rectangle, its root canvas and the control that tints it. An explicitly
 * set tint source takes precedence over a Selectable on the same object.
 */
#include "engine/ui/Graphic.h"

#include "engine/content/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

RectTransform& Graphic::rectTransform() const {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect)
        rect = gameObject().AddComponent<RectTransform>();
    return *rect;
}

Canvas* Graphic::canvas() const {
    Canvas* nearest = GetComponentInParent<Canvas>(true);
    return nearest ? nearest->rootCanvas() : nullptr;
}

Color Graphic::canvasTint() const {
    // A control elsewhere that targets this graphic, or the control on its own object.
    const Selectable* source = m_TintSource.get();
    if (!source)
        source = GetComponent<Selectable>();
    // The control must still name this graphic as its target, so a source since pointed elsewhere
    // gives white. A disabled explicit source also gives white, with no second look at the own
    // object.
    if (!source || !source->enabled() || source->targetGraphic() != this)
        return Color::white();
    return source->CurrentTint();
}

void Graphic::SetTintSource(Selectable* source) {
    m_TintSource = source;
}

void Graphic::Awake() {
    rectTransform();
}

void Graphic::Serialize(Fields& fields) {
    fields("m_Color", m_Color);
    fields("m_RaycastTarget", m_RaycastTarget);
}

} // namespace engine
