#pragma once
// A rotation as a unit quaternion. q1 * q2 applies q2 first, then q1; q * v rotates v.
// Euler angles are degrees applied about Z, then X, then Y (Euler(x, y, z) == Y(y) * X(x) * Z(z)); with the
// left-handed y-up world, a positive yaw turns +z toward +x and a positive pitch turns +z toward -y.
#include "engine/math/Vector3.h"

#include <iosfwd>
#include <stdexcept>
#include <string>

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    // A default quaternion is the identity rather than the degenerate all-zero value.
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float newX, float newY, float newZ, float newW) : x(newX), y(newY), z(newZ), w(newW) {}

    float& operator[](int index) {
        switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        case 3:
            return w;
        default:
            throw std::out_of_range("Quaternion index out of range");
        }
    }
    float operator[](int index) const {
        switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        case 3:
            return w;
        default:
            throw std::out_of_range("Quaternion index out of range");
        }
    }

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(const Vector3& eulerDegrees) {
        return Euler(eulerDegrees.x, eulerDegrees.y, eulerDegrees.z);
    }
    // Degrees, each in [0, 360); Euler(q.eulerAngles()) gives q back (up to sign). At a pitch of +-90 the roll is
    // folded into the yaw and z is 0.
    Vector3 eulerAngles() const;
    // Identity for a (nearly) zero axis.
    static Quaternion AngleAxis(float angleDegrees, const Vector3& axis);
    void ToAngleAxis(float& angleDegrees, Vector3& axis) const;
    // Maps +z to forward with +y as close to up as possible. Identity for a zero forward; when up is parallel to
    // forward the shortest rotation from +z to forward is used.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up());
    // The rotation whose matrix has these columns; they must be orthonormal (left-handed: right = up x forward).
    static Quaternion FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward);
    // The shortest rotation taking direction from onto direction to.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);

    static constexpr Quaternion Inverse(const Quaternion& q) {
        const float sqrLength = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
        if (sqrLength == 0.0f)
            return q;
        return {-q.x / sqrLength, -q.y / sqrLength, -q.z / sqrLength, q.w / sqrLength};
    }
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // The angle in degrees of the rotation between a and b, 0 when they are approximately equal.
    static float Angle(const Quaternion& a, const Quaternion& b);
    // Both take the shorter way round.
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
        return SlerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // Normalised linear interpolation: cheaper than Slerp, not constant speed.
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // Steps from towards to by at most maxDegreesDelta, never past it; returns exactly to on arrival.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
    // Identity for a (nearly) zero quaternion.
    static Quaternion Normalize(const Quaternion& q);
    // Same rotation (q or -q).
    static bool Approximately(const Quaternion& a, const Quaternion& b) {
        const float dot = Dot(a, b);
        return (dot < 0.0f ? -dot : dot) > 1.0f - 1e-6f;
    }

    Quaternion normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    std::string ToString() const;
};

constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

constexpr Vector3 operator*(const Quaternion& q, const Vector3& v) {
    // v + 2w(u x v) + 2u x (u x v), with u the vector part.
    const Vector3 u(q.x, q.y, q.z);
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
}

// Exact comparison; use Quaternion::Approximately for "same rotation".
constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
constexpr bool operator!=(const Quaternion& a, const Quaternion& b) {
    return !(a == b);
}

std::ostream& operator<<(std::ostream& out, const Quaternion& q);

} // namespace engine
