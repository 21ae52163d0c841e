#pragma once
// Draws every live canvas on top of the 3D pass, through ImGui's background draw list (so ImGui windows such as
// the debug panel stay above it). World-space canvases go first, then screen-space ones by sorting order.
#include "engine/ui/UIMesh.h"

#include <vector>

namespace engine {

class Graphic;

// One graphic's geometry for this frame in screen pixels (origin bottom-left), colours final (group alpha and
// control tint applied).
struct UIDrawItem {
    const Graphic* graphic = nullptr;
    UIMeshBatch batch;
};

class UIOverlay {
public:
    // Lays out the canvases and produces what a frame draws; needs no display (tests look at it).
    static std::vector<UIDrawItem> BuildFrame();
    // Appends BuildFrame's geometry to ImGui's background draw list; call inside an ImGui frame.
    static void Draw();
};

} // namespace engine
