/*
 * Keeps one shared input state that the platform side writes and game code reads. BeginFrame has
 * to run before a frame's events are fed: it clears the press and release flags, and SetKey and
 * SetPointer then raise them by comparing the new state with the held one. Held keys, pointer
 * position, touch count and stick carry over between frames until they are set again or Reset.
 */
#include "engine/input/Input.h"

#include "engine/core/Time.h"

#include <array>

namespace engine {
namespace {
struct InputState {
    std::array<bool, static_cast<std::size_t>(KeyCode::Count)> held{};
    std::array<bool, static_cast<std::size_t>(KeyCode::Count)> down{};
    std::array<bool, static_cast<std::size_t>(KeyCode::Count)> up{};
    bool pointerHeld = false;
    bool pointerDown = false;
    bool pointerUp = false;
    // Stays -1 until the first press.
    int pointerDownFrame = -1;
    Vector2 pointer{};
    int touches = 0;
    Vector2 stick{};
};
InputState& S() {
    static InputState state;
    return state;
}
std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }
} // namespace

bool Input::GetKey(KeyCode key) { return S().held[Index(key)]; }
bool Input::GetKeyDown(KeyCode key) { return S().down[Index(key)]; }
bool Input::GetKeyUp(KeyCode key) { return S().up[Index(key)]; }

bool Input::GetMouseButton(int button) { return button == 0 && S().pointerHeld; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && S().pointerDown; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().pointerUp; }
Vector3 Input::mousePosition() { return Vector3(S().pointer.x, S().pointer.y, 0.0f); }
int Input::touchCount() { return S().touches; }
int Input::pointerDownFrame() { return S().pointerDownFrame; }

Vector2 Input::scriptedStick() { return S().stick; }
bool Input::scriptedStickActive() { return S().stick.sqrMagnitude() > 0.0f; }

void Input::BeginFrame() {
    auto& s = S();
    s.down.fill(false);
    s.up.fill(false);
    s.pointerDown = false;
    s.pointerUp = false;
}

// Flags mark a change of state, so a repeated key-down while the key is held raises nothing. A
// press and release fed within one frame leave both flags set and held false, so the tap is still
// seen.
void Input::SetKey(KeyCode key, bool down) {
    auto& s = S();
    const auto i = Index(key);
    if (down && !s.held[i])
        s.down[i] = true;
    if (!down && s.held[i])
        s.up[i] = true;
    s.held[i] = down;
}

void Input::SetPointer(bool down, Vector2 positionPixels) {
    auto& s = S();
    s.pointer = positionPixels;
    if (down && !s.pointerHeld) {
        s.pointerDown = true;
        // The frame about to run (input is fed before time advances).
        s.pointerDownFrame = Time::frameCount() + 1;
    }
    if (!down && s.pointerHeld)
        s.pointerUp = true;
    s.pointerHeld = down;
}

void Input::MovePointer(Vector2 positionPixels) { S().pointer = positionPixels; }
void Input::SetTouchCount(int count) { S().touches = count < 0 ? 0 : count; }
void Input::SetScriptedStick(Vector2 value) { S().stick = value; }
// Held keys and the pointer are let go without raising their up flags.
void Input::Reset() { S() = InputState{}; }

} // namespace engine
