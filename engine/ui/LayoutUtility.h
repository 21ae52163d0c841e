#pragma once
// Reads the layout sizes of a UI object from its layout elements (the highest priority wins, then the largest).
#include "engine/ui/RectTransform.h"

namespace engine {

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    // Never below the minimum.
    static float GetPreferredSize(const RectTransform& rect, int axis);
    // 0 when no element asks for spare room.
    static float GetFlexibleSize(const RectTransform& rect, int axis);
};

} // namespace engine
