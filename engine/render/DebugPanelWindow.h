#pragma once
// The debug options panel as a developer window: opened and closed by F1 or a three-finger tap (read from the
// engine's input, so scripted input can open it too), drawn with ImGui on top of everything when frames are drawn.
#include "engine/math/Rect.h"

#include <optional>
#include <string_view>

namespace engine {

class DebugPanelWindow {
public:
    static bool isOpen();
    static void SetOpen(bool open);
    static void Toggle();
    // Whether the pointer was over the panel in the last drawn frame (the game's UI should ignore it then).
    static bool pointerOverPanel();

    // Where the button of an action ("Category/Name") was drawn in the last frame, in pixels with the origin
    // bottom-left; nullopt when it was not drawn.
    static std::optional<Rect> buttonRect(std::string_view qualifiedName);

    // Renderer side: draws the window inside the ImGui frame when open.
    static void Draw();
};

// Recognises a tap of three fingers: three (or more) fingers down together, all lifted within `maxSeconds` of the
// third landing.
class ThreeFingerTap {
public:
    explicit ThreeFingerTap(float maxSeconds = 0.6f) : m_MaxSeconds(maxSeconds) {}
    // Feed once per frame; true on the frame the tap completes.
    bool Update(int touchCount, float time);

private:
    float m_MaxSeconds;
    bool m_Armed = false;
    bool m_Expired = false;
    float m_Since = 0.0f;
};

} // namespace engine
