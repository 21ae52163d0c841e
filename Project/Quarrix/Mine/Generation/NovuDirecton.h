#pragma once
// Where a cell lies on the border of the mine's grid; `None` is an interior cell. `Up` is row 0, the top of the mine.
#include "engine/content/Fields.h"

#include <array>

namespace Project::Quarrix {

enum class NovuDirecton : int {
    None = 0,
    UpLeft = 1,
    Up = 2,
    UpRight = 3,
    Left = 4,
    Right = 5,
    DownLeft = 6,
    Down = 7,
    DownRight = 8,
};

} // namespace Project::Quarrix

template <> struct engine::EnumNames<Project::Quarrix::NovuDirecton> {
    static constexpr std::array<engine::EnumEntry, 9> entries{{{0, "None"},
                                                               {1, "UpLeft"},
                                                               {2, "Up"},
                                                               {3, "UpRight"},
                                                               {4, "Left"},
                                                               {5, "Right"},
                                                               {6, "DownLeft"},
                                                               {7, "Down"},
                                                               {8, "DownRight"}}};
};
