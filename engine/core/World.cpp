/*
 * Holds the game objects, drives the component hooks and tears objects down. A component is awoken
 * and enabled by Wake, started once by RunStart and then reached by the update passes, with
 * m_Awoken, m_Started and m_OnEnableCalled recording how far it has come. Attaching, activating
 * and enabling lead to Wake, either at once or, inside a wake batch, when the outermost batch
 * ends. Destroy queues an object for FlushDestroys, while DestroyImmediate acts on the spot.
 * Destroyed components leave null slots that are closed up later, so indexes hold while a pass
 * runs.
 */
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

namespace {
// Emptied slots in the one world's object list (see DestroyGameObjectNow).
std::size_t g_ObjectHoles = 0;
} // namespace

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    // Templates are included so that the templates scene can list its own roots. The order is that
    // of World's list, and each call scans all objects.
    for (GameObject* go : World::Get().Objects(true))
        if (&go->scene() == this && go->transform().parent() == nullptr)
            roots.push_back(go);
    return roots;
}

WakeBatch::WakeBatch() {
    World::Get().BeginWakeBatch();
}
WakeBatch::~WakeBatch() {
    Release();
}
// A batch may be ended early; the flag keeps the destructor from ending it a second time and
// upsetting the depth count.
void WakeBatch::Release() {
    if (m_Released)
        return;
    m_Released = true;
    World::Get().EndWakeBatch();
}

World& World::Get() {
    static World world;
    return world;
}

World::World()
    : m_ActiveOwned(std::make_unique<Scene>("Untitled")),
      m_PersistentOwned(std::make_unique<Scene>("DontDestroyOnLoad")),
      m_TemplatesOwned(std::make_unique<Scene>("Templates", false)), m_Active(m_ActiveOwned.get()),
      m_Persistent(m_PersistentOwned.get()), m_Templates(m_TemplatesOwned.get()) {}

// Catches everything so that one failing hook can't stop the pass or the teardown that called it.
void World::SafeCall(Component& component, void (Component::*hook)(), const char* hookName) {
    try {
        (component.*hook)();
    } catch (const std::exception& e) {
        Log::Error(std::string(hookName) + " of " + component.TypeName() + " on '" + component.name() +
                       "' failed: " + e.what(),
                   &component);
    } catch (...) {
        Log::Error(std::string(hookName) + " of " + component.TypeName() + " on '" + component.name() +
                       "' failed with an unknown exception",
                   &component);
    }
}

GameObject* World::CreateGameObject(std::string name, Scene* scene) {
    auto go = std::make_shared<GameObject>(std::move(name));
    go->m_Scene = scene ? scene : m_Active;
    // The index is the slot the next line fills; DestroyGameObjectNow uses it to find the slot
    // without a search.
    go->m_WorldIndex = m_Objects.size();
    m_Objects.push_back(go);
    auto transform = std::make_shared<Transform>();
    go->m_Transform = transform.get();
    go->Attach(std::move(transform));
    if (m_WakeBatchDepth > 0)
        m_PendingWake.emplace_back(go.get());
    return go.get();
}

std::vector<GameObject*> World::Objects(bool includeTemplates) const {
    std::vector<GameObject*> out;
    out.reserve(m_Objects.size());
    for (const auto& go : m_Objects)
        if (go && !go->IsDestroyed() && (includeTemplates || go->m_Scene->isLive()))
            out.push_back(go.get());
    return out;
}

// "A/B/C" looks for a root A and hands "B/C" to Transform::Find. If that fails, the search goes on
// with the next root named A.
GameObject* World::FindByPath(std::string_view path, bool includeInactive) const {
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& go : m_Objects) {
        if (!go || go->IsDestroyed() || !go->m_Scene->isLive() || go->transform().parent() || go->name() != rootName)
            continue;
        GameObject* found = go.get();
        if (slash != std::string_view::npos) {
            Transform* t = go->transform().Find(path.substr(slash + 1));
            found = t ? &t->gameObject() : nullptr;
        }
        if (found && (includeInactive || found->activeInHierarchy()))
            return found;
    }
    return nullptr;
}

