#pragma once
// Input state for one frame: keys, the primary pointer (mouse button 0 or the first touch) and the stick that
// scripted input drives. The platform (SDL events or a script) feeds it during the input stage of the frame;
// "down" and "up" flags hold for the rest of that frame.
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // Button 0 is the primary pointer; the others are not tracked.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Pixels, origin bottom-left, z = 0.
    static Vector3 mousePosition();
    static int touchCount();
    static int pointerDownFrame();

    // The stick set by scripted input (or tests); `scriptedStickActive` tells whether it is held away from zero.
    static Vector2 scriptedStick();
    static bool scriptedStickActive();

    // Platform side.
    static void BeginFrame(); // clears the per-frame flags
    static void SetKey(KeyCode key, bool down);
    static void SetPointer(bool down, Vector2 positionPixels);
    static void MovePointer(Vector2 positionPixels);
    static void SetTouchCount(int count);
    static void SetScriptedStick(Vector2 value);
    static void Reset();
};

} // namespace engine
