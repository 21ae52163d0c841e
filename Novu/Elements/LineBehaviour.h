#pragma once
// Where a curved line takes its points from.
#include "engine/content/Fields.h"

#include <array>

namespace Novu::Elements::CurvedLineRenderer {

enum class LineBehaviour { ChildObjects = 0, Array = 1 };

} // namespace Novu::Elements::CurvedLineRenderer

template <> struct engine::EnumNames<Novu::Elements::CurvedLineRenderer::LineBehaviour> {
    static constexpr std::array<engine::EnumEntry, 2> entries{{{0, "ChildObjects"}, {1, "Array"}}};
};
