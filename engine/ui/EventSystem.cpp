/*
 * Turns mouse button edges into presses and clicks on controls. A frame hook runs Process, which
 * refreshes the canvases, raycasts, and keeps the control under a press in m_Pressed until the
 * release; a click needs the release to hit that same control. RaycastAll goes through roots and
 * their items in reverse drawing order, so its first hit is the topmost.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/DebugPanelWindow.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTraversal.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include <exception>

namespace engine {
namespace {

// Climbs to the nearest enabled control, so a press on a label inside a button reaches the button.
// A control that is enabled but not interactable is still returned, and shields those above it.
Selectable* HandlerFor(GameObject* hit) {
    for (GameObject* go = hit; go; go = go->ParentObject())
        for (Selectable* s : go->GetComponents<Selectable>())
            if (s->enabled())
                return s;
    return nullptr;
}

Vector2 PointerPosition() {
    const Vector3 p = Input::mousePosition();
    return Vector2(p.x, p.y);
}

// Runs after the platform or the script has fed this frame's input (order 0).
const int kHook = AddFrameHook(FrameStage::Input, 100, [] { EventSystem::current().Process(); });
const int kShutdown = World::Get().AddShutdownListener([] { EventSystem::current().Reset(); });

} // namespace

EventSystem& EventSystem::current() {
    static EventSystem system;
    return system;
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& screenPoint) const {
    std::vector<RaycastResult> hits;
    const auto roots = Canvas::RootCanvases();
    for (auto canvas = roots.rbegin(); canvas != roots.rend(); ++canvas) {
        const auto items = CanvasTraversal::Collect(**canvas);
        for (auto item = items.rbegin(); item != items.rend(); ++item) {
            Graphic* graphic = item->graphic;
            if (!item->blocksRaycasts || !graphic->raycastTarget())
                continue;
            std::array<Vector2, 4> quad;
            // The order matters: a failed ScreenQuad may leave the quad partly unset, and the
            // short circuit keeps Contains from reading it.
            if (!CanvasTraversal::ScreenQuad(**canvas, graphic->rectTransform(), quad) ||
                !CanvasTraversal::Contains(quad, screenPoint))
                continue;
            GameObject* go = &graphic->gameObject();
            hits.push_back(RaycastResult{go, graphic, *canvas, HandlerFor(go)});
        }
    }
    return hits;
}

std::optional<RaycastResult> EventSystem::Raycast(const Vector2& screenPoint) const {
    auto hits = RaycastAll(screenPoint);
    if (hits.empty())
        return std::nullopt;
    return hits.front();
}

bool EventSystem::IsPointerOverGameObject() const {
    return Raycast(PointerPosition()).has_value();
}

void EventSystem::Process() {
    const bool down = Input::GetMouseButtonDown(0);
    const bool up = Input::GetMouseButtonUp(0);
    // Frames without a button edge skip the layout refresh and the raycast.
    if (!down && !up)
        return;
    Canvas::ForceUpdateCanvases();
    const Vector2 position = PointerPosition();
    // Press is handled before release, so a tap that begins and ends within one frame still
    // clicks.
    if (down) {
        // A control still recorded here never got its release, so it is let up before another
        // takes its place.
        if (Selectable* old = m_Pressed.get())
            old->OnPointerUp();
        // The developer panel draws over the UI and takes the pointer first.
        const auto hit = DebugPanelWindow::pointerOverPanel() ? std::nullopt : Raycast(position);
        Selectable* target = hit ? hit->selectable : nullptr;
        // Recorded even when not interactable. Interactability is asked again at release, so what
        // counts for the click is the state at that moment.
        m_Pressed = target;
        if (target && target->IsInteractable())
            target->OnPointerDown();
    }
    if (up) {
        Selectable* pressedControl = m_Pressed.get();
        // Cleared before the callbacks, so a click handler that asks pressed() gets nullptr, and a
        // throwing handler leaves no press behind.
        m_Pressed.Reset();
        if (!pressedControl)
            return;
        pressedControl->OnPointerUp();
        const auto hit = Raycast(position);
        if (hit && hit->selectable == pressedControl && pressedControl->IsInteractable()) {
            // A standard exception from a listener is logged against the control's object instead
            // of escaping the frame hook.
            try {
                pressedControl->OnPointerClick();
            } catch (const std::exception& e) {
                Log::Exception(e, &pressedControl->gameObject());
            }
        }
    }
}

void EventSystem::Reset() {
    m_Pressed.Reset();
}

} // namespace engine
