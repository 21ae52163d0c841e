/*
 * Ties a scene node to its components: the object shares ownership of the components but holds its
 * scene and transform as plain pointers. Component queries match by dynamic_cast, so a base class
 * or interface works as T, and they pass over destroyed components still in the list. The child
 * queries run on VisitHierarchy, which follows the transform tree. The templates at the end let a
 * component ask the same questions through its game object.
 */
#pragma once
// A game object: a named node of a scene with a transform and an ordered list of components.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Scene;
class Transform;

class GameObject final : public Object {
public:
    // Creates an active object with a transform in `scene` (the active scene by default).
    static GameObject* Create(std::string name = "GameObject", Scene* scene = nullptr);
    // The first active object with this name, or with this path of names from a root ("Base/SellZone").
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    // The transform must already be set; unlike in ChildCount(), null isn't checked.
    Transform& transform() const { return *m_Transform; }
    Scene& scene() const { return *m_Scene; }

    bool activeSelf() const noexcept { return m_ActiveSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    const std::string& tag() const noexcept { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const noexcept { return m_Tag == tag; }
    int layer() const noexcept { return m_Layer; }
    void SetLayer(int layer) noexcept { m_Layer = layer; }

    template <class T, class... Args> T* AddComponent(Args&&... args) {
        // T's constructor runs before Attach sets the owner, so constructor code can't rely on
        // having a game object.
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    // Adds an already constructed component (the content loader creates components by type name).
    Component* AddComponent(std::shared_ptr<Component> component);

    // Returns the first match in list order, whether or not the object is active or the component
    // enabled.
    template <class T> T* GetComponent() const {
        for (const auto& c : m_Components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed())
                return t;
        return nullptr;
    }
    // `out` is overwritten even on failure, when it becomes null.
    template <class T> bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : m_Components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed())
                found.push_back(t);
        return found;
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        // The visitor asks to go on while nothing is found, so the walk ends at the first match.
        // This object's own components are tried before those of its children.
        VisitHierarchy(includeInactive, [&](const GameObject& go) {
            found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitHierarchy(includeInactive, [&](const GameObject& go) {
            for (T* t : go.GetComponents<T>())
                found.push_back(t);
            return true;
        });
        return found;
    }
    template <class T> T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* go = this; go; go = go->ParentObject()) {
            // An inactive object is stepped over and doesn't end the climb: with this object
            // switched off under an active parent, the search can still return the parent's
            // component.
            if (!includeInactive && !go->activeInHierarchy())
                continue;
            if (T* t = go->GetComponent<T>())
                return t;
        }
        return nullptr;
    }

    // Components in order, the transform first.
    const std::vector<std::shared_ptr<Component>>& components() const noexcept { return m_Components; }
    GameObject* ParentObject() const;
    int ChildCount() const;
    GameObject& ChildAt(int index) const;

    // Depth-first, this object first; `visit` returns false to stop. Inactive subtrees are skipped unless asked.
    template <class F> bool VisitHierarchy(bool includeInactive, F&& visit) const;

    explicit GameObject(std::string name);
    ~GameObject() override;

private:
    friend class World;
    friend class Transform;
    void Attach(std::shared_ptr<Component> component);

    // Not an owner: the transform is also a component, kept alive by m_Components.
    Transform* m_Transform = nullptr;
    Scene* m_Scene = nullptr;
    std::size_t m_WorldIndex = 0; // slot in the world's object list
    std::vector<std::shared_ptr<Component>> m_Components;
    // Objects never given a tag match a search for this default.
    std::string m_Tag = "Untagged";
    int m_Layer = 0;
    bool m_ActiveSelf = true;
};

} // namespace engine

namespace engine {

template <class F> bool GameObject::VisitHierarchy(bool includeInactive, F&& visit) const {
    // A skipped subtree returns true, because false means the visitor asked to stop and would cut
    // off the remaining siblings too.
    if (!includeInactive && !activeInHierarchy())
        return true;
    if (!visit(*this))
        return false;
    // Read once, so `visit` must not add or remove children of an object being walked.
    const int count = ChildCount();
    for (int i = 0; i < count; ++i) {
        const GameObject& child = ChildAt(i);
        // `visit` is passed on as an lvalue, so one visitor and its captured state serve the whole
        // tree.
        if (!child.VisitHierarchy(includeInactive, visit))
            return false;
    }
    return true;
}

// These bodies need the complete GameObject type, so they follow its definition.
template <class T> T* Component::GetComponent() const {
    return gameObject().GetComponent<T>();
}
template <class T> bool Component::TryGetComponent(T*& out) const {
    return gameObject().TryGetComponent(out);
}
template <class T> std::vector<T*> Component::GetComponents() const {
    return gameObject().GetComponents<T>();
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject().GetComponentInChildren<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject().GetComponentsInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject().GetComponentInParent<T>(includeInactive);
}

} // namespace engine

#include "engine/core/Transform.h"
