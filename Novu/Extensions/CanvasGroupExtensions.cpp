#include "Novu/Extensions/CanvasGroupExtensions.h"

#include "engine/task/Waits.h"
#include "engine/tween/Tweens.h"

namespace Novu::Extensions::CanvasGroupExtensions {

void SetAlpha(engine::CanvasGroup& canvasGroup, float alpha) {
    canvasGroup.SetAlpha(alpha);
}
void SetInteractable(engine::CanvasGroup& canvasGroup, bool interactable) {
    canvasGroup.SetInteractable(interactable);
}
void SetBlocksRaycasts(engine::CanvasGroup& canvasGroup, bool blocksRaycasts) {
    canvasGroup.SetBlocksRaycasts(blocksRaycasts);
}

void Toggle(engine::CanvasGroup& canvasGroup, bool toggle) {
    canvasGroup.SetAlpha(toggle ? 1.0f : 0.0f);
    canvasGroup.SetInteractable(toggle);
    canvasGroup.SetBlocksRaycasts(toggle);
}

void Toggle(engine::CanvasGroup& canvasGroup) {
    canvasGroup.SetAlpha(canvasGroup.alpha() > 0.0f ? 0.0f : 1.0f);
    canvasGroup.SetInteractable(!canvasGroup.interactable());
    canvasGroup.SetBlocksRaycasts(!canvasGroup.blocksRaycasts());
}

void ToggleAlpha(engine::CanvasGroup& canvasGroup, bool toggle, float alpha) {
    canvasGroup.SetAlpha(alpha);
    canvasGroup.SetInteractable(toggle);
    canvasGroup.SetBlocksRaycasts(toggle);
}

void ToggleAlpha(engine::CanvasGroup& canvasGroup, bool toggle, float alpha, float duration) {
    engine::Tweens::Fade(canvasGroup, alpha, duration);
    canvasGroup.SetInteractable(toggle);
    canvasGroup.SetBlocksRaycasts(toggle);
}

engine::Task<> ToggleAlphaAsync(engine::CanvasGroup& canvasGroup, bool toggle, float alpha, float duration,
                                engine::CancellationToken token) {
    canvasGroup.SetInteractable(toggle);
    canvasGroup.SetBlocksRaycasts(toggle);
    engine::Tween fade = engine::Tweens::Fade(canvasGroup, alpha, duration);
    co_await engine::AwaitTween(fade, token);
}

bool IsOpen(const engine::CanvasGroup& canvasGroup) {
    return canvasGroup.alpha() > 0.0f;
}

void Register(engine::Button& button, bool subscribe, const engine::Delegate<void()>& callback) {
    if (subscribe)
        button.onClick().AddListener(callback);
    else
        button.onClick().RemoveListener(callback);
}

} // namespace Novu::Extensions::CanvasGroupExtensions
