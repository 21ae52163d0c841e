#pragma once
// Pools of game objects keyed by the template they were copied from. Get hands out a released copy (or a new
// one), placed like a fresh copy and active; Release deactivates a copy and keeps it for the next Get. Copies
// destroyed elsewhere simply leave their pool; every pool is dropped at the world's shutdown.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstddef>
#include <optional>
#include <type_traits>

namespace engine {

class ObjectPool {
public:
    // Makes `count` copies of `original` and keeps them released (inactive) in its pool.
    static void Populate(const GameObject& original, int count);

    // A copy of `original` under `parent` at the template's local position, rotation and scale, active.
    static GameObject* Get(const GameObject& original, Transform* parent = nullptr);
    // A copy at a world position and rotation (under `parent` when given), with the template's local scale.
    static GameObject* Get(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                           Transform* parent = nullptr);

    // The same for a component of a template: the matching component of the copy.
    template <class T>
    requires std::is_base_of_v<Component, T>
    static T* Get(const T& original, Transform* parent = nullptr) {
        return Match(original, Get(original.gameObject(), parent));
    }
    template <class T>
    requires std::is_base_of_v<Component, T>
    static T* Get(const T& original, const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr) {
        return Match(original, Get(original.gameObject(), position, rotation, parent));
    }

    // Deactivates a copy and keeps it for reuse. Releasing a copy already in its pool does nothing; an object no
    // pool made is left alone with a warning.
    static void Release(GameObject* object);
    static void Release(Component* component) { Release(component ? &component->gameObject() : nullptr); }

    // Released copies waiting in the pool of `original`.
    static std::size_t CountInactive(const GameObject& original);
    // Copies of `original` a pool owns, in use or released.
    static std::size_t CountAll(const GameObject& original);
    // Whether `object` is a copy a pool owns.
    static bool Owns(const GameObject& object);

    // Forgets every pool (the copies stay as plain objects). The world's shutdown does this.
    static void Clear();

private:
    static GameObject* Take(const GameObject& original, Transform* parent, const std::optional<Vector3>& position,
                            const std::optional<Quaternion>& rotation);
    // The copy's component at the template component's index (copies keep the component order).
    template <class T> static T* Match(const T& original, GameObject* copy) {
        if (!copy)
            return nullptr;
        const auto& source = original.gameObject().components();
        for (std::size_t i = 0; i < source.size() && i < copy->components().size(); ++i)
            if (source[i].get() == &original)
                if (T* match = dynamic_cast<T*>(copy->components()[i].get()))
                    return match;
        return copy->GetComponent<T>();
    }
};

} // namespace engine
