#pragma once
// The mine entrance at the base: standing on it with the stick released lets the player walk into a mine when the
// fuel gauge holds more than one unit. Its collider is off from the start of a run until the walk out has ended.
#include "Project/Quarrix/Core/GameState.h"
#include "Project/Quarrix/Player/IMineEntrance.h"

#include "Novu/Core/MonoBase.h"

#include "engine/core/Ref.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"

namespace engine {
class Collider;
class Transform;
} // namespace engine

namespace Project::Quarrix {

class FuelController;
class Player;

class MineEntrance : public Novu::MonoBase, public IMineEntrance {
public:
    // Fuel at or below this is refused.
    static constexpr float kMinimumFuel = 1.0f;

    // The player stepped on the entrance (started by the detector, not awaited).
    engine::Task<> Interact(Player& player);
    // The player left: ends the wait for the stick's release.
    void Disconnect();

    // IMineEntrance: the player's walks.
    engine::Transform* EntrancePoint() const override { return Entrance.get(); }
    engine::Transform* ExitPoint() const override { return Exit.get(); }
    // The end of the walk in: the game switches to Mining.
    void Enter() override;
    // The end of the walk out: the entrance can be used again.
    void ExitComplete() override;

    void Inject(engine::di::Injector& injector) override;
    void Serialize(engine::Fields& f) override;

    engine::Tween colorTween() const noexcept { return m_ColorTween; }

    engine::Ref<engine::Transform> Entrance;
    engine::Ref<engine::Transform> Exit;
    engine::Ref<engine::SpriteRenderer> m_IndicatorSR;

protected:
    void Subscriptions(bool subscribe) override;

private:
    engine::Task<> InteractState(bool success, float duration);
    void KillColorTween();
    void Tint(const engine::Color& color, float duration);
    void OnGameStateChanged(GameState state);
    engine::Collider* m_Collider() const;

    engine::Ref<engine::OnScreenJoystick> m_Joystick;
    engine::Ref<FuelController> m_FuelController;
    engine::Tween m_ColorTween;
};

} // namespace Project::Quarrix
