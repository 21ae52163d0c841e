/*
 * Names the eight steps on the grid and pairs each numeric value with its text name for the
 * engine's field code.
 */
#pragma once
// The eight directions from a tile to its neighbours.
#include "engine/content/Fields.h"

#include <array>

namespace MyGrid {

enum class Direction { Up = 0, Down = 1, Right = 2, Left = 3, UpRight = 4, UpLeft = 5, DownRight = 6, DownLeft = 7 };

} // namespace MyGrid

// Numbers and names repeat the enumeration by hand, so a direction added, renamed or renumbered
// there needs the same change here, including the array size.
template <> struct engine::EnumNames<MyGrid::Direction> {
    static constexpr std::array<engine::EnumEntry, 8> entries{{{0, "Up"},
                                                               {1, "Down"},
                                                               {2, "Right"},
                                                               {3, "Left"},
                                                               {4, "UpRight"},
                                                               {5, "UpLeft"},
                                                               {6, "DownRight"},
                                                               {7, "DownLeft"}}};
};
