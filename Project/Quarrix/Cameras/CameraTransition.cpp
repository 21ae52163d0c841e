/*
 * Runs the overlay's fades as coroutines built on one private Fade. FadeOut and FadeIn put a delay
 * in front of it, and FadeOutIn strings them together, running its callbacks between the two
 * fades. The delays take the destroy token, as does the wait in FadeIn for GameManager to report
 * the transition valid.
 */
#include "Project/Quarrix/Cameras/CameraTransition.h"

#include "Project/Quarrix/Core/GameManager.h"

#include "Novu/Extensions/CanvasGroupExtensions.h"

#include "engine/content/Registry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/task/Waits.h"

namespace Project::Quarrix {

void CameraTransition::Serialize(engine::Fields& f) {
    f("m_TranstionCG", m_TranstionCG);
}

engine::Task<> CameraTransition::Fade(bool blocks, float alpha, float duration) {
    engine::CanvasGroup* overlay = m_TranstionCG.get();
    // Without an overlay the fade ends at once and the awaiting sequence carries on, so FadeOutIn
    // still runs its callbacks.
    if (!overlay) {
        engine::Log::Error("CameraTransition: there is no overlay canvas group (m_TranstionCG) to fade", this);
        co_return;
    }
    co_await Novu::Extensions::CanvasGroupExtensions::ToggleAlphaAsync(*overlay, blocks, alpha, duration);
}

engine::Task<> CameraTransition::FadeOut(float duration, float delay) {
    co_await engine::Delay(delay, m_DestroyToken());
    co_await Fade(true, 1.0f, duration);
}

engine::Task<> CameraTransition::FadeIn(float duration, float delay) {
    co_await engine::Delay(delay, m_DestroyToken());
    // Taken after the delay, which therefore does not count towards the timeout: with a delay of 2
    // s, FadeIn gives up about 12 s after the call.
    const float since = engine::Time::time();
    auto readyOrTimedOut = [since] {
        return GameManager::TransitionValid() || engine::Time::time() - since >= kTransitionTimeout;
    };
    co_await engine::WaitUntil(readyOrTimedOut, m_DestroyToken());
    // The wait ends for either reason, so validity is asked again to tell a timeout from success.
    if (!GameManager::TransitionValid())
        engine::Log::Error("CameraTransition: the mine was not ready after 10 s; fading in without it", this);
    co_await Fade(false, 0.0f, duration);
}

engine::Task<> CameraTransition::FadeOutIn(float duration, float fadingDelay, float waitDelay,
                                           std::function<void()> onFadeOut, std::function<void()> onFadeIn) {
    co_await FadeOut(duration, fadingDelay);
    if (onFadeOut)
        onFadeOut();
    co_await engine::Delay(waitDelay, m_DestroyToken());
    if (onFadeIn)
        onFadeIn();
    co_await FadeIn(duration, 0.0f);
}

} // namespace Project::Quarrix

ENGINE_REGISTER_COMPONENT(Project::Quarrix::CameraTransition)
