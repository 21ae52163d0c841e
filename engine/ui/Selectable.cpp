/*
 * Holds the state of a pointer-driven control and derives its tint on request. The pointer
 * callbacks only flip the pressed flag; CurrentTint combines it with the transition and
 * IsInteractable each time it is called. The assigned graphic is given this control as its tint
 * source, so changing the target has to update that link on both graphics.
 */
#include "engine/ui/Selectable.h"

#include "engine/content/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

void ColorBlock::Serialize(Fields& fields) {
    fields("m_NormalColor", normalColor);
    fields("m_PressedColor", pressedColor);
    fields("m_DisabledColor", disabledColor);
}

bool Selectable::IsInteractable() const {
    return m_Interactable && isActiveAndEnabled() && CanvasGroup::EffectOn(gameObject()).interactable;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // The previous graphic must be detached, or it would keep this control as its tint source.
    if (Graphic* old = m_TargetGraphic.get(); old && old != graphic)
        old->SetTintSource(nullptr);
    m_TargetGraphic = graphic;
    if (graphic)
        graphic->SetTintSource(this);
}

Graphic* Selectable::targetGraphic() const {
    if (Graphic* graphic = m_TargetGraphic.get())
        return graphic;
    // The fallback is looked up on each call and not stored in m_TargetGraphic.
    return GetComponent<Graphic>();
}

Image* Selectable::image() const {
    return dynamic_cast<Image*>(targetGraphic());
}

Color Selectable::CurrentTint() const {
    if (m_Transition == SelectableTransition::None)
        return Color::white();
    // Tested before the pressed state, so a control switched off while held shows the disabled
    // colour.
    if (!IsInteractable())
        return m_Colors.disabledColor;
    return m_Pressed ? m_Colors.pressedColor : m_Colors.normalColor;
}

void Selectable::OnPointerDown() {
    m_Pressed = true;
}
void Selectable::OnPointerUp() {
    m_Pressed = false;
}

void Selectable::Awake() {
    if (Graphic* graphic = m_TargetGraphic.get())
        graphic->SetTintSource(this);
}

void Selectable::OnDisable() {
    // Without this, a control disabled in mid-press would still count as pressed when enabled
    // again.
    m_Pressed = false;
}

void Selectable::Serialize(Fields& fields) {
    fields("m_Interactable", m_Interactable);
    fields("m_TargetGraphic", m_TargetGraphic);
    fields("m_Transition", m_Transition);
    fields("m_Colors", m_Colors);
    // A target assigned after waking (a copy's fields are read before it wakes; a reload after) tints at once.
    if (fields.IsReading() && hasWoken())
        SetTargetGraphic(m_TargetGraphic.get());
}

} // namespace engine
