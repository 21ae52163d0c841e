/*
 * Provides an exact integer counterpart to Vector2 with component-wise arithmetic and a std::hash
 * specialisation. Because equality is exact and the hash uses both components, values can serve as
 * keys in unordered containers. Going to Vector2 is an explicit cast, while coming back means
 * choosing floor, ceil or round. The arithmetic is plain int, so results must fit in an int, and
 * no division is offered.
 */
#pragma once
// A 2D integer vector: grid cells and pixel sizes; hashable for use as a map key.
#include "engine/math/Vector2.h"

#include <cmath>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <stdexcept>
#include <string>

namespace engine {

struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int newX, int newY) : x(newX), y(newY) {}
    // Explicit because a float holds integers exactly only up to 2^24; larger components may be
    // rounded.
    constexpr explicit operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    // Gives write access by index, 0 for x and 1 for y; other values throw rather than touch
    // memory outside the struct.
    int& operator[](int index) {
        switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        default:
            throw std::out_of_range("Vector2Int index out of range");
        }
    }
    int operator[](int index) const {
        switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        default:
            throw std::out_of_range("Vector2Int index out of range");
        }
    }

    // The sum is formed in int and converted afterwards, so the range limit of sqrMagnitude
    // applies here and in Distance too.
    float magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }
    // The squares and their sum must fit in an int. With a 32-bit int, components within +-32767
    // do: 2 * 32767 * 32767 is 2147352578.
    constexpr int sqrMagnitude() const { return x * x + y * y; }
    std::string ToString() const;

    static constexpr Vector2Int zero() { return {0, 0}; }
    static constexpr Vector2Int one() { return {1, 1}; }
    static constexpr Vector2Int up() { return {0, 1}; }
    static constexpr Vector2Int down() { return {0, -1}; }
    static constexpr Vector2Int left() { return {-1, 0}; }
    static constexpr Vector2Int right() { return {1, 0}; }

    // Straight-line distance, not a count of grid steps: (0, 0) to (3, 4) is 5.
    static float Distance(const Vector2Int& a, const Vector2Int& b) {
        return Vector2Int(a.x - b.x, a.y - b.y).magnitude();
    }
    static constexpr Vector2Int Min(const Vector2Int& a, const Vector2Int& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2Int Max(const Vector2Int& a, const Vector2Int& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    static constexpr Vector2Int Scale(const Vector2Int& a, const Vector2Int& b) { return {a.x * b.x, a.y * b.y}; }
    // Each axis is floored separately, so points on both sides of zero fall into cells of equal
    // size: (1.5, -0.5) gives (1, -1), where a plain cast would give (1, 0).
    static Vector2Int FloorToInt(const Vector2& v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
    static Vector2Int CeilToInt(const Vector2& v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
    static Vector2Int RoundToInt(const Vector2& v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }

    constexpr Vector2Int& operator+=(const Vector2Int& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2Int& operator-=(const Vector2Int& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    // Scales in place with an integer factor only; for fractions, convert to Vector2 and choose a
    // rounding on the way back.
    constexpr Vector2Int& operator*=(int s) {
        x *= s;
        y *= s;
        return *this;
    }
};

constexpr Vector2Int operator+(const Vector2Int& a, const Vector2Int& b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2Int operator-(const Vector2Int& a, const Vector2Int& b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2Int operator-(const Vector2Int& v) {
    return {-v.x, -v.y};
}
constexpr Vector2Int operator*(const Vector2Int& v, int s) {
    return {v.x * s, v.y * s};
}
constexpr Vector2Int operator*(int s, const Vector2Int& v) {
    return {v.x * s, v.y * s};
}
// Must stay consistent with the hash below: vectors that compare equal have to hash equally.
constexpr bool operator==(const Vector2Int& a, const Vector2Int& b) {
    return a.x == b.x && a.y == b.y;
}
constexpr bool operator!=(const Vector2Int& a, const Vector2Int& b) {
    return !(a == b);
}

std::ostream& operator<<(std::ostream& out, const Vector2Int& v);

} // namespace engine

// Has to be visible wherever an unordered container uses Vector2Int with the default hasher. A
// component added to the struct should join both this and operator==.
template <> struct std::hash<engine::Vector2Int> {
    std::size_t operator()(const engine::Vector2Int& v) const noexcept {
        std::size_t seed = 0;
        for (int component : {v.x, v.y}) {
            // Going through unsigned first stops a negative int from being sign-extended into the
            // upper half of a 64-bit size_t: -1 becomes 0xFFFFFFFF.
            const auto u = static_cast<std::size_t>(static_cast<unsigned>(component));
            // The shifted seed makes order matter, so (1, 2) and (2, 1) are mixed differently. The
            // added constant lets a zero component change the seed too: after x = 0 it is
            // 0x7F4A7C15. Unsigned overflow simply wraps.
            seed ^= u * 0x9E3779B97F4A7C15ull + 0x7F4A7C15ull + (seed << 6) + (seed >> 2);
        }
        return seed;
    }
};
