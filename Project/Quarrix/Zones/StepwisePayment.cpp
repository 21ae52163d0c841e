/*
 * Charges a price piece by piece: Run() loops over NextStepCost(), which sizes each step, and the
 * callbacks, which hold the amount paid. The step index and the last step cost live in the object
 * and are never reset, so one object serves one payment.
 */
#include "Project/Quarrix/Zones/StepwisePayment.h"

#include "Project/Quarrix/Economy/CurrencyManager.h"

#include "engine/task/Waits.h"

#include <utility>

namespace Project::Quarrix {

StepwisePayment::StepwisePayment(CurrencyManager& currencies, CurrencyType currency, int price, Flight flight,
                                 std::function<float()> collected, std::function<void(float)> setCollected,
                                 std::function<void()> fly)
    : m_Currencies(currencies), m_Currency(currency), m_Price(price), m_Flight(flight),
      m_Collected(std::move(collected)), m_SetCollected(std::move(setCollected)), m_Fly(std::move(fly)) {}

float StepwisePayment::NextStepCost() {
    if (m_StepIndex < kUnitSteps)
        return m_StepCost;
    // With a price of 30 and a large balance, 25 unit steps leave 5; the cost then grows to 2 and
    // to 3, which meets the price exactly.
    const float remaining = static_cast<float>(m_Price) - m_Collected();
    const float balance = m_Currencies.GetCurrency(m_Currency);
    float& s = m_StepCost;
    if (balance > remaining)
        s = remaining > s ? s + 1.0f : remaining;
    else
        s = balance > s ? s + 1.0f : balance;
    return s;
}

engine::Task<bool> StepwisePayment::Run() {
    const float price = static_cast<float>(m_Price);
    while (true) {
        const float stepCost = NextStepCost();
        const float collected = m_Collected();
        // This test must precede the zero-cost one: a met price makes the later steps cost 0,
        // which would otherwise read as a failed payment.
        if (collected >= price) {
            if (collected > price) {
                m_Currencies.EarnCurrency(m_Currency, collected - price);
                m_SetCollected(price);
            }
            co_return true;
        }
        if (stepCost <= 0.0f)
            co_return false;
        if (!m_Currencies.IsCurrencyEnough(m_Currency, stepCost, true))
            co_return false;
        m_SetCollected(collected + stepCost);
        // Step index 24 still costs one unit but already waits only a frame.
        if (m_StepIndex < kFlightSteps) {
            if (m_Flight == Flight::BeforeWait)
                m_Fly();
            co_await engine::Delay(kStepDelay);
            if (m_Flight == Flight::AfterWait)
                m_Fly();
        } else {
            co_await engine::NextFrame();
        }
        ++m_StepIndex;
    }
}

} // namespace Project::Quarrix
