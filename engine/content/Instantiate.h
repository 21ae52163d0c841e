#pragma once
// Copies of objects: a template from content/ or any live game object with its hierarchy, components and
// serialized fields. References that point inside the original point into the copy; others are kept.
// The copy wakes before Instantiate returns, unless a WakeBatch is open (the DI factory injects it first).
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <functional>
#include <optional>

namespace engine {

struct InstantiateOptions {
    Transform* parent = nullptr;
    std::optional<Vector3> position;    // world position; default: the original's local pose under `parent`
    std::optional<Quaternion> rotation; // world rotation
    bool worldPositionStays = false;
    // Runs on the copy after it is built and before it wakes (the DI container injects it here).
    std::function<void(GameObject&)> beforeWake;

    InstantiateOptions() {}
};

GameObject* Instantiate(const GameObject& original, const InstantiateOptions& options);
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

// Copies the component's game object and returns the matching component of the copy.
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T& original, const InstantiateOptions& options) {
    const GameObject& source = original.gameObject();
    // The copy's k-th T is the original's k-th T (counting only T, so a component the copy went without does not
    // shift the others).
    const auto same = source.GetComponents<T>();
    std::size_t index = 0;
    while (index < same.size() && same[index] != &original)
        ++index;
    GameObject* copy = Instantiate(source, options);
    if (!copy)
        return nullptr;
    const auto copies = copy->GetComponents<T>();
    return index < copies.size() ? copies[index] : nullptr;
}
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T& original, Transform* parent = nullptr,
                                                        bool worldPositionStays = false) {
    InstantiateOptions options;
    options.parent = parent;
    options.worldPositionStays = worldPositionStays;
    return Instantiate(original, options);
}
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T& original, const Vector3& position,
                                                        const Quaternion& rotation, Transform* parent = nullptr) {
    InstantiateOptions options;
    options.parent = parent;
    options.position = position;
    options.rotation = rotation;
    return Instantiate(original, options);
}

} // namespace engine
