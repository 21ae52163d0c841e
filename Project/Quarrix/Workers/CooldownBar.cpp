/*
 * Runs a slider from full to empty between a fade-in and a fade-out. The availability flag queues
 * starts during a fade-in, and resetting the external token drops waits and fades still pending.
 */
#include "Project/Quarrix/Workers/CooldownBar.h"

#include "Novu/Extensions/CanvasGroupExtensions.h"
#include "Novu/Extensions/TweenExtensions.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/task/Waits.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

ENGINE_REGISTER_COMPONENT(Project::Quarrix::CooldownBar)

namespace Project::Quarrix {

namespace CG = Novu::Extensions::CanvasGroupExtensions;

void CooldownBar::Serialize(engine::Fields& f) {
    f("m_Slider", m_Slider);
    f("m_CanvasGroup", m_CanvasGroup);
}

void CooldownBar::Subscriptions(bool subscribe) {
    (void)subscribe;
}

void CooldownBar::Setup() {
    CG::Toggle(*m_CanvasGroup, false);
}

engine::Task<> CooldownBar::StartCooldown(float duration, bool overrideCD) {
    if (overrideCD) {
        ResetExternalToken();
        Novu::Extensions::TweenExtensions::KillIfIsAlive(m_CooldownTween);
        // A start dropped during its fade-in may have left the flag false, which would hold the
        // wait below.
        m_IsAvailable = true;
    }
    // Tested from the next frame on, also when the bar is free now.
    co_await engine::WaitUntil([this] { return m_IsAvailable; }, m_ExternalToken());
    m_IsAvailable = false;
    m_Slider->SetValue(1.0f);
    Novu::Extensions::TweenExtensions::KillIfIsAlive(m_CooldownTween);
    co_await CG::ToggleAlphaAsync(*m_CanvasGroup, true, 1.0f, kFadeDuration, m_ExternalToken());
    engine::Slider* slider = m_Slider.get();
    m_CooldownTween = engine::Tweens::SliderValue(*slider, 0.0f, duration).SetEase(engine::Ease::Linear);
    m_CooldownTween.OnComplete([this] { OnCdComplete(); });
    // Free again once the run-down begins, not when it ends, so a later start can replace a
    // running countdown.
    m_IsAvailable = true;
}

// Runs as a tween callback, which cannot await, so the fade is started and forgotten.
void CooldownBar::OnCdComplete() {
    CG::ToggleAlphaAsync(*m_CanvasGroup, false, 0.0f, kFadeDuration, m_ExternalToken()).Forget();
}

engine::Task<> CooldownBar::CancelCooldown() {
    // Reset first, so that the fade-out below takes its token after the old waits are ended.
    ResetExternalToken();
    Novu::Extensions::TweenExtensions::KillIfIsAlive(m_CooldownTween);
    co_await CG::ToggleAlphaAsync(*m_CanvasGroup, false, 0.0f, kFadeDuration, m_ExternalToken());
    m_IsAvailable = true;
}

} // namespace Project::Quarrix
