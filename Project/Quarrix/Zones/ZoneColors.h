#pragma once
// The floor tints every base zone uses: yellow while it waits for the stick's release, green or red as feedback,
// white at rest. Each change is a 0.2 s colour tween.
#include "engine/math/Color.h"

namespace Project::Quarrix::ZoneColors {

inline constexpr engine::Color kYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
inline constexpr engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr float kTintDuration = 0.2f;

} // namespace Project::Quarrix::ZoneColors
