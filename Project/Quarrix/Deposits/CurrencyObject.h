#pragma once
// A currency piece: the physical token of mined currency at the base. A worker's wagon throws it on a ballistic arc
// onto its mine's deposit, it lies on the pile, and it shrinks back into the object pool when the player collects the
// deposit. Pieces are pooled by template (the `Prefab` of their currency) and never destroyed.
#include "Project/Quarrix/Economy/CurrencyType.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/task/Task.h"

#include <optional>

namespace engine {
class Rigidbody;
class Transform;
} // namespace engine

namespace Project::Quarrix {

class Deposit;
class EconomySettings;

class CurrencyObject : public engine::Component {
public:
    // Throws the piece into `t` at `throwingAngle` degrees, then shows its "+{0}" pop-up and hands it to the
    // deposit. Completes once the deposit has taken the piece up to its first wait.
    engine::Task<> StockToDeposit(Deposit& t, float throwingAngle);
    // Freezes the piece, shrinks it to a quarter in 0.1 s, waits a frame and releases it to the pool (full size again).
    engine::Task<> DepositCollect();

    // The launch velocity that carries a piece at `from` to `target` on an arc starting `throwingAngleDeg` above the
    // horizon under gravity `g`; nothing when the geometry has no finite speed (an aim point above the reach, an
    // angle of 90 degrees or more, both offsets zero). With no horizontal offset and a height offset, the speed is 0.
    static std::optional<engine::Vector3> LaunchVelocity(const engine::Vector3& from, const engine::Vector3& target,
                                                         float throwingAngleDeg, float g);

    // True at construction; cleared while the piece rides in a wagon.
    bool Interactable() const noexcept { return m_Interactable; }
    void SetInteractable(bool interactable) noexcept { m_Interactable = interactable; }
    // Set when the piece is thrown toward a deposit.
    bool Stored() const noexcept { return m_Stored; }

    Project::Quarrix::CurrencyType CurrencyType() const noexcept { return m_CurrencyType; }
    // The economy settings asset of the template (icon and colour of the pop-up).
    Project::Quarrix::EconomySettings* EconomySettings() const noexcept { return m_EconomySettings.get(); }
    // The rigid body on the same object, looked up on every read; nullptr when the object has none.
    engine::Rigidbody* Rb() const;

    void Serialize(engine::Fields& f) override;

    // Value of one piece in its currency.
    int Amount = 0;

private:
    // The throw alone: completes 0.75 s (scaled) after launch, wherever the piece is.
    engine::Task<> ThrowToDeposit(Deposit& t, float throwingAngle);
    void AddTorque(float torqueForce);
    void TextPopUp(engine::Transform& t);

    bool m_Interactable = true;
    bool m_Stored = false;
    Project::Quarrix::CurrencyType m_CurrencyType = Project::Quarrix::CurrencyType::Coin;
    engine::Ref<Project::Quarrix::EconomySettings> m_EconomySettings;
};

} // namespace Project::Quarrix
