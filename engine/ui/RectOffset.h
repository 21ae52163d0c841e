#pragma once
// Padding on the four sides of a rectangle (layout groups), in canvas units.
#include "engine/content/Fields.h"

namespace engine {

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int horizontal() const noexcept { return left + right; }
    int vertical() const noexcept { return top + bottom; }

    void Serialize(Fields& fields) {
        fields("m_Left", left);
        fields("m_Right", right);
        fields("m_Top", top);
        fields("m_Bottom", bottom);
    }
};

} // namespace engine
