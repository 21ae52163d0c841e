/*
 * Treats x, y, z and w alike: lengths, dot products, interpolation and comparison run over four
 * components, so w counts in magnitude() and Distance(). Constructors that aren't given w leave it
 * at 0, and casting to Vector3 discards it without dividing by it. Normalize() stores the result
 * of normalized(), and Lerp() limits t before handing over to LerpUnclamped(). Exact comparison is
 * the job of operator==, tolerant comparison that of Approximately().
 */
#pragma once
// A 4D float vector: homogeneous points for Matrix4x4 and packed shader parameters.
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

#include <cmath>
#include <iosfwd>
#include <stdexcept>
#include <string>

namespace engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float newX, float newY, float newZ, float newW) : x(newX), y(newY), z(newZ), w(newW) {}
    // w keeps the 0 from its default member initialiser.
    constexpr Vector4(float newX, float newY, float newZ) : x(newX), y(newY), z(newZ) {}
    // w = 0, as for a direction.
    constexpr explicit Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z) {}
    constexpr Vector4(const Vector3& v, float newW) : x(v.x), y(v.y), z(v.z), w(newW) {}
    // Drops w.
    constexpr explicit operator Vector3() const { return {x, y, z}; }

    // Returns a reference, so v[3] = 1.0f sets w. An index outside 0 to 3 throws
    // std::out_of_range.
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
            throw std::out_of_range("Vector4 index out of range");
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
            throw std::out_of_range("Vector4 index out of range");
        }
    }

    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    Vector4 normalized() const {
        const float length = magnitude();
        // A length of 1e-5 or less, or NaN, gives the zero vector, so there is no division by 0.
        // (0, 3, 0, 4) has length 5 and becomes (0, 0.6, 0, 0.8).
        return length > 1e-5f ? Vector4(x / length, y / length, z / length, w / length) : Vector4();
    }
    void Normalize() { *this = normalized(); }
    std::string ToString() const;

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Distance(const Vector4& a, const Vector4& b) {
        return Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w).magnitude();
    }
    // A t outside 0 to 1 extrapolates: going from 2 to 6, t = 1.5 gives 2 + 4 * 1.5 = 8, where
    // Lerp() stops at 6.
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static constexpr Vector4 Min(const Vector4& a, const Vector4& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(const Vector4& a, const Vector4& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }
    static constexpr bool Approximately(const Vector4& a, const Vector4& b) {
        const float dx = a.x - b.x;
        const float dy = a.y - b.y;
        const float dz = a.z - b.z;
        const float dw = a.w - b.w;
        // Compares the squared distance, which saves a square root; the limit matches a distance
        // of about 1e-5. Differences add up: 8e-6 in x alone gives 6.4e-11 and passes, but 8e-6 in
        // both x and y gives 1.28e-10 and fails.
        return dx * dx + dy * dy + dz * dz + dw * dw < 9.99999944e-11f;
    }

    constexpr Vector4& operator+=(const Vector4& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        w += o.w;
        return *this;
    }
    constexpr Vector4& operator-=(const Vector4& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        w -= o.w;
        return *this;
    }
    constexpr Vector4& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        w *= s;
        return *this;
    }
    // Division follows the float rules for a zero s: under IEEE arithmetic 1 / 0 gives infinity
    // and 0 / 0 gives NaN.
    constexpr Vector4& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        w /= s;
        return *this;
    }
};

constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator-(const Vector4& v) {
    return {-v.x, -v.y, -v.z, -v.w};
}
constexpr Vector4 operator+(const Vector4& v) {
    return v;
}
constexpr Vector4 operator*(const Vector4& v, float s) {
    return {v.x * s, v.y * s, v.z * s, v.w * s};
}
constexpr Vector4 operator*(float s, const Vector4& v) {
    return {v.x * s, v.y * s, v.z * s, v.w * s};
}
constexpr Vector4 operator/(const Vector4& v, float s) {
    return {v.x / s, v.y / s, v.z / s, v.w / s};
}
// Exact per component: 0.0f equals -0.0f, and a vector holding NaN is unequal even to itself.
constexpr bool operator==(const Vector4& a, const Vector4& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
constexpr bool operator!=(const Vector4& a, const Vector4& b) {
    return !(a == b);
}

std::ostream& operator<<(std::ostream& out, const Vector4& v);

} // namespace engine
