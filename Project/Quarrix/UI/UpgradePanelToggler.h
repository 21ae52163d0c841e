#pragma once
// The floor zone of the base that opens the upgrade panel: standing on it with the stick released opens the panel,
// the next use of the stick closes it, and a player who stays on the zone and lets go again reopens it. While a
// tutorial step other than the panel's own guides, the zone refuses the player with a pop-up and a red flash.
#include "Project/Quarrix/Tutorial/TutorialID.h"

#include "Novu/Core/MonoBase.h"

#include "engine/core/Ref.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"

namespace engine {
class Collider;
}

namespace Project::Quarrix {

class UpgradePanelToggler : public Novu::MonoBase {
public:
    // Used from this long after opening, the stick closes the panel.
    static constexpr float kCloseListenDelay = 0.1f;

    // The panel is shown (kept by UpgradePanel; false again when the world shuts down).
    static inline bool IsPanelOpen = false;

    // The player entered the zone (started by the detector, not awaited).
    engine::Task<> Interact();
    // The player left the zone, or the panel opened: ends every wait of the zone and opens a fresh scope.
    void Disconnect();

    void Inject(engine::di::Injector& injector) override;
    void Serialize(engine::Fields& f) override;

    bool interactBlock() const noexcept { return m_InteractBlock; }
    TutorialID tutorialID() const noexcept { return m_TutorialID; }

    engine::Ref<engine::SpriteRenderer> m_SpriteRenderer;

protected:
    void Subscriptions(bool subscribe) override;

private:
    void Toggle();
    engine::Task<> ListenCloseInput();
    engine::Task<> ResetCheck();
    engine::Task<> ColorFeedback();
    void ResetColor();
    void KillColorTween();
    void Tint(const engine::Color& color);
    engine::Collider* m_Collider() const;
    void OnTutorialStarted(TutorialID id);
    void OnTutorialCompleted(TutorialID id);

    engine::Ref<engine::OnScreenJoystick> m_Joystick;
    TutorialID m_TutorialID = TutorialID::DrillUpgrade;
    bool m_InteractBlock = false;
    engine::Tween m_ColorTween;
};

} // namespace Project::Quarrix
