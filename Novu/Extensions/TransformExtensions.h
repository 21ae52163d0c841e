#pragma once
// Transform helpers: reset under a parent, clear children, set or offset the world position by component.
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

#include <limits>

namespace engine {
class Mesh;
}

namespace Novu::Extensions::TransformExtensions {

inline constexpr float kKeep = std::numeric_limits<float>::quiet_NaN();

// Re-parents (none: to the scene root), then local position = `localPos`, identity rotation, unit scale.
void Identity(engine::Transform& transform, engine::Transform* parent = nullptr,
              const engine::Vector3& localPos = engine::Vector3::zero());
// Destroys every child's object once, at the end of the frame (or at once with `destroyImmediate`).
engine::Transform& Clear(engine::Transform& transform);
engine::Transform& Clear(engine::Transform& transform, bool destroyImmediate);

void SetPosition(engine::Transform& transform, float x = 1.0f, float y = 1.0f, float z = 1.0f);
void SetPosition(engine::Transform& transform, const engine::Vector3& position);
// Each coordinate given as a number replaces that of the position; not-a-number keeps it.
void SetAxis(engine::Transform& transform, float x = kKeep, float y = kKeep, float z = kKeep);
void SetPositionX(engine::Transform& transform, float x);
void SetPositionY(engine::Transform& transform, float y);
void SetPositionZ(engine::Transform& transform, float z);

engine::Vector3 Offset(const engine::Transform& transform, float x = 0.0f, float y = 0.0f, float z = 0.0f);
engine::Vector3 Offset(const engine::Transform& transform, const engine::Vector3& offset);

// Swaps the mesh of the transform's mesh filter (a warning when it has none).
void LoadMesh(engine::Transform& transform, engine::Mesh* mesh);

} // namespace Novu::Extensions::TransformExtensions
