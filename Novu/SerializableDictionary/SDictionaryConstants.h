/*
 * Compile-time sizes and colours; inline gives them a single definition however many files include
 * the header.
 */
#pragma once
// Layout values of the table's inspector drawing.
#include "engine/math/Color.h"

namespace Novu::SerializableDictionary::SDictionaryConstants {

inline constexpr float FIELD_HEIGHT = 22.5f;
inline constexpr float FIELD_WIDTH = 40.0f;
inline constexpr float TOP_OFFSET = 5.0f;
inline constexpr float SPACE = 10.0f;
inline constexpr int m_FieldCount = 3;
inline constexpr engine::Color S_BG_COLOR{1.0f, 0.8f, 0.7f, 1.0f};
inline constexpr engine::Color S_CONTENT_COLOR{0.82f, 0.73f, 0.6f, 1.0f};
// Channels run from 0 to 1, so byte values are divided by 255: 74 becomes about 0.29 and 54 about
// 0.21.
inline constexpr engine::Color S_COLOR_RED{1.0f, 74.0f / 255.0f, 54.0f / 255.0f, 1.0f};
inline constexpr engine::Color S_COLOR_GREEN{148.0f / 255.0f, 1.0f, 54.0f / 255.0f, 1.0f};

} // namespace Novu::SerializableDictionary::SDictionaryConstants
