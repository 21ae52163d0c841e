#pragma once
// The pointer's way into the UI. Each frame, right after input is fed, it finds the topmost raycast target under
// the pointer (root canvases by sorting order, screen-space ones over world-space ones; later siblings over
// earlier ones; canvas groups that do not block raycasts let it through) and turns a press and release on the
// same control into a click.
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <optional>
#include <vector>

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class Selectable;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    // The control that receives the pointer there (the first one found from the hit upwards), if any.
    Selectable* selectable = nullptr;
};

class EventSystem {
public:
    static EventSystem& current();

    // Whether the pointer is over a raycast target right now (or over the debug panel, which sits above the UI).
    bool IsPointerOverGameObject() const;
    static bool IsPointerOverUI() { return current().IsPointerOverGameObject(); }

    // Every raycast target under `screenPoint` (pixels, origin bottom-left), topmost first.
    std::vector<RaycastResult> RaycastAll(const Vector2& screenPoint) const;
    std::optional<RaycastResult> Raycast(const Vector2& screenPoint) const;

    // The control pressed and not yet released, or nullptr.
    Selectable* pressed() const { return m_Pressed.get(); }

    // One frame of pointer handling (the engine runs it in the input stage).
    void Process();
    void Reset();

private:
    Ref<Selectable> m_Pressed;
};

} // namespace engine
