/*
 * Carries one piece for a worker and throws it by tipping. LoadToVagon pins the piece to the load
 * point and remembers it; UnloadVagon plays the tip, then lets the remembered piece fly to the
 * deposit. The reference is kept after the throw, so a fresh piece has to be loaded before the
 * next unload. Apart from that, every frame turns the wheels from the change in world position,
 * whatever moved the wagon.
 */
#include "Project/Quarrix/Workers/Vagon.h"

#include "Project/Quarrix/Deposits/CurrencyObject.h"
#include "Project/Quarrix/Deposits/Deposit.h"

#include "Novu/Extensions/TransformExtensions.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/task/Waits.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

ENGINE_REGISTER_COMPONENT(Project::Quarrix::Vagon)

namespace Project::Quarrix {

namespace {
constexpr float kHopOvershoot = 1.5f;
constexpr float kTiltOvershoot = 2.0f;
} // namespace

void Vagon::Serialize(engine::Fields& f) {
    f("m_LoadPoint", m_LoadPoint);
    f("m_ThrowingAngle", m_ThrowingAngle);
    f("m_Wheels", m_Wheels);
}

void Vagon::OnInitialize() {
    MonoBase::OnInitialize();
    // The tipping moves the local height, so the resting height is read in the same space.
    m_DefaultY = transform().localPosition().y;
}

void Vagon::Subscriptions(bool subscribe) {
    (void)subscribe;
}

void Vagon::Update() {
    RotateWheels();
}

void Vagon::RotateWheels() {
    const engine::Vector3 position = transform().position();
    const float dt = engine::Time::deltaTime();
    const float distance = engine::Vector3::Distance(position, m_LastPos);
    // Stored ahead of the early returns, so movement during a skipped frame is not added to the
    // next one.
    m_LastPos = position;
    // A paused frame has no speed (and would divide by zero).
    if (dt <= 0.0f)
        return;
    // 0.05 units in 0.02 s gives 2.5, which is the x turn handed to the wheels in this frame.
    const float speed = distance / dt;
    if (speed == 0.0f)
        return;
    for (const engine::Ref<engine::Transform>& wheel : m_Wheels)
        if (engine::Transform* w = wheel.get())
            w->Rotate(engine::Vector3(speed, 0.0f, 0.0f), engine::Space::Self);
}

void Vagon::LoadToVagon(CurrencyObject& currencyObject) {
    m_CurrencyObject = &currencyObject;
    currencyObject.SetInteractable(false);
    // A tween still running on the piece would pull it off the load point after the pose is set.
    engine::Tweens::Kill(&currencyObject.transform());
    Novu::Extensions::TransformExtensions::Identity(currencyObject.transform(), m_LoadPoint.get());
}

engine::Task<> Vagon::UnloadVagon(Deposit& t) {
    // Held as a Ref because the deposit may be destroyed while the tip plays; it is tested again
    // before the throw.
    const engine::Ref<Deposit> deposit(&t);
    co_await ThrowingAnimation();
    CurrencyObject* piece = m_CurrencyObject.get();
    if (!piece) {
        engine::Log::Error("Vagon: nothing is loaded to throw", this);
        co_return;
    }
    if (!deposit)
        co_return;
    co_await piece->StockToDeposit(*deposit, m_ThrowingAngle);
}

engine::Task<> Vagon::ThrowingAnimation() {
    engine::Transform& t = transform();
    // Hop and tilt run side by side: up in 0.15 s, a 0.1 s pause, back down in 0.15 s, so the
    // wagon rests again after about 0.4 s.
    engine::Tweens::LocalMoveY(t, m_DefaultY + kTipHeight, kTipDuration)
        .SetEase(engine::Ease::OutBack, kHopOvershoot)
        .OnComplete(
            [this] { engine::Tweens::LocalMoveY(transform(), m_DefaultY, kTipDuration).SetDelay(kTipReturnDelay); });
    engine::Tween tilt = engine::Tweens::LocalRotate(t, engine::Vector3(0.0f, 0.0f, kTipAngle), kTipDuration,
                                                     engine::RotateMode::FastBeyond360)
                             .SetEase(engine::Ease::OutBack, kTiltOvershoot)
                             .OnComplete([this] {
                                 engine::Tweens::LocalRotate(transform(), engine::Vector3::zero(), kTipDuration,
                                                             engine::RotateMode::FastBeyond360)
                                     .SetEase(engine::Ease::OutBack, kTiltOvershoot)
                                     .SetDelay(kTipReturnDelay);
                             });
    // Waits for the forward tilt only, so the piece leaves while the wagon is tipped and the way
    // back plays during the throw.
    co_await engine::AwaitTween(tilt);
}

} // namespace Project::Quarrix
