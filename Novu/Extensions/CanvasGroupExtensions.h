#pragma once
// Showing, hiding and fading canvas groups; "shown" is alpha 1, interactable and blocking raycasts, "hidden" the
// opposite. Also the register/unregister form of a button's click listener.
#include "engine/core/Cancellation.h"
#include "engine/core/Event.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace Novu::Extensions::CanvasGroupExtensions {

void SetAlpha(engine::CanvasGroup& canvasGroup, float alpha);
void SetInteractable(engine::CanvasGroup& canvasGroup, bool interactable);
void SetBlocksRaycasts(engine::CanvasGroup& canvasGroup, bool blocksRaycasts);

// Shown when `toggle`, else hidden.
void Toggle(engine::CanvasGroup& canvasGroup, bool toggle);
// Flips: alpha 0 when above 0, else 1; interactable and raycast blocking are each inverted on their own.
void Toggle(engine::CanvasGroup& canvasGroup);

// Alpha at once; interactable and raycast blocking = `toggle`.
void ToggleAlpha(engine::CanvasGroup& canvasGroup, bool toggle, float alpha);
// A fade to `alpha` that nobody awaits; interactable and raycast blocking = `toggle` at once.
void ToggleAlpha(engine::CanvasGroup& canvasGroup, bool toggle, float alpha, float duration);
// Interactable and raycast blocking = `toggle` at once, then a fade to `alpha` that completes when it ends.
// Cancelled during the fade: the fade stops where it stands and the task still completes normally. Already
// cancelled at the call: the fade is killed at once and the task ends cancelled.
engine::Task<> ToggleAlphaAsync(engine::CanvasGroup& canvasGroup, bool toggle, float alpha, float duration,
                                engine::CancellationToken token = {});

bool IsOpen(const engine::CanvasGroup& canvasGroup);

// Adds `callback` to the button's click listeners when `subscribe`, removes it (by identity) otherwise.
void Register(engine::Button& button, bool subscribe, const engine::Delegate<void()>& callback);

} // namespace Novu::Extensions::CanvasGroupExtensions
