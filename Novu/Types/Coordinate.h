/*
 * A small value type that compares by both fields and hashes, so it can key unordered containers.
 */
#pragma once
// An integer cell address on a 2D grid: x is the column, y the row.
#include "engine/content/Fields.h"

#include <cstddef>
#include <functional>
#include <iosfwd>

namespace Novu {

struct Coordinate {
    int x = 0;
    int y = 0;

    constexpr Coordinate() = default;
    constexpr Coordinate(int newX, int newY) : x(newX), y(newY) {}

    constexpr bool Equals(const Coordinate& other) const { return x == other.x && y == other.y; }
    friend constexpr bool operator==(const Coordinate& a, const Coordinate& b) { return a.Equals(b); }

    void Serialize(engine::Fields& f) {
        f("x", x);
        f("y", y);
    }
};

std::ostream& operator<<(std::ostream& out, const Coordinate& c);

} // namespace Novu

template <> struct std::hash<Novu::Coordinate> {
    // Equal cells hash alike, as both fields feed the result and nothing else does.
    std::size_t operator()(const Novu::Coordinate& c) const noexcept {
        // Going through unsigned avoids sign extension: with a 32-bit int, -1 becomes 4294967295.
        const auto ux = static_cast<std::size_t>(static_cast<unsigned>(c.x));
        const auto uy = static_cast<std::size_t>(static_cast<unsigned>(c.y));
        // The sum is formed before the XOR, so cell (0, 0) gives 0x7F4A7C15 rather than zero.
        return ux * 0x9E3779B97F4A7C15ull ^ (uy + 0x7F4A7C15ull + (ux << 6) + (ux >> 2));
    }
};
