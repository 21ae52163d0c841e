#pragma once
// Turns the window's mouse and touch events into the engine's one primary pointer: the mouse's left button, or
// the first finger that goes down while no finger is primary (later fingers only count towards touchCount, and
// never take over, so the pointer does not jump when the first finger lifts). Positions are pixels, origin
// bottom-left.
#include "engine/math/Vector2.h"

#include <cstdint>
#include <vector>

namespace engine {

class PointerTracker {
public:
    void MouseButton(bool down, Vector2 position);
    void MouseMove(Vector2 position);
    void FingerDown(std::int64_t finger, Vector2 position);
    void FingerMove(std::int64_t finger, Vector2 position);
    void FingerUp(std::int64_t finger, Vector2 position);
    // Drops every finger (the window lost focus: their up events may never come).
    void Reset();

    int touchCount() const noexcept { return static_cast<int>(m_Fingers.size()); }

private:
    std::vector<std::int64_t> m_Fingers;
    std::int64_t m_Primary = -1;
    bool m_HasPrimary = false;
};

} // namespace engine
