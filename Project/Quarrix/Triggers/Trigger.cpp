/*
 * Passes entering colliders whose tag matches m_Tag on to the base's firing rule, and stores that
 * tag after the base's own settings.
 */
#include "Project/Quarrix/Triggers/Trigger.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/physics/Collider.h"

ENGINE_REGISTER_COMPONENT(Project::Quarrix::Trigger)

namespace Project::Quarrix {

Trigger::Trigger() {
    m_HasLimit = true;
    m_MaxTriggers = 1;
}

void Trigger::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag(m_Tag))
        OnTrigger();
}

void Trigger::Serialize(engine::Fields& f) {
    TriggerBase::Serialize(f);
    f("m_Tag", m_Tag);
}

} // namespace Project::Quarrix
