/*
 * Switches an authored icon object on or off on request and listens to no events.
 */
#include "Project/Quarrix/UI/OnOffIndicator.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"

namespace Project::Quarrix {

void OnOffIndicator::Serialize(engine::Fields& f) {
    f("m_ToggleIcon", m_ToggleIcon);
}

void OnOffIndicator::Subscriptions(bool subscribe) {
    (void)subscribe;
}

void OnOffIndicator::Toggle(bool state) {
    // Without an assigned icon the call does nothing; the state is not stored for later.
    if (engine::GameObject* icon = m_ToggleIcon.get())
        icon->SetActive(state);
}

} // namespace Project::Quarrix

ENGINE_REGISTER_COMPONENT(Project::Quarrix::OnOffIndicator)
ENGINE_REGISTER_METHOD(Project::Quarrix::OnOffIndicator, Toggle)
