#pragma once
// Scenes and the world that holds them. Every live object belongs to one scene: the active scene, the scene kept
// across scene loads, or the template store (objects there never wake or update; they are copied by Instantiate).
#include "engine/core/GameObject.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene {
public:
    explicit Scene(std::string name, bool live = true) : m_Name(std::move(name)), m_Live(live) {}
    const std::string& name() const noexcept { return m_Name; }
    // Whether objects of this scene wake, update and are found by searches.
    bool isLive() const noexcept { return m_Live; }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    std::string m_Name;
    bool m_Live;
};

// While alive, components that would wake are queued instead, so a loader or factory can fill and inject a
// whole hierarchy first; they wake, in creation order, when the batch ends.
class WakeBatch {
public:
    WakeBatch();
    ~WakeBatch();
    WakeBatch(const WakeBatch&) = delete;
    WakeBatch& operator=(const WakeBatch&) = delete;
    // Wakes what was queued now (the destructor then does nothing).
    void Release();

private:
    bool m_Released = false;
};

class World {
public:
    static World& Get();

    Scene& activeScene() { return *m_Active; }
    Scene& persistentScene() { return *m_Persistent; }
    Scene& templateScene() { return *m_Templates; }
    // Destroys every object of the active scene (and its pending work) and starts an empty one named `name`.
    Scene& ResetActiveScene(std::string name);

    GameObject* CreateGameObject(std::string name, Scene* scene);
    // Game objects of live scenes (or of every scene) in creation order.
    std::vector<GameObject*> Objects(bool includeTemplates = false) const;
    GameObject* FindByPath(std::string_view nameOrPath, bool includeInactive = false) const;

    template <class T> T* FindObjectOfType(bool includeInactive = false) const {
        for (GameObject* go : Objects())
            if (includeInactive || go->activeInHierarchy())
                if (T* t = go->GetComponent<T>(); t && (includeInactive || IsEnabledComponent(t)))
                    return t;
        return nullptr;
    }
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (GameObject* go : Objects())
            if (includeInactive || go->activeInHierarchy())
                for (T* t : go->GetComponents<T>())
                    if (includeInactive || IsEnabledComponent(t))
                        found.push_back(t);
        return found;
    }

    // Frame passes.
    void RunFixedUpdate();
    void RunStart();
    void RunUpdate();
    void RunLateUpdate();
    void FlushDestroys();

    void Destroy(Object* object, float delay);
    void DestroyImmediate(Object* object);
    void DontDestroyOnLoad(Object* object);

    void BroadcastPause(bool paused);
    void BroadcastFocus(bool focused);
    void BroadcastQuit();
    // Destroys every object of every scene (running their destroy hooks), resets the world, then runs the shutdown
    // listeners: modules with global state (tasks, tweens, physics, content) drop it there.
    void Shutdown();
    int AddShutdownListener(std::function<void()> listener);

    // Called for each object the engine is about to destroy, before its hooks run (modules drop their state).
    int AddDestroyListener(std::function<void(GameObject&)> listener);
    void RemoveDestroyListener(int id);

    // Runs `hook` on `component` with the engine's error policy: an exception is logged and swallowed.
    static void SafeCall(Component& component, void (Component::*hook)(), const char* hookName);

    // Internal to the core.
    void OnAttached(Component& component);
    void OnActivated(GameObject& go);
    void OnDeactivated(GameObject& go);
    void EnableComponent(Component& component, bool enabled);
    void BeginWakeBatch();
    void EndWakeBatch();

private:
    World();
    template <class T> static bool IsEnabledComponent(T* t) {
        if constexpr (std::is_base_of_v<Component, T>)
            return t->enabled();
        else
            return true;
    }
    void WakeHierarchy(GameObject& go);
    void Wake(Component& component);
    void DestroyGameObjectNow(GameObject& go);
    void DestroyComponentNow(Component& component);

    std::unique_ptr<Scene> m_ActiveOwned, m_PersistentOwned, m_TemplatesOwned;
    std::vector<std::unique_ptr<Scene>> m_RetiredScenes;
    Scene* m_Active;
    Scene* m_Persistent;
    Scene* m_Templates;
    std::vector<std::shared_ptr<GameObject>> m_Objects;
    std::vector<Component*> m_Components;
    bool m_ComponentHoles = false;
    int m_WakeBatchDepth = 0;
    std::vector<Ref<GameObject>> m_PendingWake;
    struct PendingDestroy {
        std::weak_ptr<Object> object;
        float dueTime;
    };
    std::vector<PendingDestroy> m_PendingDestroys;
    std::vector<std::pair<int, std::function<void(GameObject&)>>> m_DestroyListeners;
    std::vector<std::function<void()>> m_ShutdownListeners;
    int m_NextListener = 1;
};

template <class T> T* FindObjectOfType(bool includeInactive = false) {
    return World::Get().FindObjectOfType<T>(includeInactive);
}
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return World::Get().FindObjectsOfType<T>(includeInactive);
}

} // namespace engine
