#pragma once
// Vector helpers: replace components, round and snap (halves to even), rotate about a pivot, angles in the x/y
// plane and random offsets.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <limits>
#include <optional>

namespace Novu::Extensions::VectorExtensions {

inline constexpr float kKeep = std::numeric_limits<float>::quiet_NaN();

engine::Vector2 Change(engine::Vector2 v, std::optional<float> x = std::nullopt, std::optional<float> y = std::nullopt);
engine::Vector3 Change(engine::Vector3 v, std::optional<float> x = std::nullopt, std::optional<float> y = std::nullopt,
                       std::optional<float> z = std::nullopt);
// Each argument that is a number (infinities included) replaces its component; not-a-number keeps it.
engine::Vector3 SetAxis(engine::Vector3 v, float x = kKeep, float y = kKeep, float z = kKeep);
engine::Vector2 ToVector2(const engine::Vector3& v);

engine::Vector3 Round(const engine::Vector3& v);
engine::Vector3 Abs(const engine::Vector3& v);
engine::Vector3 Ceil(const engine::Vector3& v);
engine::Vector3 Snap(const engine::Vector3& v, float gridSize = 1.0f);
engine::Vector3 SnapOffset(const engine::Vector3& v, const engine::Vector3& offset, float gridSize = 1.0f);

engine::Vector3 RotateAroundPivot(const engine::Vector3& v, const engine::Vector3& pivot,
                                  const engine::Quaternion& rotation);
engine::Vector3 RotateAroundPivot(const engine::Vector3& v, const engine::Vector3& pivot,
                                  const engine::Vector3& eulerAngles);
engine::Vector3 RotateAroundPivot(const engine::Vector3& v, const engine::Vector3& pivot, const engine::Vector3& axis,
                                  float angle);

// Degrees in [0, 360] of the direction from `point` to `vector` in the x/y plane, turned by half a circle.
float GetAngleToVector(const engine::Vector3& point, const engine::Vector2& vector);
float GetAngleToVector(const engine::Component& point, const engine::Vector2& vector);
float GetAngleToVector(const engine::Component& point, const engine::Transform& t);

// `v` plus independent draws in [-range, range] for x, y and z, in that order.
engine::Vector3 Offset(const engine::Vector3& v, float range = 1.0f);

} // namespace Novu::Extensions::VectorExtensions
