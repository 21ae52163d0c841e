#pragma once
// A component: behaviour attached to a game object. The engine calls the lifecycle hooks below from the frame loop;
// an exception escaping a hook is logged with the object's name and never stops the loop.
#include "engine/core/Cancellation.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class Collider;
class Fields;
namespace di {
class Injector;
}

class Component : public Object {
public:
    GameObject& gameObject() const;
    Transform& transform() const;

    // A component's name is its game object's name.
    const std::string& name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const noexcept { return m_Enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T> T* GetComponent() const;
    template <class T> bool TryGetComponent(T*& out) const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;

    // Cancelled when the component is destroyed; every call returns a token of the same source.
    CancellationToken destroyCancellationToken();

    // Declares the serialized fields for content loading and copying.
    virtual void Serialize(Fields& fields);
    // Resolves injected fields; the DI container calls it before the component wakes.
    virtual void Inject(di::Injector& injector);

    // Lifecycle hooks, called by the engine.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}

    bool hasWoken() const noexcept { return m_Awoken; }
    bool hasStarted() const noexcept { return m_Started; }

private:
    friend class GameObject;
    friend class World;

    GameObject* m_GameObject = nullptr;
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_Started = false;
    bool m_OnEnableCalled = false;
    CancellationTokenSource m_DestroySource{};
    std::size_t m_WorldIndex = static_cast<std::size_t>(-1);
};

} // namespace engine

// GameObject.h defines the template members above once GameObject is complete.
#include "engine/core/GameObject.h"
