/*
 * Places content in a box by treating the nine anchors as a 3 by 3 grid numbered row by row, so
 * plain arithmetic on the enum value gives the column and row as fractions that callers multiply
 * by the free space.
 */
#pragma once
// Where content sits inside a rectangle: text alignment and layout-group child alignment.
#include "engine/content/EnumNames.h"

#include <array>

namespace engine {

// The order matters: the fraction functions and the name table below both rely on these values.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// 0 left .. 1 right, and 0 top .. 1 bottom (the order rows are read in).
inline float HorizontalFraction(TextAnchor anchor) {
    // MiddleRight is 5, and 5 % 3 = 2 gives 1.0.
    return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f;
}
inline float VerticalFraction(TextAnchor anchor) {
    // LowerCenter is 7, and 7 / 3 = 2 gives 1.0.
    return static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f;
}

} // namespace engine

template <> struct engine::EnumNames<engine::TextAnchor> {
    static constexpr std::array<engine::EnumEntry, 9> entries{{{0, "UpperLeft"},
                                                               {1, "UpperCenter"},
                                                               {2, "UpperRight"},
                                                               {3, "MiddleLeft"},
                                                               {4, "MiddleCenter"},
                                                               {5, "MiddleRight"},
                                                               {6, "LowerLeft"},
                                                               {7, "LowerCenter"},
                                                               {8, "LowerRight"}}};
};
