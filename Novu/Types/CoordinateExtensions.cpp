/*
 * Small free functions over a grid cell's x and y: printing, in-place setting, exact comparison
 * and neighbour queries. They keep no state, so calls may come in any order. The two neighbour
 * functions differ in reach: the pairwise test accepts the four edge cells, while the list also
 * holds the four diagonals.
 */
#include "Novu/Types/CoordinateExtensions.h"

#include <cstdlib>
#include <ostream>

namespace Novu {

std::ostream& operator<<(std::ostream& out, const Coordinate& c) {
    return out << '(' << c.x << ", " << c.y << ')';
}

namespace CoordinateExtensions {

Coordinate SetX(Coordinate& coord, int x) {
    coord.x = x;
    return coord;
}
Coordinate SetY(Coordinate& coord, int y) {
    coord.y = y;
    return coord;
}
Coordinate Set(Coordinate& coord, int x, int y) {
    coord.x = x;
    coord.y = y;
    return coord;
}

bool IsEqual(const Coordinate& coord, const Coordinate& other) {
    return coord.x == other.x && coord.y == other.y;
}
bool IsEqual(const Coordinate& coord, int x, int y) {
    return coord.x == x && coord.y == y;
}
bool IsXEqual(const Coordinate& coord, const Coordinate& other) {
    return coord.x == other.x;
}
bool IsYEqual(const Coordinate& coord, const Coordinate& other) {
    return coord.y == other.y;
}

bool IsNeighboor(const Coordinate& coord, const Coordinate& other) {
    // Differences in 64 bits: cells at opposite ends of the int range must not wrap into neighbours.
    const long long dx = static_cast<long long>(coord.x) - other.x;
    const long long dy = static_cast<long long>(coord.y) - other.y;
    // One axis must match and the other differ by exactly 1: (2, 3) and (2, 4) give dx 0, dy -1
    // and pass, while (2, 3) and (3, 4) fail both halves.
    return (dx == 0 && std::llabs(dy) == 1) || (dy == 0 && std::llabs(dx) == 1);
}

std::vector<Coordinate> GetNeighboorsCoords(const Coordinate& coord) {
    const int x = coord.x;
    const int y = coord.y;
    return {{x - 1, y},     {x + 1, y},     {x, y - 1},     {x, y + 1},
            {x - 1, y - 1}, {x + 1, y - 1}, {x - 1, y + 1}, {x + 1, y + 1}};
}

} // namespace CoordinateExtensions
} // namespace Novu