void World::OnAttached(Component& component) {
    if (dynamic_cast<Transform*>(&component))
        return;
    // The slot is assigned even on an inactive object, so the passes can reach the component once
    // it wakes. Transforms return above and get no slot.
    component.m_WorldIndex = m_Components.size();
    m_Components.push_back(&component);
    GameObject& go = component.gameObject();
    if (!go.activeInHierarchy())
        return;
    if (m_WakeBatchDepth > 0) {
        // Queues the object, not the component: EndWakeBatch wakes all of its components, and
        // repeats do nothing because Wake checks its flags.
        m_PendingWake.emplace_back(&go);
        return;
    }
    Wake(component);
}

// Awake runs once, even for a disabled component. Each flag is set before its hook, so a hook that
// leads back here doesn't run it twice. The second test reads the state afresh, because Awake may
// have disabled, deactivated or destroyed the component.
void World::Wake(Component& component) {
    if (component.IsDestroyed())
        return;
    if (!component.m_Awoken) {
        component.m_Awoken = true;
        SafeCall(component, &Component::Awake, "Awake");
    }
    if (component.m_Enabled && !component.m_OnEnableCalled && !component.IsDestroyed() &&
        component.gameObject().activeInHierarchy()) {
        component.m_OnEnableCalled = true;
        SafeCall(component, &Component::OnEnable, "OnEnable");
    }
}

void World::WakeHierarchy(GameObject& root) {
    // Collect first: hooks may create, move or destroy objects.
    std::vector<Ref<Component>> toWake;
    root.VisitHierarchy(false, [&](const GameObject& go) {
        for (const auto& c : go.components())
            if (!dynamic_cast<Transform*>(c.get()))
                toWake.emplace_back(c.get());
        return true;
    });
    for (auto& ref : toWake)
        if (Component* c = ref.get(); c && c->gameObject().activeInHierarchy())
            Wake(*c);
}

void World::OnActivated(GameObject& go) {
    if (m_WakeBatchDepth > 0) {
        m_PendingWake.emplace_back(&go);
        return;
    }
    WakeHierarchy(go);
}

// Components are picked by m_OnEnableCalled, so OnDisable pairs with an earlier OnEnable. The
// second test skips a component that an earlier hook has already disabled or whose object was
// activated again.
void World::OnDeactivated(GameObject& root) {
    std::vector<Ref<Component>> toDisable;
    root.VisitHierarchy(true, [&](const GameObject& go) {
        for (const auto& c : go.components())
            if (c->m_OnEnableCalled)
                toDisable.emplace_back(c.get());
        return true;
    });
    for (auto& ref : toDisable)
        if (Component* c = ref.get(); c && c->m_OnEnableCalled && !c->gameObject().activeInHierarchy()) {
            c->m_OnEnableCalled = false;
            SafeCall(*c, &Component::OnDisable, "OnDisable");
        }
}

void World::EnableComponent(Component& component, bool enabled) {
    // Stored before the early return: on an inactive object nothing else happens now, and Wake
    // reads m_Enabled once the object becomes active.
    component.m_Enabled = enabled;
    if (component.IsDestroyed() || !component.gameObject().activeInHierarchy())
        return;
    if (enabled) {
        if (m_WakeBatchDepth > 0)
            m_PendingWake.emplace_back(&component.gameObject());
        else
            Wake(component);
    } else if (component.m_OnEnableCalled) {
        component.m_OnEnableCalled = false;
        SafeCall(component, &Component::OnDisable, "OnDisable");
    }
}

void World::BeginWakeBatch() {
    ++m_WakeBatchDepth;
}

void World::EndWakeBatch() {
    if (--m_WakeBatchDepth > 0)
        return;
    // With the depth at 0, hooks run below wake new objects directly, and a batch they open fills
    // the emptied m_PendingWake rather than the list being walked.
    auto pending = std::move(m_PendingWake);
    m_PendingWake.clear();
    for (auto& ref : pending)
        if (GameObject* go = ref.get(); go && go->activeInHierarchy()) {
            // Only this object's own components here: its children were queued themselves when created, and
            // queueing order is creation order.
            std::vector<Ref<Component>> comps;
            for (const auto& c : go->components())
                if (!dynamic_cast<Transform*>(c.get()))
                    comps.emplace_back(c.get());
            for (auto& c : comps)
                if (Component* comp = c.get())
                    Wake(*comp);
            // Children that existed before the batch (re-activated subtrees) wake too.
            WakeHierarchy(*go);
        }
}

