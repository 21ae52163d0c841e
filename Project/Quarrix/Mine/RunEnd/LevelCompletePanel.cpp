/*
 * Reacts to the level end by filling the summary list and fading the panel in. The continue action
 * runs the other way: it fades the panel out, starts the camera transition and changes the game
 * state from that transition's fade-out callback. Both panel fades are started without being
 * awaited.
 */
#include "Project/Quarrix/Mine/RunEnd/LevelCompletePanel.h"

#include "Project/Quarrix/Cameras/CameraTransition.h"
#include "Project/Quarrix/Core/GameManager.h"
#include "Project/Quarrix/Core/GameSignals.h"
#include "Project/Quarrix/Mine/RunEnd/MineSummaryInitializer.h"

#include "Novu/Extensions/CanvasGroupExtensions.h"

#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"

#include <functional>
#include <utility>

ENGINE_REGISTER_COMPONENT(Project::Quarrix::LevelCompletePanel)
ENGINE_REGISTER_METHOD(Project::Quarrix::LevelCompletePanel, ContinueAsync)

namespace Project::Quarrix {

namespace CG = Novu::Extensions::CanvasGroupExtensions;

void LevelCompletePanel::OnInitialize() {
    m_MineSummaryInitializer = GetComponentInChildren<MineSummaryInitializer>(true);
    m_Cg = GetComponent<engine::CanvasGroup>();
    if (engine::CanvasGroup* cg = m_Cg.get())
        CG::Toggle(*cg, false);
    else
        engine::Log::Error("LevelCompletePanel: no CanvasGroup on the panel's object", this);
}

void LevelCompletePanel::Subscriptions(bool subscribe) {
    // The delegate is built anew on each call; removal matches the earlier one by object and
    // method.
    const engine::Delegate<void()> levelEnd(this, &LevelCompletePanel::OnLevelComplete);
    if (subscribe)
        GameSignals::LevelEndSignal.Add(levelEnd);
    else
        GameSignals::LevelEndSignal.Remove(levelEnd);
}

void LevelCompletePanel::OnLevelComplete() {
    // The rows are built before the fade starts, so the list is already filled as the panel
    // becomes visible.
    if (MineSummaryInitializer* summary = m_MineSummaryInitializer.get())
        summary->Initialize();
    if (engine::CanvasGroup* cg = m_Cg.get())
        CG::ToggleAlphaAsync(*cg, true, 1.0f, kPanelFadeDuration).Forget();
}

void LevelCompletePanel::ContinueAsync() {
    Continue().Forget();
}

engine::Task<> LevelCompletePanel::Continue() {
    if (engine::CanvasGroup* cg = m_Cg.get())
        CG::ToggleAlphaAsync(*cg, false, 0.0f, kPanelFadeDuration).Forget();
    // The state change is passed in as a callback because code after the co_await would run only
    // when the whole transition has ended.
    std::function<void()> onFadeOut = [this] { OnFadeOut(); };
    std::function<void()> onFadeIn;
    engine::Task<> transition =
        CameraTransition::Instance()->FadeOutIn(1.0f, 0.5f, 0.1f, std::move(onFadeOut), std::move(onFadeIn));
    co_await std::move(transition);
}

void LevelCompletePanel::OnFadeOut() {
    // This state makes MineSummaryInitializer release its rows and forget the run's counts.
    GameManager::ChangeGameState(GameState::IdleArcade);
}

} // namespace Project::Quarrix
