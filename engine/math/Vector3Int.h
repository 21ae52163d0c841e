/*
 * Does componentwise arithmetic on int triples and bridges to and from float vectors. Going to
 * Vector3 takes an explicit cast, while coming back goes through FloorToInt, CeilToInt or
 * RoundToInt, so the caller picks the rounding by name. Lengths are summed in int by
 * sqrMagnitude() and become float only for the square root in magnitude(), which Distance()
 * reuses. Equality and the std::hash specialisation read the same three components, as an
 * unordered container requires.
 */
#pragma once
// A 3D integer vector: voxel and grid coordinates; hashable for use as a map key.
#include "engine/math/Vector3.h"

#include <cmath>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <stdexcept>
#include <string>

namespace engine {

struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int newX, int newY, int newZ) : x(newX), y(newY), z(newZ) {}
    // A float holds every integer exactly only up to 16777216 in magnitude, so 16777217 arrives as
    // 16777216.
    constexpr explicit operator Vector3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }

    // Returns a reference, so v[1] = 5 writes y. An index outside 0 to 2, negative ones included,
    // throws.
    int& operator[](int index) {
        switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        default:
            throw std::out_of_range("Vector3Int index out of range");
        }
    }
    int operator[](int index) const {
        switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        default:
            throw std::out_of_range("Vector3Int index out of range");
        }
    }

    float magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }
    // Products and sum are formed in int and must fit there: (3, 4, 12) gives 9 + 16 + 144 = 169,
    // from which magnitude() returns 13.
    constexpr int sqrMagnitude() const { return x * x + y * y + z * z; }
    std::string ToString() const;

    static constexpr Vector3Int zero() { return {0, 0, 0}; }
    static constexpr Vector3Int one() { return {1, 1, 1}; }
    static constexpr Vector3Int up() { return {0, 1, 0}; }
    static constexpr Vector3Int down() { return {0, -1, 0}; }
    static constexpr Vector3Int left() { return {-1, 0, 0}; }
    static constexpr Vector3Int right() { return {1, 0, 0}; }
    static constexpr Vector3Int forward() { return {0, 0, 1}; }
    static constexpr Vector3Int back() { return {0, 0, -1}; }

    static float Distance(const Vector3Int& a, const Vector3Int& b) {
        return Vector3Int(a.x - b.x, a.y - b.y, a.z - b.z).magnitude();
    }
    static constexpr Vector3Int Min(const Vector3Int& a, const Vector3Int& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3Int Max(const Vector3Int& a, const Vector3Int& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static constexpr Vector3Int Scale(const Vector3Int& a, const Vector3Int& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    // Floor goes towards negative infinity, so cells keep one size across the origin: -0.5 gives
    // -1, where a plain int cast gives 0.
    static Vector3Int FloorToInt(const Vector3& v) {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
    }
    static Vector3Int CeilToInt(const Vector3& v) {
        return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
    }
    static Vector3Int RoundToInt(const Vector3& v) {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
    }

    constexpr Vector3Int& operator+=(const Vector3Int& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3Int& operator-=(const Vector3Int& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vector3Int& operator*=(int s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
};

constexpr Vector3Int operator+(const Vector3Int& a, const Vector3Int& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3Int operator-(const Vector3Int& a, const Vector3Int& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3Int operator-(const Vector3Int& v) {
    return {-v.x, -v.y, -v.z};
}
constexpr Vector3Int operator*(const Vector3Int& v, int s) {
    return {v.x * s, v.y * s, v.z * s};
}
constexpr Vector3Int operator*(int s, const Vector3Int& v) {
    return {v.x * s, v.y * s, v.z * s};
}
constexpr bool operator==(const Vector3Int& a, const Vector3Int& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
constexpr bool operator!=(const Vector3Int& a, const Vector3Int& b) {
    return !(a == b);
}

std::ostream& operator<<(std::ostream& out, const Vector3Int& v);

} // namespace engine

// Has to agree with operator==: equal vectors feed the same values in the same order and so get
// the same seed.
template <> struct std::hash<engine::Vector3Int> {
    std::size_t operator()(const engine::Vector3Int& v) const noexcept {
        std::size_t seed = 0;
        for (int component : {v.x, v.y, v.z}) {
            // With a 32-bit int, going through unsigned turns -1 into 4294967295 instead of
            // sign-extending it to a wider size_t.
            const auto u = static_cast<std::size_t>(static_cast<unsigned>(component));
            // The shifted seed feeds the next step, so the order of components matters. The added
            // constant moves the seed off 0 even for a zero component: the first step of (0, 0, 0)
            // leaves 0x7F4A7C15.
            seed ^= u * 0x9E3779B97F4A7C15ull + 0x7F4A7C15ull + (seed << 6) + (seed >> 2);
        }
        return seed;
    }
};
