/*
 * Turns a direction into a step of one on x, y or both, with up as +y and right as +x; for example
 * UpLeft from (2, 3) gives (1, 4). No board limits are applied, so results may be negative.
 */
#include "Novu/MyGrid/Extension.h"

#include "Novu/Core/ArgumentOutOfRangeException.h"

namespace MyGrid::Extension {

engine::Vector2Int GetCoordinate(const engine::Vector2Int& coordinate, Direction direction) {
    const int x = coordinate.x;
    const int y = coordinate.y;
    switch (direction) {
    case Direction::Up:
        return {x, y + 1};
    case Direction::Down:
        return {x, y - 1};
    case Direction::Right:
        return {x + 1, y};
    case Direction::Left:
        return {x - 1, y};
    case Direction::UpRight:
        return {x + 1, y + 1};
    case Direction::UpLeft:
        return {x - 1, y + 1};
    case Direction::DownRight:
        return {x + 1, y - 1};
    case Direction::DownLeft:
        return {x - 1, y - 1};
    }
    // Reached only by a number cast to Direction that matches no case, as all eight named values
    // return above.
    throw Novu::ArgumentOutOfRangeException("direction", static_cast<long long>(direction),
                                            "Specified argument was out of the range of valid values.");
}

} // namespace MyGrid::Extension
