#pragma once
// The world position of a scene object, read and written through its transform.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace GameObjectExtensions {

inline engine::Vector3 GetPosition(const engine::GameObject& gameObject) {
    return gameObject.transform().position();
}
inline void SetPosition(engine::GameObject& gameObject, const engine::Vector3& position) {
    gameObject.transform().SetPosition(position);
}

} // namespace GameObjectExtensions
