/*
 * Provides a small value type of two floats with component-wise arithmetic, interpolation and
 * geometric helpers. Most of it is constexpr and inline; stepping, clamping, angles and text are
 * only declared here. Nothing is shared between instances, and the static functions return new
 * values, while Normalize, Set and the compound operators change the vector in place. The
 * squared-length functions avoid the square root where only a comparison is needed.
 */
#pragma once
// A 2D float vector (screen positions, UI sizes, stick input).
#include "engine/math/Mathf.h"

#include <cmath>
#include <iosfwd>
#include <stdexcept>
#include <string>

namespace engine {

// A forward declaration is enough for the conversion below, and Vector3.h includes this header, so
// including it here would be circular.
struct Vector3;

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float newX, float newY) : x(newX), y(newY) {}
    // Drops z; defined in Vector3.h.
    constexpr explicit Vector2(const Vector3& v);

    // Returns a reference, so v[1] = 2 writes y. An index other than 0 or 1, negatives included,
    // throws.
    float& operator[](int index) {
        switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        default:
            throw std::out_of_range("Vector2 index out of range");
        }
    }
    float operator[](int index) const {
        switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        default:
            throw std::out_of_range("Vector2 index out of range");
        }
    }

    float magnitude() const { return std::sqrt(x * x + y * y); }
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    // Zero for vectors too short to have a reliable direction.
    Vector2 normalized() const {
        const float length = magnitude();
        // (3, 4) has length 5 and gives (0.6, 0.8). The threshold also keeps a zero vector from
        // being divided by zero.
        return length > 1e-5f ? Vector2(x / length, y / length) : Vector2();
    }
    // A vector of length 1e-5 or less becomes zero, so callers that need a unit vector must check
    // for that.
    void Normalize() { *this = normalized(); }
    void Set(float newX, float newY) {
        x = newX;
        y = newY;
    }
    std::string ToString() const;

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b) { return Vector2(a.x - b.x, a.y - b.y).magnitude(); }
    // t may lie outside [0, 1] and then extrapolates: from 2 to 6 at t = 1.5 gives 8. At t = 1
    // rounding can leave the result slightly off b.
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // Clamping t keeps the result on the segment between a and b.
    static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // Returns target itself once it is within reach, so callers may test for arrival with ==. From
    // (0, 0) to (3, 4) with a delta of 2 it gives (1.2, 1.6).
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    // Shortens a vector longer than maxLength and keeps its direction; a shorter one is returned
    // unchanged.
    static Vector2 ClampMagnitude(const Vector2& vector, float maxLength);
    // Works per component, so the result may equal neither input: (1, 5) and (3, 2) give (1, 2).
    static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    // Unsigned angle in degrees, 0 when either vector is (nearly) zero.
    static float Angle(const Vector2& from, const Vector2& to);
    // Positive when `to` is counter-clockwise from `from`.
    static float SignedAngle(const Vector2& from, const Vector2& to);
    // A quarter turn counter-clockwise with the length kept: (1, 0) becomes (0, 1).
    static constexpr Vector2 Perpendicular(const Vector2& direction) { return {-direction.y, direction.x}; }
    // normal must have unit length, or the result is scaled wrongly along it. (1, -1) against (0,
    // 1) has a dot of -1 and a factor of 2, giving (1, 1).
    static constexpr Vector2 Reflect(const Vector2& inDirection, const Vector2& normal) {
        const float factor = -2.0f * Dot(normal, inDirection);
        return {factor * normal.x + inDirection.x, factor * normal.y + inDirection.y};
    }
    // Approximate equality: the difference's squared length is below 1e-10.
    static constexpr bool Approximately(const Vector2& a, const Vector2& b) {
        // Comparing squares avoids a square root; the limit is a distance of about 1e-5, whatever
        // the size of the vectors.
        const float dx = a.x - b.x;
        const float dy = a.y - b.y;
        return dx * dx + dy * dy < 9.99999944e-11f;
    }

    constexpr Vector2& operator+=(const Vector2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    // Each component reads only its own counterpart, so v -= v correctly gives zero.
    constexpr Vector2& operator-=(const Vector2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // s is a copy, so v /= v.x divides both components by the original x. There is no check for
    // zero.
    constexpr Vector2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }
};

constexpr Vector2 operator+(const Vector2& a, const Vector2& b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(const Vector2& a, const Vector2& b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2 operator-(const Vector2& v) {
    return {-v.x, -v.y};
}
constexpr Vector2 operator+(const Vector2& v) {
    return v;
}
constexpr Vector2 operator*(const Vector2& v, float s) {
    return {v.x * s, v.y * s};
}
constexpr Vector2 operator*(float s, const Vector2& v) {
    return {v.x * s, v.y * s};
}
constexpr Vector2 operator/(const Vector2& v, float s) {
    return {v.x / s, v.y / s};
}
// Exact comparison; use Vector2::Approximately for tolerance.
constexpr bool operator==(const Vector2& a, const Vector2& b) {
    return a.x == b.x && a.y == b.y;
}
// Defined as the negation of ==, so a vector holding a NaN is unequal even to itself.
constexpr bool operator!=(const Vector2& a, const Vector2& b) {
    return !(a == b);
}

std::ostream& operator<<(std::ostream& out, const Vector2& v);

} // namespace engine
