/*
 * Tracks pooled copies in three tables of one shared State: the pool of each template, the
 * template of each copy, and the copies now waiting. Both Get overloads go through Take, which
 * reuses the newest waiting copy or instantiates one, and Release puts a copy back. A waiting copy
 * stands in its pool's list and in the released set, and the two must change together. Drop keeps
 * the tables in step as objects are destroyed.
 */
#include "engine/pool/ObjectPool.h"

#include "engine/content/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {
namespace {

struct Pool {
    std::vector<Ref<GameObject>> released; // reused last-in first-out
};

// Keyed by address: the destroy listener removes an object's entries before its memory can be reused.
struct State {
    std::unordered_map<const GameObject*, Pool> pools;              // template -> its pool
    std::unordered_map<const GameObject*, const GameObject*> owner; // copy -> template
    std::unordered_set<const GameObject*> released;                 // copies waiting in a pool
};
State& S() {
    static State state;
    return state;
}

// The object may be a copy, a template or both, so both halves run.
void Drop(const GameObject& go) {
    State& s = S();
    if (auto it = s.owner.find(&go); it != s.owner.end()) {
        if (auto pool = s.pools.find(it->second); pool != s.pools.end()) {
            auto& list = pool->second.released;
            list.erase(std::remove_if(list.begin(), list.end(), [&](const Ref<GameObject>& r) { return r == &go; }),
                       list.end());
        }
        s.released.erase(&go);
        // Erased last, because the pool lookup above reads the template from this entry.
        s.owner.erase(it);
    }
    // Populate and Take create the template's pool along with the owner entry, so when nothing is
    // erased here there are no copies to look for.
    if (s.pools.erase(&go) > 0) {
        // The template itself is gone: its copies become plain objects.
        for (auto it = s.owner.begin(); it != s.owner.end();)
            if (it->second == &go) {
                s.released.erase(it->first);
                // erase returns the next valid iterator; the erased one must not be advanced.
                it = s.owner.erase(it);
            } else {
                ++it;
            }
    }
}

// The constants exist for their initialisers, which register both listeners during static
// initialisation.
[[maybe_unused]] const int kDestroyListener = World::Get().AddDestroyListener(&Drop);
[[maybe_unused]] const int kShutdownListener = World::Get().AddShutdownListener(&ObjectPool::Clear);

} // namespace

void ObjectPool::Populate(const GameObject& original, int count) {
    if (original.IsDestroyed())
        ThrowMissingReference("GameObject");
    // A count of zero or less makes nothing.
    for (int i = 0; i < count; ++i) {
        GameObject* copy = Instantiate(original);
        State& s = S();
        s.owner[copy] = &original;
        s.released.insert(copy);
        s.pools[&original].released.emplace_back(copy);
        // Deactivated after the bookkeeping, so a Release from OnDisable finds the copy already
        // waiting and does nothing.
        copy->SetActive(false);
    }
}

GameObject* ObjectPool::Get(const GameObject& original, Transform* parent) {
    return Take(original, parent, std::nullopt, std::nullopt);
}

GameObject* ObjectPool::Get(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                            Transform* parent) {
    return Take(original, parent, position, rotation);
}

GameObject* ObjectPool::Take(const GameObject& original, Transform* parent, const std::optional<Vector3>& position,
                             const std::optional<Quaternion>& rotation) {
    if (original.IsDestroyed())
        ThrowMissingReference("GameObject");
    State& s = S();
    // The first request for a template creates its empty pool here.
    auto& released = s.pools[&original].released;
    while (!released.empty()) {
        GameObject* go = released.back().get();
        released.pop_back();
        // A reference whose object is gone reads as null; it is dropped and the next one tried.
        if (!go)
            continue;
        // Taken off the waiting set before SetActive, so a Release during activation puts the copy
        // back instead of being ignored as a duplicate.
        s.released.erase(go);
        // Placed as a fresh copy would be, so a reused object cannot be told from a new one.
        const Transform& source = original.transform();
        Transform& t = go->transform();
        t.SetParent(parent, false);
        // The template's local values go in first and the world values replace them, so whichever
        // of the two is not given keeps the template's. The parent is already set, since world
        // placement depends on it.
        if (position || rotation) {
            t.SetLocalRotation(source.localRotation());
            t.SetLocalPosition(source.localPosition());
            if (position)
                t.SetPosition(*position);
            if (rotation)
                t.SetRotation(*rotation);
        } else {
            t.SetLocalPosition(source.localPosition());
            t.SetLocalRotation(source.localRotation());
        }
        t.SetLocalScale(source.localScale());
        go->SetActive(true);
        return go;
    }
    InstantiateOptions options;
    options.parent = parent;
    options.position = position;
    options.rotation = rotation;
    GameObject* copy = Instantiate(original, options);
    S().owner[copy] = &original;
    // A new copy may come out inactive, but both paths must return an active object.
    if (!copy->activeSelf())
        copy->SetActive(true);
    return copy;
}

void ObjectPool::Release(GameObject* object) {
    if (!object || object->IsDestroyed()) {
        Log::Warning("ObjectPool: Release of a missing object");
        return;
    }
    State& s = S();
    const auto it = s.owner.find(object);
    // This also catches copies whose template was destroyed or whose pools were cleared, as their
    // owner entries are gone.
    if (it == s.owner.end()) {
        Log::Warning("ObjectPool: '" + object->name() + "' was not made by a pool; it is left as it is", object);
        return;
    }
    // The insert fails for a copy already waiting. Listing it twice would let two Get calls hand
    // out the same object.
    if (!s.released.insert(object).second)
        return;
    s.pools[it->second].released.emplace_back(object);
    // Last: OnDisable may release the object again, which now does nothing.
    object->SetActive(false);
}

std::size_t ObjectPool::CountInactive(const GameObject& original) {
    const auto it = S().pools.find(&original);
    if (it == S().pools.end())
        return 0;
    // Counts live references only, matching what Take would hand out.
    return static_cast<std::size_t>(std::count_if(it->second.released.begin(), it->second.released.end(),
                                                  [](const Ref<GameObject>& r) { return r.get() != nullptr; }));
}

std::size_t ObjectPool::CountAll(const GameObject& original) {
    // Scans the copies of all templates, so the cost grows with their total number.
    return static_cast<std::size_t>(std::count_if(S().owner.begin(), S().owner.end(),
                                                  [&](const auto& entry) { return entry.second == &original; }));
}

bool ObjectPool::Owns(const GameObject& object) {
    return S().owner.count(&object) > 0;
}

void ObjectPool::Clear() {
    // Only the tables are emptied and no object is destroyed. A copy released after this gets the
    // warning for objects no pool made.
    State& s = S();
    s.pools.clear();
    s.owner.clear();
    s.released.clear();
}

} // namespace engine
