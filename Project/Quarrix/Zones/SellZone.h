#pragma once
// The base's sell zone: when the player stands on it and lets go of the stick, every salable currency is sold for
// coins after a flight of its models from the player to the zone's collect point.
#include "Project/Quarrix/Economy/CurrencyType.h"

#include "Novu/Core/MonoBase.h"

#include "engine/core/Ref.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

namespace Project::Quarrix {

class CurrencyManager;
class Player;

class SellZone : public Novu::MonoBase {
public:
    // The player stepped on the zone (started by the detector, not awaited).
    engine::Task<> Interact(Player& player);
    // The player left: the wait for the release ends, the zone turns white.
    void Disconnect();

    // Raises the sell tutorial's signal while the tutorial runs.
    static void SendTutorialSignal();

    void Inject(engine::di::Injector& injector) override;
    void Serialize(engine::Fields& f) override;

    bool isBussy() const noexcept { return m_IsBussy; }
    engine::Tween colorTween() const noexcept { return m_ColorTween; }

    engine::Ref<engine::SpriteRenderer> m_SpriteRenderer;
    engine::Ref<engine::Transform> m_CollectPoint;

protected:
    void Subscriptions(bool subscribe) override;

private:
    // Starts the flights of every salable currency, 0.25 s apart; busy until the last one has started.
    engine::Task<> SellAnimation();
    engine::Task<> SellCurrencyType(CurrencyType type);
    engine::Task<> SellMines();
    void KillColorTween();
    void Tint(const engine::Color& color);

    CurrencyManager* m_CurrencyManager = nullptr;
    engine::Ref<engine::OnScreenJoystick> m_Joystick;
    engine::Tween m_ColorTween;
    engine::Ref<Player> m_Player;
    bool m_IsBussy = false;
};

} // namespace Project::Quarrix
