/*
 * Passes mouse events straight to Input and reduces touches to one pointer plus a finger count.
 * The primary finger alone moves or releases the pointer; when it lifts, fingers still down stay
 * passive, and the next one to land becomes primary.
 */
#include "engine/render/PointerTracker.h"

#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

void PointerTracker::MouseButton(bool down, Vector2 position) {
    Input::SetPointer(down, position);
}
void PointerTracker::MouseMove(Vector2 position) {
    Input::MovePointer(position);
}

void PointerTracker::FingerDown(std::int64_t finger, Vector2 position) {
    // A repeated down event for the same finger must not count twice.
    if (std::find(m_Fingers.begin(), m_Fingers.end(), finger) == m_Fingers.end())
        m_Fingers.push_back(finger);
    Input::SetTouchCount(touchCount());
    if (!m_HasPrimary) {
        m_HasPrimary = true;
        m_Primary = finger;
        Input::SetPointer(true, position);
    }
}

void PointerTracker::FingerMove(std::int64_t finger, Vector2 position) {
    // m_Primary keeps its old id after a lift, so m_HasPrimary has to be checked too.
    if (m_HasPrimary && finger == m_Primary)
        Input::MovePointer(position);
}

void PointerTracker::FingerUp(std::int64_t finger, Vector2 position) {
    m_Fingers.erase(std::remove(m_Fingers.begin(), m_Fingers.end(), finger), m_Fingers.end());
    Input::SetTouchCount(touchCount());
    if (m_HasPrimary && finger == m_Primary) {
        m_HasPrimary = false;
        Input::SetPointer(false, position);
    }
}

void PointerTracker::Reset() {
    m_Fingers.clear();
    Input::SetTouchCount(0);
    if (m_HasPrimary) {
        m_HasPrimary = false;
        // No event supplies a position here, so the release uses the pointer's current one.
        Input::SetPointer(false, Vector2(Input::mousePosition()));
    }
}

} // namespace engine
