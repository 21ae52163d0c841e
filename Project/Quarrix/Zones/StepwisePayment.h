#pragma once
// The stepwise payment of the base's stations (upgrade zones, worker mines): the price is paid in small saved
// steps, one unit each at first and then one more per frame, never more than the rest of the price or the balance;
// each of the first steps flies a currency model and waits 0.05 s, the later ones wait a frame. A payment the
// balance cannot finish stops and keeps what was paid; one that passes the price (the unit steps, a fractional
// balance paid out whole) gives the excess back, so the price is met exactly.
//
// The station keeps the payment as a named local of its own coroutine and awaits Run(): the callbacks read and
// write the amount paid (which the station saves) and start a flight.
#include "Project/Quarrix/Economy/CurrencyType.h"

#include "engine/task/Task.h"

#include <functional>

namespace Project::Quarrix {

class CurrencyManager;

class StepwisePayment {
public:
    static constexpr int kUnitSteps = 25;
    static constexpr int kFlightSteps = 24;
    static constexpr float kStepDelay = 0.05f;

    // Where a step's flight stands against its wait.
    enum class Flight { AfterWait, BeforeWait };

    StepwisePayment(CurrencyManager& currencies, CurrencyType currency, int price, Flight flight,
                    std::function<float()> collected, std::function<void(float)> setCollected,
                    std::function<void()> fly);

    // True once the amount paid is the price; false when a step could not be paid.
    engine::Task<bool> Run();

private:
    float NextStepCost();

    CurrencyManager& m_Currencies;
    CurrencyType m_Currency;
    int m_Price;
    Flight m_Flight;
    std::function<float()> m_Collected;
    std::function<void(float)> m_SetCollected;
    std::function<void()> m_Fly;
    int m_StepIndex = 0;
    float m_StepCost = 1.0f;
};

} // namespace Project::Quarrix
