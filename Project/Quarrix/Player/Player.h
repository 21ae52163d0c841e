#pragma once
// The player's character: walks the base under the on-screen joystick on a navigation agent, walks into a mine
// when an entrance lets it in (under a screen fade-out, after asking for the level to be built) and out again when
// the game returns to the base, and shows a level-up effect on every upgrade.
#include "Project/Quarrix/Core/GameState.h"
#include "Project/Quarrix/Player/IMineEntrance.h"
#include "Project/Quarrix/Upgrades/UpgradeType.h"

#include "Novu/Core/MonoBase.h"

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"

namespace engine::di {
class Injector;
}

namespace Project::Quarrix {

class Player : public Novu::MonoBase {
public:
    // Walk distances at which the walks into and out of the mine end (measured on the ground plane).
    static constexpr float kEntranceReachDistance = 1.0f;
    static constexpr float kExitReachDistance = 0.5f;

    // The player's detector ignores zones and pickups while this is false.
    bool InteractAllowed() const noexcept { return m_InteractAllowed; }
    void SetInteractAllowed(bool allowed) noexcept { m_InteractAllowed = allowed; }
    // Whether the joystick drives the character.
    bool available() const noexcept { return m_Available; }
    IMineEntrance* currentMineEntrance() const { return m_CurrentMineEntrance.get(); }

    // An entrance let the player in: the walk into the mine starts (not awaited).
    void OnMineEnter(IMineEntrance& mineEntrance);
    // Tweens the animator's "speed" to `targetSpeed`, replacing the tween still running.
    void SmoothAnimationTransition(float targetSpeed, float duration = 0.2f);

    void Inject(engine::di::Injector& injector) override;
    void Serialize(engine::Fields& f) override;
    void Update() override;

    engine::Ref<engine::NavMeshAgent> m_Agent;
    float m_Speed = 5.0f;
    engine::Ref<engine::Animator> m_Animator;
    float m_MoveThreshold = 0.25f;
    engine::Ref<engine::ParticleSystem> m_LevelUpParticle;
    float m_RotationSpeed = 0.0f;

protected:
    void Subscriptions(bool subscribe) override;

private:
    engine::Task<> WalkIntoMine(engine::Ref<IMineEntrance> mineEntrance);
    engine::Task<> OnMiningExit(engine::Ref<IMineEntrance> mineEntrance);
    // One frame of a scripted walk towards `target`; returns the remaining ground distance before the step.
    float WalkStep(const engine::Vector3& target);
    void OnGameStateChanged(GameState state);
    void OnDrillUpgrade(UpgradeType type, float value, int level);

    bool m_InteractAllowed = true;
    engine::Ref<engine::OnScreenJoystick> m_Joystick;
    bool m_Available = true;
    engine::Ref<IMineEntrance> m_CurrentMineEntrance;
    engine::Tween m_IdleMovementTween;
};

} // namespace Project::Quarrix
