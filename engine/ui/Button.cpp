/*
 * Gates the click event behind IsInteractable, so a pointer click and a direct Press call obey the
 * same check.
 */
#include "engine/ui/Button.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"

ENGINE_REGISTER_COMPONENT(engine::Button)

namespace engine {

void Button::Press() {
    if (!IsInteractable())
        return;
    m_OnClick.Invoke();
}

void Button::Serialize(Fields& fields) {
    Selectable::Serialize(fields);
    fields("m_OnClick", m_OnClick);
}

} // namespace engine
