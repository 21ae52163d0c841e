#pragma once
// Deep copies of game object hierarchies: objects, transforms, components and every serialized field, with
// references into the original remapped to the copy. Nothing wakes here: Instantiate and the loaders decide when.
// Internal to engine/content.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine::content {

class HierarchyCopier {
public:
    // Copies `original` into `scene` as a child of `parent` (or a root), keeping the original's local pose.
    // On a failure the partial copy is destroyed and the exception passes on.
    static GameObject* Copy(const GameObject& original, Transform* parent, Scene& scene);
};

} // namespace engine::content
