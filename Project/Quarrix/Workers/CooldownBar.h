#pragma once
// The small bar that floats above a sleeping worker: hidden until a rest begins, then faded in and run down from
// full to empty over the rest, and faded out when it is empty.
#include "Novu/Core/MonoBase.h"

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"

namespace Project::Quarrix {

class CooldownBar : public Novu::MonoBase {
public:
    static constexpr float kFadeDuration = 0.25f;

    // Hides the bar at once (alpha 0, not interactable, not blocking raycasts).
    void Setup();
    // Shows the bar, sets it full and runs it down to empty over `duration` seconds, then fades it out. A start
    // while another fades in waits for that fade-in to end, unless `overrideCD` drops it.
    [[nodiscard]] engine::Task<> StartCooldown(float duration, bool overrideCD);
    // Stops the bar where it is and fades it out.
    [[nodiscard]] engine::Task<> CancelCooldown();

    void Serialize(engine::Fields& f) override;

    bool isAvailable() const noexcept { return m_IsAvailable; }
    engine::Tween cooldownTween() const noexcept { return m_CooldownTween; }

    engine::Ref<engine::Slider> m_Slider;
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;

protected:
    void Subscriptions(bool subscribe) override;

private:
    void OnCdComplete();

    engine::Tween m_CooldownTween;
    bool m_IsAvailable = true;
};

} // namespace Project::Quarrix
