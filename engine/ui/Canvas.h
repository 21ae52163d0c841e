#pragma once
// A canvas: the root of a tree of UI rectangles that is drawn and hit-tested as one. A screen-space overlay canvas
// covers the screen (its rectangle and Transform are driven: centred on the screen, scaled by its CanvasScaler);
// a world-space canvas is placed by its Transform in the scene and seen through the main camera.
#include "engine/content/Fields.h"
#include "engine/core/Component.h"

#include <vector>

namespace engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, WorldSpace = 2 };

class Canvas final : public Component {
public:
    RenderMode renderMode() const;
    void SetRenderMode(RenderMode mode);
    // Among root canvases of one kind, higher orders draw on top and receive the pointer first.
    int sortingOrder() const noexcept { return m_SortingOrder; }
    void SetSortingOrder(int order) noexcept { m_SortingOrder = order; }

    // No canvas above it: it decides the render mode and sorting of everything below.
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // Screen pixels per canvas unit: the CanvasScaler's factor for a screen-space root, 1 otherwise.
    float scaleFactor() const;
    RectTransform& rectTransform() const;

    // Enabled, active root canvases in the order they are drawn: world-space ones first, then screen-space
    // overlays, each by ascending sorting order, then creation order.
    static std::vector<Canvas*> RootCanvases();
    // Lays out and places every live canvas now (the engine does it before hit-testing and drawing each frame).
    static void ForceUpdateCanvases();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Serialize(Fields& fields) override;

private:
    friend class RectTransform;
    // Keeps a screen-space root's rectangle and Transform on the screen.
    void DriveRect() const;

    RenderMode m_RenderMode = RenderMode::ScreenSpaceOverlay;
    int m_SortingOrder = 0;
};

} // namespace engine

template <> struct engine::EnumNames<engine::RenderMode> {
    static constexpr std::array<engine::EnumEntry, 2> entries{{{0, "ScreenSpaceOverlay"}, {2, "WorldSpace"}}};
};