// The count is fixed at the start, so components attached by a hook wait for the next pass, and
// the list is indexed anew each time because attaching may reallocate it. Testing m_OnEnableCalled
// also covers the object's active state, as OnDeactivated clears it.
void World::RunFixedUpdate() {
    const std::size_t count = m_Components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = m_Components[i];
        if (c && c->m_Started && c->m_Enabled && c->m_OnEnableCalled)
            SafeCall(*c, &Component::FixedUpdate, "FixedUpdate");
    }
}

void World::RunStart() {
    const std::size_t count = m_Components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = m_Components[i];
        if (c && !c->m_Started && c->m_Awoken && c->m_Enabled && c->m_OnEnableCalled) {
            // Set first, so Start is attempted only once even if it throws.
            c->m_Started = true;
            SafeCall(*c, &Component::Start, "Start");
        }
    }
}

void World::RunUpdate() {
    const std::size_t count = m_Components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = m_Components[i];
        if (c && c->m_Started && c->m_Enabled && c->m_OnEnableCalled)
            SafeCall(*c, &Component::Update, "Update");
    }
}

void World::RunLateUpdate() {
    const std::size_t count = m_Components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = m_Components[i];
        if (c && c->m_Started && c->m_Enabled && c->m_OnEnableCalled)
            SafeCall(*c, &Component::LateUpdate, "LateUpdate");
    }
}

// Holds a weak reference, so waiting doesn't prolong the object's life. The delay counts scaled
// time: at time 10 a delay of 2 is due at 12, and a time scale of 0 keeps it waiting. Negative
// delays count as 0.
void World::Destroy(Object* object, float delay) {
    if (!object || object->IsDestroyed())
        return;
    m_PendingDestroys.push_back({object->weak_from_this(), Time::time() + std::max(0.0f, delay)});
}

void World::FlushDestroys() {
    const float now = Time::time();
    // Due objects are gathered first because their hooks may call Destroy and grow
    // m_PendingDestroys. An object queued twice is destroyed once, as DestroyImmediate ignores a
    // destroyed one.
    std::vector<std::weak_ptr<Object>> due;
    auto it = std::remove_if(m_PendingDestroys.begin(), m_PendingDestroys.end(), [&](const PendingDestroy& p) {
        if (p.object.expired())
            return true;
        if (p.dueTime <= now) {
            due.push_back(p.object);
            return true;
        }
        return false;
    });
    m_PendingDestroys.erase(it, m_PendingDestroys.end());
    for (auto& weak : due)
        if (auto object = weak.lock())
            DestroyImmediate(object.get());

    // Closes the holes in order and renumbers: [null, A, B] becomes [A, B], with A moving from
    // index 1 to 0. This must not happen while a Run or Broadcast pass walks the list, as
    // components would slide past its index.
    if (m_ComponentHoles) {
        std::size_t out = 0;
        for (Component* c : m_Components)
            if (c) {
                c->m_WorldIndex = out;
                m_Components[out++] = c;
            }
        m_Components.resize(out);
        m_ComponentHoles = false;
    }
}

void World::DestroyImmediate(Object* object) {
    if (!object || object->IsDestroyed())
        return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyGameObjectNow(*go);
    } else if (auto* transform = dynamic_cast<Transform*>(object)) {
        // An object doesn't go on without its transform, so both go.
        DestroyGameObjectNow(transform->gameObject());
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        DestroyComponentNow(*component);
    } else {
        object->DestroyNow();
    }
}

