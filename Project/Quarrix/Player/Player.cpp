/*
 * Drives the character either from the joystick or by a scripted walk, with m_Available choosing
 * between them. WalkIntoMine takes control away, walks to the entrance point while the screen
 * fades, and switches the game to the mine. Control stays off until the state returns to
 * IdleArcade, when OnMiningExit walks the player out through the entrance remembered in
 * m_CurrentMineEntrance and undoes the agent stop, the interaction lock and the tutorial hold.
 * Both walks move through WalkStep, and joystick and walks share the animator's "speed" parameter.
 */
#include "Project/Quarrix/Player/Player.h"

#include "Project/Quarrix/Cameras/CameraTransition.h"
#include "Project/Quarrix/Core/GameManager.h"
#include "Project/Quarrix/Core/GameSignals.h"
#include "Project/Quarrix/Tutorial/TutorialManager.h"

#include "Novu/Core/Utils.h"
#include "Novu/Extensions/TweenExtensions.h"

#include "engine/content/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/task/Waits.h"
#include "engine/tween/Tweens.h"

namespace Project::Quarrix {

namespace {
constexpr const char* kSpeedParameter = "speed";
// Stick and walk offsets are scaled by this on top of the speed and the frame time.
constexpr float kMoveScale = 0.1f;
constexpr float kAnimatorFollowRate = 25.0f;
constexpr float kExitSettleDelay = 0.5f;

engine::Vector3 Flat(engine::Vector3 v) {
    v.y = 0.0f;
    return v;
}
} // namespace

void Player::Inject(engine::di::Injector& injector) {
    injector(m_Joystick);
}

void Player::Serialize(engine::Fields& f) {
    f("m_Agent", m_Agent);
    f("m_Speed", m_Speed);
    f("m_Animator", m_Animator);
    f("m_MoveThreshold", m_MoveThreshold);
    f("m_LevelUpParticle", m_LevelUpParticle);
    f("m_RotationSpeed", m_RotationSpeed);
}

void Player::Subscriptions(bool subscribe) {
    GameManager::AddGameStateListener(Project::Quarrix::OnGameStateChanged(this, &Player::OnGameStateChanged),
                                      subscribe);
    // The delegate is built anew on each call, so removal relies on it comparing equal to the one
    // added earlier for the same object and method.
    const engine::Delegate<void(UpgradeType, float, int)> upgrade(this, &Player::OnDrillUpgrade);
    if (subscribe)
        GameSignals::OnUpgrade.Add(upgrade);
    else
        GameSignals::OnUpgrade.Remove(upgrade);
}

void Player::Update() {
    if (!m_Available)
        return;
    const engine::Vector3 stick(m_Joystick->Horizontal(), 0.0f, m_Joystick->Vertical());
    const float magnitude = stick.magnitude();
    const float dt = engine::Time::deltaTime();
    // The stick is not normalised, so half deflection walks at half pace. Above a threshold of 0
    // or more it is also never zero, which LookRotation needs to get a direction.
    if (magnitude > m_MoveThreshold) {
        m_Agent->Move(stick * (kMoveScale * (m_Speed * dt)));
        transform().SetRotation(engine::Quaternion::Slerp(
            transform().rotation(), engine::Quaternion::LookRotation(stick), dt * m_RotationSpeed));
    }
    const float current = m_Animator->GetFloat(kSpeedParameter);
    // The animator closes part of the gap each frame: half of it at 0.02 s (0.02 * 25 = 0.5). The
    // clamp makes frames of 0.04 s or longer land exactly on the stick value instead of
    // overshooting.
    const float t = engine::Mathf::Clamp01(dt * kAnimatorFollowRate);
    m_Animator->SetFloat(kSpeedParameter, current + (magnitude - current) * t);
}

void Player::SmoothAnimationTransition(float targetSpeed, float duration) {
    Novu::Extensions::TweenExtensions::KillIfIsAlive(m_IdleMovementTween);
    engine::Animator* animator = m_Animator.operator->();
    m_IdleMovementTween = engine::Tweens::To([animator] { return animator->GetFloat(kSpeedParameter); },
                                             [animator](float value) { animator->SetFloat(kSpeedParameter, value); },
                                             targetSpeed, duration)
                              .SetTarget(animator);
}

float Player::WalkStep(const engine::Vector3& target) {
    const engine::Vector3 toTarget = Flat(target - transform().position());
    const float distance = toTarget.magnitude();
    // Close to the target the direction becomes zero, which avoids dividing by a vanishing
    // distance. Otherwise it has length 1, so a scripted walk keeps the pace of a fully pushed
    // stick however far the target is.
    const engine::Vector3 direction = distance > 1e-5f ? toTarget / distance : engine::Vector3::zero();
    m_Agent->Move(direction * (kMoveScale * (m_Speed * engine::Time::deltaTime())));
    transform().LookAt(m_Agent->transform().position() + direction);
    return distance;
}

void Player::OnMineEnter(IMineEntrance& mineEntrance) {
    WalkIntoMine(engine::Ref<IMineEntrance>(&mineEntrance)).Forget();
}

engine::Task<> Player::WalkIntoMine(engine::Ref<IMineEntrance> mineEntrance) {
    TutorialManager::SetOnHold(true);
    GameSignals::LevelStartRequest.Invoke();
    m_InteractAllowed = false;
    m_CurrentMineEntrance = mineEntrance;
    SmoothAnimationTransition(1.0f);
    // Stops Update from writing "speed" from the stick, which would fight the tween just started.
    // It stays false through the whole stay in the mine.
    m_Available = false;
    // The fade is started but not awaited here, so it runs alongside the walk; the two are joined
    // further down.
    engine::Task<> fadeOut = CameraTransition::Instance()->FadeOut(0.5f, 1.0f);

    // The walk ends on the ground distance: the agent keeps its own height, so an entrance point authored at
    // another height would otherwise never be reached.
    engine::Transform* entrance = mineEntrance->EntrancePoint();
    while (Flat(entrance->position() - transform().position()).magnitude() >= kEntranceReachDistance) {
        WalkStep(entrance->position());
        co_await engine::NextFrame(m_DestroyToken());
    }
    m_Agent->SetIsStopped(true);
    SmoothAnimationTransition(0.0f);
    auto fadedOut = [&fadeOut] { return fadeOut.IsCompleted(); };
    // A short walk can end before the fade does. Waiting here keeps the switch to the mine from
    // happening while the screen is still fading out.
    co_await engine::WaitUntil(fadedOut, m_DestroyToken());
    fadeOut.Forget();
    mineEntrance->Enter();
    CameraTransition::Instance()->FadeIn(0.5f, 0.5f).Forget();
}

void Player::OnGameStateChanged(GameState state) {
    // The state can also become IdleArcade before any mine was entered; the entrance is then null
    // and OnMiningExit returns without touching anything.
    if (state == GameState::IdleArcade)
        OnMiningExit(m_CurrentMineEntrance).Forget();
}

engine::Task<> Player::OnMiningExit(engine::Ref<IMineEntrance> mineEntrance) {
    if (!mineEntrance)
        co_return;
    // Lifts the stop set at the end of the walk in; the agent has to be free again before it is
    // moved below.
    m_Agent->SetIsStopped(false);
    SmoothAnimationTransition(1.0f);
    // Places the agent directly on the inner point, so the walk out starts there wherever the
    // player stood before.
    m_Agent->Warp(mineEntrance->EntrancePoint()->position());
    CameraTransition::Instance()->FadeIn(0.5f, 1.0f).Forget();

    engine::Transform* exit = mineEntrance->ExitPoint();
    while (Flat(exit->position() - transform().position()).magnitude() >= kExitReachDistance) {
        WalkStep(exit->position());
        co_await engine::NextFrame(m_DestroyToken());
    }
    SmoothAnimationTransition(0.0f);
    mineEntrance->ExitComplete();
    // The 0.5 s pause outlasts the 0.2 s tween to 0 started above, so that tween has finished
    // before Update takes over "speed" again.
    co_await engine::Delay(kExitSettleDelay, m_DestroyToken());
    m_InteractAllowed = true;
    m_Available = true;
    TutorialManager::SetOnHold(false);
}

// The arguments are ignored, so despite the name an upgrade of any type shows the effect. The
// particle may be unset; the pop-up, 4 units above the player, appears either way.
void Player::OnDrillUpgrade(UpgradeType type, float value, int level) {
    (void)type;
    (void)value;
    (void)level;
    if (engine::ParticleSystem* particle = m_LevelUpParticle.get())
        particle->Play();
    Novu::Utils::ThrowWorldTextPopUp("Level Up!", transform().position() + engine::Vector3(0.0f, 4.0f, 0.0f));
}

} // namespace Project::Quarrix

ENGINE_REGISTER_COMPONENT(Project::Quarrix::Player)
