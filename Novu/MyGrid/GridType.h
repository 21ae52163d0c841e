#pragma once
// The board layouts the grid builder knows.
#include "engine/content/Fields.h"

#include <array>

namespace MyGrid {

enum class GridType { Rectangle = 0, Hexagon = 1, Custom = 2 };

} // namespace MyGrid

template <> struct engine::EnumNames<MyGrid::GridType> {
    static constexpr std::array<engine::EnumEntry, 3> entries{{{0, "Rectangle"}, {1, "Hexagon"}, {2, "Custom"}}};
};
