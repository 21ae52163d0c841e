/*
 * Builds a copy with HierarchyCopier, places it, runs the caller's hook and only then lets it
 * wake. The overload taking InstantiateOptions does the work; the other two just pack their
 * arguments into options.
 */
#include "engine/content/Instantiate.h"

#include "engine/content/HierarchyCopier.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject* Instantiate(const GameObject& original, const InstantiateOptions& options) {
    if (original.IsDestroyed())
        ThrowMissingReference("GameObject");
    Scene& scene = options.parent ? options.parent->gameObject().scene() : World::Get().activeScene();
    // Queue every wake-up of the copy, so beforeWake (injection) sees the whole copy before any Awake runs.
    WakeBatch batch;
    GameObject* copy = content::HierarchyCopier::Copy(original, options.parent, scene);
    Transform& transform = copy->transform();
    // The copier kept the local pose, which under a new parent gives another world pose. Position
    // and rotation are taken back from the original; the local scale stays as copied.
    if (options.parent && options.worldPositionStays) {
        transform.SetPosition(original.transform().position());
        transform.SetRotation(original.transform().rotation());
    }
    // Applied after the step above, so an explicit position or rotation wins over
    // worldPositionStays.
    if (options.position)
        transform.SetPosition(*options.position);
    if (options.rotation)
        transform.SetRotation(*options.rotation);
    if (options.beforeWake) {
        try {
            options.beforeWake(*copy);
        } catch (...) {
            // A copy whose set-up failed must not wake half-made.
            Object::DestroyImmediate(copy);
            throw;
        }
    }
    // Must follow the hook, since releasing the batch ends the delay that keeps Awake from
    // running.
    batch.Release();
    return copy;
}

GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    InstantiateOptions options;
    options.parent = parent;
    options.worldPositionStays = worldPositionStays;
    return Instantiate(original, options);
}

GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    InstantiateOptions options;
    options.parent = parent;
    options.position = position;
    options.rotation = rotation;
    return Instantiate(original, options);
}

} // namespace engine
