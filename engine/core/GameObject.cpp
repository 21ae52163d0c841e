/*
 * Implements lookup, activation and component attachment, leaving object storage and activation
 * callbacks to World. The name and tag searches scan the world's list and accept an object only
 * when activeInHierarchy() holds, the same test SetActive makes before and after a change.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

GameObject::GameObject(std::string name) { SetName(std::move(name)); }
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Scene* scene) {
    return World::Get().CreateGameObject(std::move(name), scene);
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    auto& world = World::Get();
    if (nameOrPath.find('/') != std::string_view::npos)
        return world.FindByPath(nameOrPath);
    for (GameObject* go : world.Objects())
        if (go->name() == nameOrPath && go->activeInHierarchy())
            return go;
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (GameObject* go : World::Get().Objects())
        if (go->CompareTag(tag) && go->activeInHierarchy())
            return go;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    for (GameObject* go : World::Get().Objects())
        if (go->CompareTag(tag) && go->activeInHierarchy())
            found.push_back(go);
    return found;
}

// Walks from this object's own transform up to the root, so one switched-off ancestor makes the
// whole branch inactive. Objects in a scene that isn't live never count as active.
bool GameObject::activeInHierarchy() const {
    if (IsDestroyed() || !m_Scene || !m_Scene->isLive())
        return false;
    for (const Transform* t = m_Transform; t; t = t->parent())
        if (!t->gameObject().m_ActiveSelf)
            return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (m_ActiveSelf == active || IsDestroyed())
        return;
    // The effective state is read on both sides of the write because World hears only of real
    // transitions: switching on a child under an inactive parent stores the flag but reads false
    // both times, so nothing is called.
    const bool was = activeInHierarchy();
    m_ActiveSelf = active;
    const bool now = activeInHierarchy();
    if (!was && now)
        World::Get().OnActivated(*this);
    else if (was && !now)
        World::Get().OnDeactivated(*this);
}

GameObject* GameObject::ParentObject() const {
    Transform* p = m_Transform ? m_Transform->parent() : nullptr;
    return p ? &p->gameObject() : nullptr;
}

int GameObject::ChildCount() const { return m_Transform ? m_Transform->childCount() : 0; }
GameObject& GameObject::ChildAt(int index) const { return m_Transform->GetChild(index)->gameObject(); }

Component* GameObject::AddComponent(std::shared_ptr<Component> component) {
    Component* raw = component.get();
    Attach(std::move(component));
    return raw;
}

void GameObject::Attach(std::shared_ptr<Component> component) {
    // The owner is set before World sees the component, and the list takes a copy of the pointer
    // so that `component` stays valid throughout OnAttached.
    component->m_GameObject = this;
    m_Components.push_back(component);
    World::Get().OnAttached(*component);
}

} // namespace engine
