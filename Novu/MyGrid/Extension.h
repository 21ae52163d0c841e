#pragma once
// Stepping from a grid coordinate towards a direction.
#include "Novu/MyGrid/Direction.h"

#include "engine/math/Vector2Int.h"

namespace MyGrid::Extension {

// The coordinate one step away; a value outside Direction is refused naming "direction".
engine::Vector2Int GetCoordinate(const engine::Vector2Int& coordinate, Direction direction);

} // namespace MyGrid::Extension
