/*
 * Each helper takes its vector by value or const reference and returns a new one, so the caller's
 * vector is never altered. The overloads funnel into one calculation: the Euler and axis-angle
 * rotations build a quaternion for the first RotateAroundPivot, and the component forms of
 * GetAngleToVector read world positions for the vector form.
 */
#include "Novu/Extensions/VectorExtensions.h"

#include "engine/core/Random.h"
#include "engine/math/Mathf.h"

#include <cmath>

namespace Novu::Extensions::VectorExtensions {

// Presence decides here, not the number, so unlike SetAxis this can also write a not-a-number into
// a component.
engine::Vector2 Change(engine::Vector2 v, std::optional<float> x, std::optional<float> y) {
    if (x)
        v.x = *x;
    if (y)
        v.y = *y;
    return v;
}

engine::Vector3 Change(engine::Vector3 v, std::optional<float> x, std::optional<float> y, std::optional<float> z) {
    if (x)
        v.x = *x;
    if (y)
        v.y = *y;
    if (z)
        v.z = *z;
    return v;
}

engine::Vector3 SetAxis(engine::Vector3 v, float x, float y, float z) {
    if (!std::isnan(x))
        v.x = x;
    if (!std::isnan(y))
        v.y = y;
    if (!std::isnan(z))
        v.z = z;
    return v;
}

engine::Vector2 ToVector2(const engine::Vector3& v) {
    return {v.x, v.y};
}

engine::Vector3 Round(const engine::Vector3& v) {
    return {engine::Mathf::Round(v.x), engine::Mathf::Round(v.y), engine::Mathf::Round(v.z)};
}
engine::Vector3 Abs(const engine::Vector3& v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}
engine::Vector3 Ceil(const engine::Vector3& v) {
    return {std::ceil(v.x), std::ceil(v.y), std::ceil(v.z)};
}

// With a grid of 0.5, 1.3 becomes 2.6, rounds to 3 and returns as 1.5. `gridSize` must not be 0,
// since the division and the product would then give not-a-number.
engine::Vector3 Snap(const engine::Vector3& v, float gridSize) {
    return {engine::Mathf::Round(v.x / gridSize) * gridSize, engine::Mathf::Round(v.y / gridSize) * gridSize,
            engine::Mathf::Round(v.z / gridSize) * gridSize};
}

// Snaps to a grid shifted by minus `offset`: with offset 0.5 and grid 1, 1.2 becomes 1.7, rounds
// to 2 and returns as 1.5.
engine::Vector3 SnapOffset(const engine::Vector3& v, const engine::Vector3& offset, float gridSize) {
    return {engine::Mathf::Round((v.x + offset.x) / gridSize) * gridSize - offset.x,
            engine::Mathf::Round((v.y + offset.y) / gridSize) * gridSize - offset.y,
            engine::Mathf::Round((v.z + offset.z) / gridSize) * gridSize - offset.z};
}

engine::Vector3 RotateAroundPivot(const engine::Vector3& v, const engine::Vector3& pivot,
                                  const engine::Quaternion& rotation) {
    return pivot + rotation * (v - pivot);
}
engine::Vector3 RotateAroundPivot(const engine::Vector3& v, const engine::Vector3& pivot,
                                  const engine::Vector3& eulerAngles) {
    return RotateAroundPivot(v, pivot, engine::Quaternion::Euler(eulerAngles));
}
engine::Vector3 RotateAroundPivot(const engine::Vector3& v, const engine::Vector3& pivot, const engine::Vector3& axis,
                                  float angle) {
    return RotateAroundPivot(v, pivot, engine::Quaternion::AngleAxis(angle, axis));
}

// atan2 gives -180 to 180 degrees and the added 180 removes the negative half: a target straight
// along +x gives 180, one along +y gives 270. The z of `point` plays no part.
float GetAngleToVector(const engine::Vector3& point, const engine::Vector2& vector) {
    return std::atan2(vector.y - point.y, vector.x - point.x) * 180.0f / 3.1415927f + 180.0f;
}
float GetAngleToVector(const engine::Component& point, const engine::Vector2& vector) {
    return GetAngleToVector(point.transform().position(), vector);
}
float GetAngleToVector(const engine::Component& point, const engine::Transform& t) {
    return GetAngleToVector(point.transform().position(), ToVector2(t.position()));
}

// Separate statements fix the order of the draws; as constructor arguments they could be evaluated
// in any order.
engine::Vector3 Offset(const engine::Vector3& v, float range) {
    const float x = engine::Random::Range(-range, range);
    const float y = engine::Random::Range(-range, range);
    const float z = engine::Random::Range(-range, range);
    return v + engine::Vector3(x, y, z);
}

} // namespace Novu::Extensions::VectorExtensions
