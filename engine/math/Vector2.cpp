/*
 * Implements the Vector2 operations that need square roots, angles or text. Stepping and clamping
 * compare squared lengths first, so the square root is taken only when the vector must change, and
 * SignedAngle adds a sign to Angle.
 */
#include "engine/math/Vector2.h"

#include "engine/math/MathFormat.h"

#include <ostream>

namespace engine {

std::string Vector2::ToString() const {
    return detail::FormatTuple({x, y}, 2);
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    const Vector2 delta = target - current;
    const float sqrDistance = delta.sqrMagnitude();
    // The zero test guards the division below. A negative delta skips the arrival test and moves
    // away from target.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector2 Vector2::ClampMagnitude(const Vector2& vector, float maxLength) {
    const float sqrLength = vector.sqrMagnitude();
    if (sqrLength > maxLength * maxLength) {
        const float length = std::sqrt(sqrLength);
        return vector / length * maxLength;
    }
    return vector;
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f)
        return 0.0f;
    // Rounding can push the ratio just past 1, where acos would return NaN.
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    // The 2D cross product: from (1, 0) to (0, 1) it is 1, giving +90.
    const float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
    return Angle(from, to) * sign;
}

std::ostream& operator<<(std::ostream& out, const Vector2& v) {
    detail::StreamTuple(out, {v.x, v.y});
    return out;
}

} // namespace engine