void World::DestroyComponentNow(Component& c) {
    // Keeps the component alive after it is erased from its object's list, which may hold the last
    // other reference.
    auto keep = c.shared_from_this();
    if (c.m_OnEnableCalled) {
        c.m_OnEnableCalled = false;
        SafeCall(c, &Component::OnDisable, "OnDisable");
    }
    // A component that never awoke gets no OnDestroy.
    if (c.m_Awoken) {
        c.m_DestroySource.Cancel();
        SafeCall(c, &Component::OnDestroy, "OnDestroy");
    }
    c.MarkDestroyed();
    // The index alone doesn't prove a slot, since transforms are never given one, so the pointer
    // is compared too.
    if (c.m_WorldIndex < m_Components.size() && m_Components[c.m_WorldIndex] == &c) {
        m_Components[c.m_WorldIndex] = nullptr;
        m_ComponentHoles = true;
    }
    if (c.m_GameObject) {
        auto& list = c.m_GameObject->m_Components;
        list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; }), list.end());
    }
    c.m_GameObject = nullptr;
}

// Works in phases over the whole subtree: listeners, then OnDisable, then OnDestroy, and only then
// unlinking and marking, so hooks still find the hierarchy in place. The shared pointers collected
// first keep the objects alive throughout.
void World::DestroyGameObjectNow(GameObject& root) {
    std::vector<std::shared_ptr<GameObject>> objects;
    root.VisitHierarchy(true, [&](const GameObject& go) {
        objects.push_back(std::static_pointer_cast<GameObject>(const_cast<GameObject&>(go).shared_from_this()));
        return true;
    });
    for (auto& go : objects) {
        // Copied for each object, since a listener may add or remove listeners.
        auto listeners = m_DestroyListeners;
        for (auto& [id, listener] : listeners)
            listener(*go);
    }
    for (auto& go : objects) {
        auto comps = go->m_Components;
        for (auto& c : comps)
            if (c->m_OnEnableCalled) {
                c->m_OnEnableCalled = false;
                SafeCall(*c, &Component::OnDisable, "OnDisable");
            }
    }
    for (auto& go : objects) {
        auto comps = go->m_Components;
        for (auto& c : comps)
            if (c->m_Awoken && !c->IsDestroyed()) {
                c->m_DestroySource.Cancel();
                SafeCall(*c, &Component::OnDestroy, "OnDestroy");
            }
    }
    if (Transform* parent = root.transform().parent())
        parent->RemoveChild(&root.transform());
    root.transform().m_Parent = nullptr;
    for (auto& go : objects) {
        for (auto& c : go->m_Components) {
            c->MarkDestroyed();
            if (c->m_WorldIndex < m_Components.size() && m_Components[c->m_WorldIndex] == c.get()) {
                m_Components[c->m_WorldIndex] = nullptr;
                m_ComponentHoles = true;
            }
        }
        go->MarkDestroyed();
    }
    // A component that outlives its object (a pending coroutine holds it) no longer reaches the object: asking
    // for it throws MissingReferenceError instead of touching freed memory.
    for (auto& go : objects)
        for (auto& c : go->m_Components)
            c->m_GameObject = nullptr;
    // Each destroyed object leaves a hole in its own slot; the list closes up, keeping creation order, once holes
    // are the greater part of it, so tearing down n roots one by one costs O(n) in all.
    for (auto& go : objects)
        if (go->m_WorldIndex < m_Objects.size() && m_Objects[go->m_WorldIndex] == go) {
            m_Objects[go->m_WorldIndex] = nullptr;
            ++g_ObjectHoles;
        }
    // With 5 slots, 2 holes stay, as 4 is not over 5, and a third closes the list up.
    if (g_ObjectHoles * 2 > m_Objects.size()) {
        std::size_t out = 0;
        for (auto& go : m_Objects)
            if (go) {
                go->m_WorldIndex = out;
                if (&m_Objects[out] != &go)
                    m_Objects[out] = std::move(go);
                ++out;
            }
        m_Objects.resize(out);
        g_ObjectHoles = 0;
    }
}

// A component stands for its object. The move changes only the m_Scene pointers through the
// subtree, which is enough for ResetActiveScene to pass the objects over.
void World::DontDestroyOnLoad(Object* object) {
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(object))
            go = &c->gameObject();
    if (!go || go->IsDestroyed())
        return;
    if (go->transform().parent()) {
        Log::Warning("DontDestroyOnLoad only works for root game objects", go);
        return;
    }
    Scene* target = m_Persistent;
    go->VisitHierarchy(true, [target](const GameObject& o) {
        const_cast<GameObject&>(o).m_Scene = target;
        return true;
    });
}

