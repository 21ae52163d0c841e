#pragma once
// Small functions the game calls from many places: screen points, remaps, random draws, countdowns, delayed calls,
// circular offsets, the pointer-over-UI test, the renderer flash and the pop-up requests.
#include "engine/core/Cancellation.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/task/Task.h"

#include <functional>
#include <string>

namespace engine {
class MeshRenderer;
class SkinnedMeshRenderer;
class Sprite;
} // namespace engine

namespace Novu::Utils {

// Screen points: half sizes are the screen's pixel size divided by 2 as integers.
// x and y of the main camera's view of `worldPos` in pixels (origin bottom-left); throws without a main camera.
engine::Vector2 GetScreenPos(const engine::Vector3& worldPos);
engine::Vector2 GetScreenCenterPos(const engine::Vector2& offset);
engine::Vector3 GetScreenCenterPos(int xOffset = 0, int yOffset = 0);
engine::Vector3 GetCanvasCenterPos();

// Not clamped: values outside [from1, to1] map outside [from2, to2].
float Remap(float value, float from1, float to1, float from2, float to2);
bool IsInRange(int value, int min, int max);
float ToRadian(float angle);
// A point on a horizontal circle of `radius` at `angle` radians, at height `y`.
engine::Vector3 GetCircularOffset(float radius, float angle, float y = 0.0f);

// Both ends included.
float RandomRange(float min, float max);
engine::Vector3 RngVector3(float min, float max);
// Succeeds when a draw from 0 to 99 is below `chance` (percent): 0 never succeeds, 100 always does.
bool RngRoll(float chance);

// One step of a countdown the caller owns and runs every frame: while `time` is above 0 the frame's scaled delta
// is taken off; at 0 or below `action` runs, on every step, until the caller raises `time` again.
void TimeCounter(float& time, const std::function<void()>& action, bool wait = false);
// Runs `action` after `delay` seconds through an empty tween sequence; bound to no object, not cancellable.
void DelayedCall(float delay, std::function<void()> action, bool unscaled = false);
// Waits `delay` seconds in the update stage, then runs `action`. A cancelled token ends the task cancelled without
// running it; an exception from `action` faults the task.
engine::Task<> DelayedCallAsync(float delay, std::function<void()> action, bool unscaled = false,
                                engine::CancellationToken token = {});

// The pointer is over a UI raycast target.
bool IsPointerOverUI();

// The renderer flash with its own default duration.
void DamageEffectMPB(engine::MeshRenderer& renderer, const std::string& shaderProperty,
                     const std::string& hexColor = "#d1431f", float duration = 0.2f);
void DamageEffectMPB(engine::SkinnedMeshRenderer& renderer, const std::string& shaderProperty,
                     const std::string& hexColor = "#d1431f", float duration = 0.2f);

// Floating texts. A canvas text at (0, 0, 0) shows at the screen centre; a colour of (0, 0, 0, 0) shows white.
void ThrowCanvasTextPopup(const std::string& text, const engine::Vector3& position = engine::Vector3::zero(),
                          engine::Sprite* icon = nullptr, const engine::Color& color = engine::Color::clear(),
                          float scaleFactor = 1.0f);
void ThrowWorldTextPopUp(const std::string& text, const engine::Vector3& position, engine::Sprite* icon = nullptr,
                         const engine::Color& color = engine::Color::clear(), float scaleFactor = 1.0f);

} // namespace Novu::Utils
