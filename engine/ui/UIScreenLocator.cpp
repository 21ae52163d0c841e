// Tells scripted clicks and tests where a UI element is on screen: the centre of its rectangle, through the main
// camera for a world-space canvas. Asked before the camera's own locator for scene objects.
#include "engine/core/GameObject.h"
#include "engine/input/ScreenLocator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

std::optional<Vector2> LocateUI(const GameObject& object) {
    const auto* rect = object.GetComponent<RectTransform>();
    if (!rect)
        return std::nullopt;
    const Canvas* canvas = rect->rootCanvas();
    if (!canvas)
        return std::nullopt;
    const auto corners = rect->GetWorldCorners();
    Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    if (canvas->renderMode() == RenderMode::WorldSpace) {
        const Camera* camera = Camera::main();
        if (!camera)
            return std::nullopt;
        centre = camera->WorldToScreenPoint(centre);
        if (centre.z <= 0.0f)
            return std::nullopt;
    }
    return Vector2(centre.x, centre.y);
}

const bool kRegistered = (AddScreenLocator(0, &LocateUI), true);

} // namespace
} // namespace engine
