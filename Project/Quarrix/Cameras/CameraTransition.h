#pragma once
// The full-screen overlay that fades the screen to black and back around the change between the base and a mine.
// A fade-in waits until the mine has been generated (GameManager::TransitionValid), giving up after 10 s.
#include "Novu/Core/Singleton.h"

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/CanvasGroup.h"

#include <functional>

namespace Project::Quarrix {

class CameraTransition : public Singleton<CameraTransition> {
public:
    // How long a fade-in waits for the mine before it fades in anyway (with an error).
    static constexpr float kTransitionTimeout = 10.0f;

    // Waits `delay` seconds (scaled), then fades to black over `duration`; the overlay blocks touches.
    engine::Task<> FadeOut(float duration = 1.0f, float delay = 0.0f);
    // Waits `delay` seconds, then for the mine, then clears over `duration`; the overlay lets touches through.
    engine::Task<> FadeIn(float duration = 1.0f, float delay = 0.0f);
    // Fades out, calls `onFadeOut`, waits `waitDelay`, calls `onFadeIn`, fades in.
    engine::Task<> FadeOutIn(float duration = 1.0f, float fadingDelay = 0.5f, float waitDelay = 0.2f,
                             std::function<void()> onFadeOut = {}, std::function<void()> onFadeIn = {});

    void Serialize(engine::Fields& f) override;

    engine::Ref<engine::CanvasGroup> m_TranstionCG;

private:
    engine::Task<> Fade(bool blocks, float alpha, float duration);
};

} // namespace Project::Quarrix
