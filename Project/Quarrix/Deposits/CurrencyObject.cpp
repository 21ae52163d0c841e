/*
 * Flies a currency piece onto a deposit and later shrinks it back into the object pool.
 * StockToDeposit runs the throw: ThrowToDeposit resets the body, spins it, launches it at the
 * speed LaunchVelocity works out and waits a fixed time, after which the pop-up is shown and the
 * deposit takes the piece over. DepositCollect is the other end of the cycle, which the deposit
 * awaits for one piece after another during a collection. The rigid body is optional throughout:
 * its steps are skipped when the object has none.
 */
#include "Project/Quarrix/Deposits/CurrencyObject.h"

#include "Project/Quarrix/Deposits/Deposit.h"
#include "Project/Quarrix/Economy/EconomySettings.h"

#include "Novu/Core/Utils.h"
#include "Novu/Extensions/RigidbodyExtensions.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/pool/ObjectPool.h"
#include "engine/task/Waits.h"
#include "engine/tween/Tweens.h"

#include <cmath>
#include <string>

ENGINE_REGISTER_COMPONENT(Project::Quarrix::CurrencyObject)

namespace Project::Quarrix {

namespace {
constexpr float kDegToRad = 0.017453292f;
constexpr float kThrowDuration = 0.75f;
constexpr float kTorqueForce = 0.25f;
constexpr float kCollectScale = 0.25f;
constexpr float kCollectDuration = 0.1f;
const engine::Vector3 kAimOffset(0.0f, 1.0f, 0.0f);
const engine::Vector3 kTextOffset(0.0f, 3.0f, 0.0f);

bool IsFinite(const engine::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
} // namespace

engine::Rigidbody* CurrencyObject::Rb() const {
    return GetComponent<engine::Rigidbody>();
}

void CurrencyObject::Serialize(engine::Fields& f) {
    f("Amount", Amount);
    f("CurrencyType", m_CurrencyType);
    f("EconomySettings", m_EconomySettings);
}

// Solves the projectile equation for the launch speed v, then splits v into a part along the
// ground and a part upward. With g = 10, a throw at 45 degrees to a point 10 along x at the same
// height has d = 10 and h = 0, so v = 1.414 * sqrt(500 / 10) = 10 and the result is about (7.07,
// 7.07, 0).
std::optional<engine::Vector3> CurrencyObject::LaunchVelocity(const engine::Vector3& from,
                                                              const engine::Vector3& target, float throwingAngleDeg,
                                                              float g) {
    if (!IsFinite(from) || !IsFinite(target) || !std::isfinite(throwingAngleDeg) || !std::isfinite(g))
        return std::nullopt;
    // A throw at 90 degrees or more never moves toward the target.
    if (throwingAngleDeg >= 90.0f || throwingAngleDeg <= -90.0f)
        return std::nullopt;
    const float dx = target.x - from.x;
    const float dz = target.z - from.z;
    const float d = std::sqrt(dx * dx + dz * dz);
    const float h = from.y - target.y;
    // Measured from the z axis toward x, which is why the sine goes to x and the cosine to z
    // below. A target straight along x has a heading of 90 degrees.
    const float heading = d < 1e-15f ? 0.0f : std::atan2(dx, dz) * engine::Mathf::Rad2Deg;
    const float theta = throwingAngleDeg * kDegToRad;
    // The divisor is negative when the target lies above the starting line of the throw: 3 away
    // and 5 higher at 45 degrees gives 3 - 5 = -2, and the root is NaN. The finite check that
    // follows turns this, and a division by zero, into no result.
    const float v = (1.0f / std::cos(theta)) * std::sqrt((0.5f * g * d * d) / (d * std::tan(theta) + h));
    if (!std::isfinite(v))
        return std::nullopt;
    const float headingRad = heading * engine::Mathf::Deg2Rad;
    const float forward = v * std::cos(theta);
    const engine::Vector3 velocity(forward * std::sin(headingRad), v * std::sin(theta), forward * std::cos(headingRad));
    if (!IsFinite(velocity))
        return std::nullopt;
    return velocity;
}

engine::Task<> CurrencyObject::StockToDeposit(Deposit& t, float throwingAngle) {
    // `t` cannot tell whether the deposit still exists after the wait, so a Ref is taken
    // beforehand and only that is used afterwards.
    const engine::Ref<Deposit> deposit(&t);
    co_await ThrowToDeposit(t, throwingAngle);
    if (!deposit) {
        // The deposit went away during the flight: nobody will collect the piece, so it goes back to the pool.
        engine::ObjectPool::Release(&gameObject());
        co_return;
    }
    TextPopUp(deposit->transform());
    deposit->DepositCurrency(*this);
}

// Reads `t` only before the wait, so the deposit may go away while the piece is in flight.
engine::Task<> CurrencyObject::ThrowToDeposit(Deposit& t, float throwingAngle) {
    m_Stored = true;
    transform().SetParent(nullptr, true);
    engine::Rigidbody* rb = Rb();
    if (rb)
        Novu::Extensions::RigidbodyExtensions::Reset(*rb, true);
    AddTorque(kTorqueForce);

    const engine::Vector3 aim = t.transform().position() + kAimOffset;
    const engine::Vector3 from = transform().position();
    const float g = engine::Physics::gravity().magnitude();
    const std::optional<engine::Vector3> velocity = LaunchVelocity(from, aim, throwingAngle, g);
    if (velocity) {
        if (rb)
            rb->SetVelocity(*velocity);
    } else {
        engine::Log::Warning("CurrencyObject: no finite throw from " + from.ToString() + " to " + aim.ToString() +
                                 " at " + std::to_string(throwingAngle) +
                                 " degrees; the piece is dropped at the aim point",
                             this);
        // An aim that is itself not finite must not reach the transform, so the piece then stays
        // where it is. The wait still runs, and StockToDeposit goes on as after a normal throw.
        if (IsFinite(aim))
            transform().SetPosition(aim);
        if (rb)
            rb->SetVelocity(engine::Vector3::zero());
    }
    co_await engine::Delay(kThrowDuration);
}

// The spin has a fixed direction: at 0.25 the impulse is (0.0625, 0.125, 0.0825).
void CurrencyObject::AddTorque(float torqueForce) {
    if (engine::Rigidbody* rb = Rb())
        rb->AddTorque(engine::Vector3(0.25f, 0.5f, 0.33f) * torqueForce, engine::ForceMode::Impulse);
}

void CurrencyObject::TextPopUp(engine::Transform& t) {
    // Without settings the pop-up still shows the amount, with no icon and a clear colour.
    engine::Sprite* icon = nullptr;
    engine::Color color = engine::Color::clear();
    if (Project::Quarrix::EconomySettings* settings = m_EconomySettings.get()) {
        icon = settings->GetCurrencyIcon(m_CurrencyType);
        color = settings->GetCurrencyColor(m_CurrencyType);
    }
    const engine::Vector2 screen = Novu::Utils::GetScreenPos(t.position() + kTextOffset);
    Novu::Utils::ThrowCanvasTextPopup("+" + std::to_string(Amount), engine::Vector3(screen.x, screen.y, 0.0f), icon,
                                      color, 1.0f);
}

engine::Task<> CurrencyObject::DepositCollect() {
    if (engine::Rigidbody* rb = Rb())
        Novu::Extensions::RigidbodyExtensions::Reset(*rb, false);
    co_await engine::AwaitTween(engine::Tweens::Scale(transform(), kCollectScale, kCollectDuration));
    co_await engine::NextFrame();
    // Nothing waits between the release and the scale reset, so the piece is back at full size
    // before other code can take it from the pool.
    engine::ObjectPool::Release(&gameObject());
    transform().SetLocalScale(engine::Vector3::one());
}

} // namespace Project::Quarrix
