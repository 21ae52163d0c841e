#pragma once
// Where an object appears on screen, in pixels (origin bottom-left). The UI module answers for UI elements (the
// centre of their on-screen rectangle) and the renderer for scene objects (their position projected through the
// main camera); scripted clicks and tests ask here without knowing either.
#include "engine/math/Vector2.h"

#include <functional>
#include <optional>

namespace engine {

class GameObject;

using ScreenLocator = std::function<std::optional<Vector2>(const GameObject&)>;

// Locators are asked by ascending priority; the first answer wins.
void AddScreenLocator(int priority, ScreenLocator locator);
// The object's on-screen point, or nullopt when it is not on screen (or nothing can tell).
std::optional<Vector2> LocateOnScreen(const GameObject& object);

} // namespace engine
