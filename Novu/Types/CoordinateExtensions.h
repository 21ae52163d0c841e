#pragma once
// Setting, comparing and listing the neighbours of grid coordinates.
#include "Novu/Types/Coordinate.h"

#include <vector>

namespace Novu::CoordinateExtensions {

// The setters change the coordinate in place and return its new value.
Coordinate SetX(Coordinate& coord, int x);
Coordinate SetY(Coordinate& coord, int y);
Coordinate Set(Coordinate& coord, int x, int y);

bool IsEqual(const Coordinate& coord, const Coordinate& other);
bool IsEqual(const Coordinate& coord, int x, int y);
bool IsXEqual(const Coordinate& coord, const Coordinate& other);
bool IsYEqual(const Coordinate& coord, const Coordinate& other);

// Edge neighbours only: diagonal cells and the cell itself are not neighbours.
bool IsNeighboor(const Coordinate& coord, const Coordinate& other);

// The eight surrounding cells in a fixed order that chunk linking relies on: left, right, below, above, then the
// diagonals of the lower row (left, right) and of the upper row (left, right). No bounds are applied.
std::vector<Coordinate> GetNeighboorsCoords(const Coordinate& coord);

} // namespace Novu::CoordinateExtensions