Scene& World::ResetActiveScene(std::string name) {
    // Collect the roots first: destroying one frees its children, which a plain snapshot would still list.
    std::vector<Ref<GameObject>> roots;
    for (GameObject* go : Objects())
        if (&go->scene() == m_Active && !go->transform().parent())
            roots.emplace_back(go);
    for (auto& root : roots)
        if (GameObject* go = root.get())
            DestroyImmediate(go);
    m_PendingDestroys.clear();
    auto fresh = std::make_unique<Scene>(std::move(name));
    Scene* old = m_Active;
    m_Active = fresh.get();
    // Objects still pointing at the old scene are gone; keep the old scene alive anyway for late readers.
    (void)old;
    // The swap leaves the old scene in fresh, and the next line retires it; Shutdown frees it.
    m_ActiveOwned.swap(fresh);
    m_RetiredScenes.push_back(std::move(fresh));
    Time::MarkLevelLoaded();
    return *m_Active;
}

void World::BroadcastPause(bool paused) {
    const std::size_t count = m_Components.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Component* c = m_Components[i]; c && c->m_Awoken && c->isActiveAndEnabled()) {
            try {
                c->OnApplicationPause(paused);
            } catch (const std::exception& e) {
                Log::Exception(e, c);
            }
        }
}

void World::BroadcastFocus(bool focused) {
    const std::size_t count = m_Components.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Component* c = m_Components[i]; c && c->m_Awoken && c->isActiveAndEnabled()) {
            try {
                c->OnApplicationFocus(focused);
            } catch (const std::exception& e) {
                Log::Exception(e, c);
            }
        }
}

// Skips the isActiveAndEnabled() test that pause and focus make, so disabled components that have
// awoken are told too.
void World::BroadcastQuit() {
    const std::size_t count = m_Components.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Component* c = m_Components[i]; c && c->m_Awoken && !c->IsDestroyed())
            SafeCall(*c, &Component::OnApplicationQuit, "OnApplicationQuit");
}

// OnDestroy hooks may create new objects, so the roots are gathered again for up to four passes, a
// limit that stops a hook which keeps creating. Once all are gone, the compaction in
// DestroyGameObjectNow empties the list and ends the loop early. Listeners run last, on an empty
// world, and stay registered.
void World::Shutdown() {
    for (int pass = 0; pass < 4 && !m_Objects.empty(); ++pass) {
        std::vector<Ref<GameObject>> roots;
        for (const auto& go : m_Objects)
            if (go && !go->IsDestroyed() && !go->transform().parent())
                roots.emplace_back(go.get());
        for (auto& root : roots)
            if (GameObject* go = root.get())
                DestroyImmediate(go);
    }
    m_Objects.clear();
    g_ObjectHoles = 0;
    m_Components.clear();
    m_ComponentHoles = false;
    m_PendingDestroys.clear();
    m_PendingWake.clear();
    m_WakeBatchDepth = 0;
    m_ActiveOwned = std::make_unique<Scene>("Untitled");
    m_Active = m_ActiveOwned.get();
    m_RetiredScenes.clear();
    auto listeners = m_ShutdownListeners;
    for (auto& listener : listeners)
        listener();
}

// Returns the number of listeners held after the add, so the first gets 1.
int World::AddShutdownListener(std::function<void()> listener) {
    m_ShutdownListeners.push_back(std::move(listener));
    return static_cast<int>(m_ShutdownListeners.size());
}

int World::AddDestroyListener(std::function<void(GameObject&)> listener) {
    // Ids come from a counter and not from the position, so removing one listener leaves the other
    // ids valid.
    const int id = m_NextListener++;
    m_DestroyListeners.emplace_back(id, std::move(listener));
    return id;
}
void World::RemoveDestroyListener(int id) {
    m_DestroyListeners.erase(std::remove_if(m_DestroyListeners.begin(), m_DestroyListeners.end(),
                                            [id](const auto& p) { return p.first == id; }),
                             m_DestroyListeners.end());
}

} // namespace engine
