/*
 * Most calls are forwarded to the owning game object or the World. An unattached component throws
 * from gameObject() and what builds on it, while name and SetName tolerate it.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject& Component::gameObject() const {
    if (!m_GameObject)
        ThrowMissingReference("GameObject");
    return *m_GameObject;
}
Transform& Component::transform() const { return gameObject().transform(); }

const std::string& Component::name() const {
    static const std::string kNone;
    return m_GameObject ? m_GameObject->name() : kNone;
}
void Component::SetName(std::string name) {
    if (m_GameObject)
        m_GameObject->SetName(std::move(name));
}
const std::string& Component::tag() const { return gameObject().tag(); }
bool Component::CompareTag(std::string_view tag) const { return gameObject().CompareTag(tag); }

void Component::SetEnabled(bool enabled) {
    if (m_Enabled == enabled)
        return;
    // m_Enabled is not written here; the World receives the wanted value.
    World::Get().EnableComponent(*this, enabled);
}
bool Component::isActiveAndEnabled() const {
    // The pointer and destroyed checks must come before the game object is asked.
    return m_Enabled && m_GameObject && !IsDestroyed() && m_GameObject->activeInHierarchy();
}

CancellationToken Component::destroyCancellationToken() { return m_DestroySource.Token(); }

void Component::Serialize(Fields&) {}
void Component::Inject(di::Injector&) {}

} // namespace engine
