/*
 * Provides the three-component float value type with component-wise operators, products,
 * interpolation and geometric helpers. Short functions are inline and mostly constexpr, while the
 * longer ones are only declared here. Static functions return new values, except that SmoothDamp
 * and OrthoNormalize also write through their reference parameters. The header also completes
 * Vector2 by defining its conversion from Vector3, so code that uses that conversion must include
 * this header.
 */
#pragma once
// A 3D float vector in the engine's left-handed, y-up, z-forward world.
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

#include <cmath>
#include <iosfwd>
#include <stdexcept>
#include <string>

namespace engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float newX, float newY, float newZ) : x(newX), y(newY), z(newZ) {}
    // z keeps its default of 0, so a flat point can be written with two numbers.
    constexpr Vector3(float newX, float newY) : x(newX), y(newY) {}
    // Explicit, like the opposite conversion, so a change of dimension is visible at the call.
    constexpr explicit Vector3(const Vector2& v) : x(v.x), y(v.y) {}

    // Allows writing by index, as in v[2] = 1 for z. Anything outside 0 to 2 throws
    // std::out_of_range.
    float& operator[](int index) {
        switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        default:
            throw std::out_of_range("Vector3 index out of range");
        }
    }
    // The const overload returns a copy, so a const vector can be read by index but not changed.
    float operator[](int index) const {
        switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        default:
            throw std::out_of_range("Vector3 index out of range");
        }
    }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Prefer this to magnitude for comparing lengths, with the limit squared as well: length < 3
    // becomes sqrMagnitude < 9.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    // Zero for vectors too short to have a reliable direction.
    Vector3 normalized() const {
        const float length = magnitude();
        // A NaN length fails the comparison and so also yields zero. (0, 3, 4) has length 5 and
        // gives (0, 0.6, 0.8).
        return length > 1e-5f ? Vector3(x / length, y / length, z / length) : Vector3();
    }
    // Gives no sign of failure: a vector that is too short is replaced by zero, and later code
    // must cope with that.
    void Normalize() { *this = normalized(); }
    void Set(float newX, float newY, float newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }
    std::string ToString() const;

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }
    // Useful as the starting value of a running Min, since any finite point replaces it;
    // negativeInfinity does the same for Max.
    static constexpr Vector3 positiveInfinity() { return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity}; }
    static constexpr Vector3 negativeInfinity() {
        return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    }

    // Equals the cosine of the angle only when both vectors have unit length; otherwise it is
    // scaled by both lengths.
    static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The plain component formula; in this left-handed world Cross(up, forward) == right.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        // Order matters: swapping a and b negates the result. A vector crossed with itself gives
        // zero, so callers that need a direction must handle parallel inputs.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b) {
        return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).magnitude();
    }
    // Each component moves linearly, so the length is not preserved: halfway from (1, 0, 0) to
    // (-1, 0, 0) is zero. Values of t outside [0, 1] extrapolate.
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // Rotates a towards b while interpolating the length; treats zero-length ends as a plain lerp.
    static Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t);
    // Clamping t stops the turn at b; use the unclamped form to rotate beyond it.
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t) {
        return SlerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // Moves in a straight line by at most maxDistanceDelta and lands exactly on target instead of
    // passing it. A negative delta moves away without limit.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    // Caps the length without changing direction: (0, 3, 4) with maxLength 2 becomes (0, 1.2,
    // 1.6).
    static Vector3 ClampMagnitude(const Vector3& vector, float maxLength);
    // Picks each component separately, so with Max it yields the corners of the axis-aligned box
    // around two points.
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    // Component-wise product, giving a vector where Dot gives a number: (1, 2, 3) and (2, 0, 1)
    // give (2, 0, 3).
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Unsigned angle in degrees, 0 when either vector is (nearly) zero.
    static float Angle(const Vector3& from, const Vector3& to);
    // Angle with the sign of the rotation about axis that takes from to to.
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    // Flips the part of inDirection along normal and keeps the rest; this needs a unit normal. (1,
    // -1, 0) against up has a factor of 2 and gives (1, 1, 0).
    static constexpr Vector3 Reflect(const Vector3& inDirection, const Vector3& normal) {
        const float factor = -2.0f * Dot(normal, inDirection);
        return {factor * normal.x + inDirection.x, factor * normal.y + inDirection.y,
                factor * normal.z + inDirection.z};
    }
    // Zero when onNormal is (nearly) zero.
    static Vector3 Project(const Vector3& vector, const Vector3& onNormal);
    // Removes the part along planeNormal, which may have any length: (3, 4, 0) with (2, 0, 0)
    // gives (0, 4, 0). A zero normal returns vector unchanged.
    static Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal);
    // See Mathf::SmoothDamp: deltaTime and maxSpeed are always given.
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);
    // Normalises normal, then makes tangent normalised and orthogonal to it.
    static void OrthoNormalize(Vector3& normal, Vector3& tangent);
    // Approximate equality: the difference's squared length is below 1e-10.
    static constexpr bool Approximately(const Vector3& a, const Vector3& b) {
        const float dx = a.x - b.x;
        const float dy = a.y - b.y;
        const float dz = a.z - b.z;
        // The tolerance is absolute, about 1e-5 in distance. Matching infinities do not pass,
        // because their difference is NaN; compare those with ==.
        return dx * dx + dy * dy + dz * dz < 9.99999944e-11f;
    }

    constexpr Vector3& operator+=(const Vector3& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(const Vector3& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    // s is passed by value, so v *= v.x scales all three components by the original x.
    constexpr Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    // A zero s is not checked; with IEEE floats it produces infinities or NaNs rather than an
    // error.
    constexpr Vector3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }
};

// Defined here because reading v.x needs the complete Vector3. Being constexpr it is implicitly
// inline, so several source files may include it.
constexpr Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

constexpr Vector3 operator+(const Vector3& a, const Vector3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
// The result points from b to a, which is why the stepping code computes target - current.
constexpr Vector3 operator-(const Vector3& a, const Vector3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3 operator-(const Vector3& v) {
    return {-v.x, -v.y, -v.z};
}
constexpr Vector3 operator+(const Vector3& v) {
    return v;
}
constexpr Vector3 operator*(const Vector3& v, float s) {
    return {v.x * s, v.y * s, v.z * s};
}
// Mirrors the overload above so that the scalar may stand on either side.
constexpr Vector3 operator*(float s, const Vector3& v) {
    return {v.x * s, v.y * s, v.z * s};
}
constexpr Vector3 operator/(const Vector3& v, float s) {
    return {v.x / s, v.y / s, v.z / s};
}
// Exact comparison; use Vector3::Approximately for tolerance.
constexpr bool operator==(const Vector3& a, const Vector3& b) {
    // Tests values, not bits: 0 and -0 are equal, and a NaN component makes the result false.
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
constexpr bool operator!=(const Vector3& a, const Vector3& b) {
    return !(a == b);
}

std::ostream& operator<<(std::ostream& out, const Vector3& v);

} // namespace engine
