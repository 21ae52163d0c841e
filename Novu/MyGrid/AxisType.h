#pragma once
// The plane a board lies in: XZ flat (rows along +z), XY upright (rows along +y).
#include "engine/content/Fields.h"

#include <array>

namespace MyGrid {

enum class AxisType { XZ = 0, XY = 1 };

} // namespace MyGrid

template <> struct engine::EnumNames<MyGrid::AxisType> {
    static constexpr std::array<engine::EnumEntry, 2> entries{{{0, "XZ"}, {1, "XY"}}};
};
