#pragma once
// Runs layouts: sizes are gathered children first and applied parents first, the horizontal axis before the
// vertical one (so a wrapped text's height follows the width it was given).
#include <vector>

namespace engine {

class Component;
class RectTransform;

class LayoutRebuilder {
public:
    // Lays out the subtree under `root` (itself included) now.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // Lays out every enabled layout group and content size fitter (the canvas update does it each frame).
    static void RebuildAll();

    // Layout controllers register while enabled.
    static void Register(Component& controller);
    static void Unregister(Component& controller);
};

} // namespace engine
