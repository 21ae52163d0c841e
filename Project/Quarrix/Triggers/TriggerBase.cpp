/*
 * Counts matching entries against the authored limit, switches the object's collider off when no
 * more may fire, and raises the event. Subclasses feed OnTrigger from their entry callback;
 * ResetTrigger makes a spent trigger usable again.
 */
#include "Project/Quarrix/Triggers/TriggerBase.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"

#include <utility>

namespace Project::Quarrix {

void TriggerBase::OnTrigger() {
    if (m_MultiTriggerMode && m_HasLimit) {
        // Entries 1..N raise the event; the collider goes off with the N-th. A limit of 0 or less allows none.
        ++m_TriggerCount;
        if (m_MaxTriggers <= 0 || m_TriggerCount > m_MaxTriggers) {
            SetColliderEnabled(false);
            return;
        }
        // With a limit of 3, this block leaves the collider on for entries 1 and 2; entry 3
        // switches it off and still reaches the event.
        if (m_TriggerCount == m_MaxTriggers)
            SetColliderEnabled(false);
    }
    if (m_DisableAfterTriggered)
        SetColliderEnabled(false);
    // Invoked last, so a listener that calls ResetTrigger finds the count and collider already
    // settled and its reset stands.
    m_Callbacks.Invoke();
}

void TriggerBase::AddTriggerListener(engine::Delegate<void()> action) {
    m_Callbacks.AddListener(std::move(action));
}

void TriggerBase::ResetTrigger() {
    m_IsTriggered = false;
    m_TriggerCount = 0;
    SetColliderEnabled(true);
}

void TriggerBase::SetColliderEnabled(bool enabled) {
    if (engine::Collider* collider = GetComponent<engine::Collider>())
        collider->SetEnabled(enabled);
}

void TriggerBase::Serialize(engine::Fields& f) {
    f("m_Callbacks", m_Callbacks);
    f("m_MultiTriggerMode", m_MultiTriggerMode);
    f("m_DisableAfterTriggered", m_DisableAfterTriggered);
    f("m_HasLimit", m_HasLimit);
    f("m_MaxTriggers", m_MaxTriggers);
    f("m_IsTriggered", m_IsTriggered);
}

} // namespace Project::Quarrix
