/*
 * Turns trigger contacts into bites: a contact with a terrain chunk deforms the ground at the
 * tip's position and then notifies the listeners of HitCallback. Contacts with anything else are
 * ignored, and switching the collider off through EnableCollider is the way to pause biting.
 */
#include "Project/Quarrix/Mine/Drill/DrillTip.h"

#include "Project/Quarrix/Mine/Terrain/DeformPlane.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

ENGINE_REGISTER_COMPONENT(Project::Quarrix::DrillTip)

namespace Project::Quarrix {

void DrillTip::Awake() {
    m_Collider = GetComponent<engine::Collider>();
}

// Does nothing before Awake has cached the collider, or when the object has none.
void DrillTip::EnableCollider(bool enable) {
    if (engine::Collider* c = m_Collider.get())
        c->SetEnabled(enable);
}

void DrillTip::OnTriggerEnter(engine::Collider& other) {
    DeformPlane* plane = other.GetComponent<DeformPlane>();
    if (!plane)
        return;
    // The ground is changed before the callback, so listeners already find the bite made.
    plane->DeformWithNeighbours(transform().position(), m_Radius, m_Power);
    HitCallback.Invoke();
}

void DrillTip::Serialize(engine::Fields& f) {
    f("m_Radius", m_Radius);
    f("m_Power", m_Power);
}

} // namespace Project::Quarrix
