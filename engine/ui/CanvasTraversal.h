#pragma once
// Walks a root canvas the way it is drawn and hit-tested: active objects depth first (later siblings on top), the
// canvas groups' combined effect on each graphic, and the mapping of its rectangles to screen pixels.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <array>
#include <vector>

namespace engine {

class Canvas;
class Graphic;
class RectTransform;

struct CanvasItem {
    Graphic* graphic = nullptr;
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

class CanvasTraversal {
public:
    // Enabled graphics of a root canvas in drawing order.
    static std::vector<CanvasItem> Collect(const Canvas& root);
    // Screen pixels (origin bottom-left) of a world point: the point itself for a screen-space canvas, through the
    // main camera for a world-space one. False when it cannot be seen (no camera, or behind it).
    static bool ToScreen(const Canvas& root, const Vector3& world, Vector2& screen);
    // The rectangle's corners on screen (bottom-left, top-left, top-right, bottom-right).
    static bool ScreenQuad(const Canvas& root, const RectTransform& rect, std::array<Vector2, 4>& quad);
    // Inside the quad (either winding), edges included.
    static bool Contains(const std::array<Vector2, 4>& quad, const Vector2& point);
};

} // namespace engine
