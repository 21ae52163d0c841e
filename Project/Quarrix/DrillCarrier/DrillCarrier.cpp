/*
 * Plays the upgrade animations of the engine, nipper and bomb gun as chains of awaited tweens,
 * hiding the part or moving it back around its mesh swap. Saved levels at start-up and later
 * upgrade signals enter through the same per-part methods, started with Forget so that the parts
 * animate side by side. PlayerSettings gives the saved levels and PrefabContainer, through Parts,
 * the meshes; both must be injected before OnInitialize runs. The level passed in is the one to
 * show, and nothing here stores it.
 */
#include "Project/Quarrix/DrillCarrier/DrillCarrier.h"

#include "Project/Quarrix/Core/GameSignals.h"
#include "Project/Quarrix/Core/PrefabContainer.h"
#include "Project/Quarrix/Mine/Drill/DrillContainer.h"
#include "Project/Quarrix/Upgrades/PlayerSettings.h"

#include "Novu/Extensions/TransformExtensions.h"
#include "Novu/Extensions/TweenExtensions.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "engine/task/Waits.h"
#include "engine/tween/Tweens.h"

ENGINE_REGISTER_COMPONENT(Project::Quarrix::DrillCarrier)

namespace Project::Quarrix {

namespace {

constexpr float kEngineLift = 1.0f;
constexpr float kEngineMoveDuration = 0.25f;
constexpr float kEngineScaleDuration = 0.1f;

// Nipper sequence: the awaited tweens add up to 0.5 + 0.25 + 0.25 + 0.25 = 1.25. The machine's
// tilt and the growth to 1.35 run alongside the first 0.5, and the tilt back starts after the
// last.
constexpr float kMachineTilt = 30.0f;
constexpr float kMachineTiltDuration = 0.25f;
constexpr float kNipperGrow = 1.35f;
constexpr float kNipperGrowDuration = 0.1f;
// One full turn plus 120 degrees, which is why the turn uses FastBeyond360 and not Fast.
constexpr float kNipperTurn = 480.0f;
constexpr float kNipperTurnDuration = 0.5f;
constexpr float kNipperScaleDuration = 0.25f;
constexpr float kNipperReturnDuration = 0.25f;

// A level-up takes 0.25 back, 0.25 forward and then the 0.5 punch; an unlock replaces the move
// back with the 0.25 scale-up.
constexpr float kGunScaleDuration = 0.25f;
constexpr float kGunMoveDuration = 0.25f;
constexpr float kGunPunchDuration = 0.5f;
constexpr int kGunPunchVibrato = 2;
constexpr float kGunPunchElasticity = 1.0f;

} // namespace

void DrillCarrier::Inject(engine::di::Injector& injector) {
    injector(m_PrefabContainer);
    injector(m_PlayerSettings);
}

// A part may be left unset: the methods here check each reference before they use it and skip what
// is missing.
void DrillCarrier::Serialize(engine::Fields& f) {
    f("m_DrillMachine", m_DrillMachine);
    f("m_Engine", m_Engine);
    f("m_DrillNipper", m_DrillNipper);
    f("m_BombGun", m_BombGun);
}

engine::Transform* DrillCarrier::machinePart() const {
    return m_DrillMachine.get();
}
engine::Transform* DrillCarrier::enginePart() const {
    return m_Engine.get();
}
engine::Transform* DrillCarrier::nipperPart() const {
    return m_DrillNipper.get();
}
engine::Transform* DrillCarrier::gunPart() const {
    return m_BombGun.get();
}

// Null in three cases: no PrefabContainer, an empty DrillContainer reference, or an object there
// of another type. The mesh loaders test the result, so in each case the animations still run and
// the parts keep the meshes they have.
const DrillContainer* DrillCarrier::Parts() const {
    return m_PrefabContainer ? dynamic_cast<const DrillContainer*>(m_PrefabContainer->DrillContainer.get()) : nullptr;
}

void DrillCarrier::OnInitialize() {
    MonoBase::OnInitialize();
    // Without the settings there is no level to show, so no animation starts here. A missing
    // DrillContainer is only logged, because the animations and the gun's visibility do not depend
    // on it.
    if (!m_PlayerSettings) {
        engine::Log::Error("DrillCarrier on " + name() + ": no PlayerSettings was injected; the parts stay as authored",
                           this);
        return;
    }
    if (!Parts())
        engine::Log::Error("DrillCarrier on " + name() +
                               ": the PrefabContainer holds no DrillContainer; the parts keep their meshes",
                           this);
    const PlayerUpgradeData& upgrades = m_PlayerSettings->UpgradeData;
    OnEngineUpgradeAsync(upgrades.LoadLevel(UpgradeType::Engine)).Forget();
    OnHelixNipperUpgrade(upgrades.LoadLevel(UpgradeType::HelixNipper)).Forget();
    // Not a task like the two above: it sets the gun's visibility at once, so a saved level of 0
    // hides the gun without any animation.
    OnBombGunUpgrade(upgrades.LoadLevel(UpgradeType::BombGun));
}

void DrillCarrier::Subscriptions(bool subscribe) {
    // Built the same way for both branches, so that Remove names the same object and method that
    // Add registered.
    const engine::Delegate<void(UpgradeType, float, int)> upgrade(this, &DrillCarrier::OnDrillUpgrade);
    if (subscribe)
        GameSignals::OnUpgrade.Add(upgrade);
    else
        GameSignals::OnUpgrade.Remove(upgrade);
}

// Only the level matters for the display. Upgrade types that have no part on the carrier fall
// through to the default and change nothing.
void DrillCarrier::OnDrillUpgrade(UpgradeType type, float value, int level) {
    (void)value;
    switch (type) {
    case UpgradeType::Engine:
        OnEngineUpgradeAsync(level).Forget();
        break;
    case UpgradeType::HelixNipper:
        OnHelixNipperUpgrade(level).Forget();
        break;
    case UpgradeType::BombGun:
        OnBombGunUpgrade(level);
        break;
    default:
        break;
    }
}

void DrillCarrier::LoadEngineMesh(int level) {
    const DrillContainer* parts = Parts();
    if (engine::Transform* part = m_Engine.get(); part && parts)
        Novu::Extensions::TransformExtensions::LoadMesh(*part, parts->GetDrillMesh(level));
}

void DrillCarrier::LoadHelixMesh(int level) {
    const DrillContainer* parts = Parts();
    if (engine::Transform* part = m_DrillNipper.get(); part && parts)
        Novu::Extensions::TransformExtensions::LoadMesh(*part, parts->GetDrillConeMesh(level));
}

void DrillCarrier::LoadBombGunMesh(int level) {
    const DrillContainer* parts = Parts();
    if (engine::Transform* part = m_BombGun.get(); part && parts)
        Novu::Extensions::TransformExtensions::LoadMesh(*part, parts->GetDrillBombGunMesh(level));
}

// Every step below reads its part anew: a part (or the carrier) destroyed while a tween runs kills that tween, and
// the animation then ends at its next step.

engine::Task<> DrillCarrier::OnEngineUpgradeAsync(int level) {
    // The engine is hidden at scale 0 when its mesh changes, so the swap itself is never seen. The
    // checks after each await are needed because the carrier or the part may have gone while the
    // tween ran.
    if (!m_Engine)
        co_return;
    engine::Tween lift =
        engine::Tweens::LocalMoveY(*m_Engine, kEngineLift, kEngineMoveDuration).SetEase(engine::Ease::OutQuad);
    co_await engine::AwaitTween(lift);
    if (m_IsDestroyed || !m_Engine)
        co_return;
    engine::Tween shrink = engine::Tweens::Scale(*m_Engine, 0.0f, kEngineScaleDuration).SetEase(engine::Ease::Linear);
    co_await engine::AwaitTween(shrink);
    if (m_IsDestroyed || !m_Engine)
        co_return;
    LoadEngineMesh(level);
    engine::Tween grow = engine::Tweens::Scale(*m_Engine, 1.0f, kEngineScaleDuration).SetEase(engine::Ease::Linear);
    co_await engine::AwaitTween(grow);
    if (m_IsDestroyed || !m_Engine)
        co_return;
    // Lowers to local height 0 rather than by the lift distance, so the resting place of the
    // engine is y = 0 in its parent whatever height it started from.
    engine::Tween lower =
        engine::Tweens::LocalMoveY(*m_Engine, 0.0f, kEngineMoveDuration).SetEase(engine::Ease::OutQuad);
    co_await engine::AwaitTween(lower);
}

engine::Task<> DrillCarrier::OnHelixNipperUpgrade(int level) {
    if (!m_DrillNipper)
        co_return;
    // The machine is optional and its tilt is not awaited: it runs beside the nipper's turn, and
    // without a machine the nipper still animates.
    if (engine::Transform* machine = m_DrillMachine.get())
        engine::Tweens::LocalRotate(*machine, engine::Vector3(kMachineTilt, 0.0f, 0.0f), kMachineTiltDuration,
                                    engine::RotateMode::Fast);
    // Not awaited either. It ends after 0.1, well inside the 0.5 turn, so it no longer drives the
    // scale when the shrink below starts. Making it longer than the turn would have two tweens
    // write the same scale.
    engine::Tweens::Scale(*m_DrillNipper, kNipperGrow, kNipperGrowDuration).SetEase(engine::Ease::Linear);
    engine::Tween turn = engine::Tweens::LocalRotate(*m_DrillNipper, engine::Vector3(0.0f, kNipperTurn, 0.0f),
                                                     kNipperTurnDuration, engine::RotateMode::FastBeyond360);
    co_await engine::AwaitTween(turn);
    if (m_IsDestroyed || !m_DrillNipper)
        co_return;
    engine::Tween shrink =
        engine::Tweens::Scale(*m_DrillNipper, 0.0f, kNipperScaleDuration).SetEase(engine::Ease::Linear);
    co_await engine::AwaitTween(shrink);
    if (m_IsDestroyed || !m_DrillNipper)
        co_return;
    LoadHelixMesh(level);
    engine::Tween grow =
        engine::Tweens::Scale(*m_DrillNipper, 1.0f, kNipperScaleDuration).SetEase(engine::Ease::Linear);
    co_await engine::AwaitTween(grow);
    if (m_IsDestroyed || !m_DrillNipper)
        co_return;
    // The turn left the nipper at 480 degrees, which looks like 120, so it must be rotated back to
    // zero before the next upgrade starts from rest.
    engine::Tween back = engine::Tweens::LocalRotate(*m_DrillNipper, engine::Vector3::zero(), kNipperReturnDuration,
                                                     engine::RotateMode::Fast);
    co_await engine::AwaitTween(back);
    // Only the carrier itself is checked here, since the last step moves the machine and no longer
    // needs the nipper.
    if (m_IsDestroyed)
        co_return;
    if (engine::Transform* machine = m_DrillMachine.get())
        engine::Tweens::LocalRotate(*machine, engine::Vector3::zero(), kMachineTiltDuration, engine::RotateMode::Fast);
}

void DrillCarrier::OnBombGunUpgrade(int level) {
    engine::Transform* gun = m_BombGun.get();
    if (!gun)
        return;
    // Activation comes before the animations, so the gun is already active when its tweens start.
    gun->gameObject().SetActive(level > 0);
    if (level <= 0)
        return;
    // Level 1 is the purchase of the gun, which grows from nothing; from level 2 on an existing
    // gun slides back, changes its mesh and returns. A saved level of 3 at start-up therefore
    // plays the level-up animation with mesh 3.
    if (level == 1)
        BombUnlockAnimation().Forget();
    else
        BombLvUpAnimationAsync(level).Forget();
}

engine::Task<> DrillCarrier::BombUnlockAnimation() {
    if (!m_BombGun)
        co_return;
    LoadBombGunMesh(1);
    // Scale and position are set before the first await, so the gun does not appear at full size
    // or at its resting place before it grows.
    m_BombGun->SetLocalScale(engine::Vector3::zero());
    m_BombGun->SetLocalPosition(engine::Vector3(0.0f, 0.0f, kBombGunBackOffset));
    engine::Tween grow = engine::Tweens::Scale(*m_BombGun, 1.0f, kGunScaleDuration).SetEase(engine::Ease::Linear);
    co_await engine::AwaitTween(grow);
    // The gun is not checked here because PlacementAnimationAsync does so before touching it.
    if (m_IsDestroyed)
        co_return;
    PlacementAnimationAsync().Forget();
}

engine::Task<> DrillCarrier::BombLvUpAnimationAsync(int level) {
    if (!m_BombGun)
        co_return;
    engine::Tween back =
        engine::Tweens::LocalMove(*m_BombGun, engine::Vector3(0.0f, 0.0f, kBombGunBackOffset), kGunMoveDuration)
            .SetEase(engine::Ease::Linear);
    co_await engine::AwaitTween(back);
    if (m_IsDestroyed)
        co_return;
    // Swapped while the gun stands at the back offset. A gun that has gone by now is handled by
    // the null checks in LoadBombGunMesh and PlacementAnimationAsync.
    LoadBombGunMesh(level);
    PlacementAnimationAsync().Forget();
}

// Shared ending of unlock and level-up: slides the gun from the back offset to its mount at local
// zero, then punches its scale in x and y.
engine::Task<> DrillCarrier::PlacementAnimationAsync() {
    if (!m_BombGun)
        co_return;
    engine::Tween forward =
        engine::Tweens::LocalMove(*m_BombGun, engine::Vector3::zero(), kGunMoveDuration).SetEase(engine::Ease::Linear);
    co_await engine::AwaitTween(forward);
    if (m_IsDestroyed || !m_BombGun)
        co_return;
    // A punch ends at the scale it started from: each one starts from the resting scale and replaces the one still
    // running, so quick purchases in a row leave the gun at its resting scale.
    Novu::Extensions::TweenExtensions::KillIfIsAlive(m_GunPunch);
    // Must follow the kill, since a punch that is still running would overwrite the scale set
    // here.
    m_BombGun->SetLocalScale(engine::Vector3::one());
    m_GunPunch = engine::Tweens::PunchScale(*m_BombGun, engine::Vector3(1.0f, 1.0f, 0.0f), kGunPunchDuration,
                                            kGunPunchVibrato, kGunPunchElasticity);
}

} // namespace Project::Quarrix
