#pragma once
// A worker's wagon: it holds one currency piece at its load point, tips to throw the piece onto the mine's deposit,
// and spins its wheels by the distance it moves.
#include "Novu/Core/MonoBase.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/task/Task.h"

#include <vector>

namespace Project::Quarrix {

class CurrencyObject;
class Deposit;

class Vagon : public Novu::MonoBase {
public:
    static constexpr float kTipHeight = 0.25f;
    static constexpr float kTipAngle = 25.0f;
    static constexpr float kTipDuration = 0.15f;
    static constexpr float kTipReturnDelay = 0.1f;

    // Puts `currencyObject` at the load point (no longer interactable, its tweens killed, local pose identity).
    void LoadToVagon(CurrencyObject& currencyObject);
    // Tips the wagon and throws the loaded piece onto `t`; completes when the piece has been handed to the deposit.
    // With nothing loaded only the tipping runs (with an error).
    [[nodiscard]] engine::Task<> UnloadVagon(Deposit& t);

    void Update() override;
    void Serialize(engine::Fields& f) override;

    CurrencyObject* currencyObject() const { return m_CurrencyObject.get(); }
    float defaultY() const noexcept { return m_DefaultY; }

    engine::Ref<engine::Transform> m_LoadPoint;
    float m_ThrowingAngle = 45.0f;
    std::vector<engine::Ref<engine::Transform>> m_Wheels;

protected:
    void OnInitialize() override;
    void Subscriptions(bool subscribe) override;

private:
    engine::Task<> ThrowingAnimation();
    void RotateWheels();

    engine::Ref<CurrencyObject> m_CurrencyObject;
    // The wagon's resting local height, read once when it wakes; the tipping hops from it and back to it.
    float m_DefaultY = 0.0f;
    engine::Vector3 m_LastPos;
};

} // namespace Project::Quarrix
