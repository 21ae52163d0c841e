/*
 * Implements the Vector3 operations that need square roots, trigonometry or several steps:
 * spherical interpolation, stepping, angles, projection and damping. Squared lengths and small
 * thresholds catch degenerate vectors before a division. ProjectOnPlane builds on Project, and
 * OrthoNormalize on ProjectOnPlane. SmoothDamp keeps its state in the caller's currentVelocity,
 * which must be passed back unchanged on the next step.
 */
#include "engine/math/Vector3.h"

#include "engine/math/MathFormat.h"

#include <ostream>

namespace engine {

std::string Vector3::ToString() const {
    return detail::FormatTuple({x, y, z}, 2);
}

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    const float lengthA = a.magnitude();
    const float lengthB = b.magnitude();
    // An end this short has no usable direction, and dividing by its length could divide by zero.
    if (lengthA < 1e-5f || lengthB < 1e-5f)
        return LerpUnclamped(a, b, t);
    const Vector3 dirA = a / lengthA;
    const Vector3 dirB = b / lengthB;
    const float cosine = Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f);
    const float length = lengthA + (lengthB - lengthA) * t;
    // Below about 1.8 degrees the arc is nearly straight and the orthogonal vector would be poorly
    // defined, so a renormalised lerp is used.
    if (cosine > 0.9995f)
        return LerpUnclamped(dirA, dirB, t).normalized() * length;
    // Build the unit vector orthogonal to dirA in the plane of rotation; for opposite vectors any
    // perpendicular plane will do.
    Vector3 ortho = dirB - dirA * cosine;
    // Near-parallel inputs have already returned, so a vanishing remainder means the directions
    // are opposite.
    if (ortho.sqrMagnitude() < 1e-12f) {
        ortho = Cross(dirA, Vector3::right());
        // dirA lies along the x axis, so its cross product with right vanishes; up is then
        // perpendicular to it.
        if (ortho.sqrMagnitude() < 1e-6f)
            ortho = Cross(dirA, Vector3::up());
    }
    ortho.Normalize();
    const float angle = std::acos(cosine) * t;
    // For (2, 0, 0) and (0, 4, 0) at t = 0.5, length is 3 and angle 45 degrees, giving about
    // (2.12, 2.12, 0).
    return (dirA * std::cos(angle) + ortho * std::sin(angle)) * length;
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 delta = target - current;
    const float sqrDistance = delta.sqrMagnitude();
    // Arrival returns target exactly and avoids dividing by zero; a negative delta moves away
    // instead.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector3 Vector3::ClampMagnitude(const Vector3& vector, float maxLength) {
    const float sqrLength = vector.sqrMagnitude();
    if (sqrLength > maxLength * maxLength) {
        const float length = std::sqrt(sqrLength);
        return vector / length * maxLength;
    }
    return vector;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f)
        return 0.0f;
    // acos is defined only on [-1, 1], and rounding can take the ratio slightly outside.
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(const Vector3& vector, const Vector3& onNormal) {
    const float sqrLength = onNormal.sqrMagnitude();
    if (sqrLength < 1e-30f)
        return Vector3::zero();
    // Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) onto (2,
    // 0, 0) is 6 / 4 * 2, giving (3, 0, 0).
    return onNormal * (Dot(vector, onNormal) / sqrLength);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal) {
    return vector - Project(vector, planeNormal);
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // Keeps omega finite and positive when smoothTime is zero or negative.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    const Vector3 originalTarget = target;
    // Limiting the distance to be covered limits the speed; the step then aims at clampedTarget,
    // no farther than this from current.
    const float maxChange = maxSpeed * smoothTime;
    change = ClampMagnitude(change, maxChange);
    const Vector3 clampedTarget = current - change;
    const Vector3 temp = (currentVelocity + change * omega) * deltaTime;
    currentVelocity = (currentVelocity - temp * omega) * decay;
    Vector3 output = clampedTarget + (change + temp) * decay;
    // Never overshoot the original target.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        // Leftover velocity would carry the next step past the target.
        currentVelocity = Vector3::zero();
    }
    return output;
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
    normal.Normalize();
    // normal comes first and keeps its direction; only tangent is bent. A tangent parallel to
    // normal leaves nothing to normalise and can end up zero.
    tangent = ProjectOnPlane(tangent, normal);
    tangent.Normalize();
}

std::ostream& operator<<(std::ostream& out, const Vector3& v) {
    detail::StreamTuple(out, {v.x, v.y, v.z});
    return out;
}

} // namespace engine
