#include "Novu/Core/Utils.h"

#include "Novu/Extensions/RendererExtensions.h"
#include "Novu/UI/TextPopUpArgs.h"
#include "Novu/UI/UISignals.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/task/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"

#include <cmath>

namespace Novu::Utils {

namespace {
int HalfWidth() {
    return engine::Screen::width() / 2;
}
int HalfHeight() {
    return engine::Screen::height() / 2;
}
} // namespace

engine::Vector2 GetScreenPos(const engine::Vector3& worldPos) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera)
        throw engine::MissingReferenceError("Utils::GetScreenPos: the scene has no main camera.");
    const engine::Vector3 screen = camera->WorldToScreenPoint(worldPos);
    return {screen.x, screen.y};
}

engine::Vector2 GetScreenCenterPos(const engine::Vector2& offset) {
    return {static_cast<float>(HalfWidth()) + offset.x, static_cast<float>(HalfHeight()) + offset.y};
}

engine::Vector3 GetScreenCenterPos(int xOffset, int yOffset) {
    return {static_cast<float>(HalfWidth() + xOffset), static_cast<float>(HalfHeight() + yOffset), 0.0f};
}

engine::Vector3 GetCanvasCenterPos() {
    return {static_cast<float>(HalfWidth()), static_cast<float>(HalfHeight()), 0.0f};
}

float Remap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

bool IsInRange(int value, int min, int max) {
    return min <= value && value <= max;
}

float ToRadian(float angle) {
    return angle * 0.017453292f;
}

engine::Vector3 GetCircularOffset(float radius, float angle, float y) {
    return {std::cos(angle) * radius, y, std::sin(angle) * radius};
}

float RandomRange(float min, float max) {
    return engine::Random::Range(min, max);
}

engine::Vector3 RngVector3(float min, float max) {
    const float x = engine::Random::Range(min, max);
    const float y = engine::Random::Range(min, max);
    const float z = engine::Random::Range(min, max);
    return {x, y, z};
}

bool RngRoll(float chance) {
    return static_cast<float>(engine::Random::Range(0, 100)) < chance;
}

void TimeCounter(float& time, const std::function<void()>& action, bool wait) {
    if (wait)
        return;
    if (time > 0.0f)
        time -= engine::Time::deltaTime();
    else
        action();
}

void DelayedCall(float delay, std::function<void()> action, bool unscaled) {
    engine::Tweens::DelayedCall(delay, std::move(action), unscaled);
}

engine::Task<> DelayedCallAsync(float delay, std::function<void()> action, bool unscaled,
                                engine::CancellationToken token) {
    co_await engine::Delay(delay, unscaled, token);
    action();
}

bool IsPointerOverUI() {
    engine::EventSystem& events = engine::EventSystem::current();
    if (events.IsPointerOverGameObject())
        return true;
    const engine::Vector3 pointer = engine::Input::mousePosition();
    return !events.RaycastAll({pointer.x, pointer.y}).empty();
}

void DamageEffectMPB(engine::MeshRenderer& renderer, const std::string& shaderProperty, const std::string& hexColor,
                     float duration) {
    Extensions::RendererExtensions::DamageEffectMPB(renderer, shaderProperty, hexColor, duration);
}
void DamageEffectMPB(engine::SkinnedMeshRenderer& renderer, const std::string& shaderProperty,
                     const std::string& hexColor, float duration) {
    Extensions::RendererExtensions::DamageEffectMPB(renderer, shaderProperty, hexColor, duration);
}

namespace {
bool IsZero(const engine::Color& c) {
    return c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a < 9.99999944e-11f;
}
} // namespace

void ThrowCanvasTextPopup(const std::string& text, const engine::Vector3& position, engine::Sprite* icon,
                          const engine::Color& color, float scaleFactor) {
    const engine::Vector3 at = position.sqrMagnitude() < 9.99999944e-11f ? GetCanvasCenterPos() : position;
    UISignals::OnTextPopUpRequest.Invoke(
        TextPopUpArgs(icon, text, at, IsZero(color) ? engine::Color::white() : color, false, scaleFactor));
}

void ThrowWorldTextPopUp(const std::string& text, const engine::Vector3& position, engine::Sprite* icon,
                         const engine::Color& color, float scaleFactor) {
    UISignals::OnTextPopUpRequest.Invoke(
        TextPopUpArgs(icon, text, position, IsZero(color) ? engine::Color::white() : color, true, scaleFactor));
}

} // namespace Novu::Utils
