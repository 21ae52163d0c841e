#pragma once
// The fuel gauge of the HUD: holds the fuel of the current run (a copy of the Oil balance, at most the capacity),
// shows it on a slider with a text, burns it while the drill drives and bites, and ends the run when it runs dry:
// it spends the whole Oil balance, raises OnFuelEmpty and, half a second later, GameSignals::LevelEndSignal (the
// only place that raises it). At the base it shows the Oil balance.
#include "Project/Quarrix/Core/GameState.h"
#include "Project/Quarrix/Upgrades/UpgradeType.h"

#include "Novu/Core/MonoBase.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <string>

namespace engine {
class Slider;
class Text;
class Transform;
namespace di {
class Injector;
}
} // namespace engine

namespace Project::Quarrix {

class CurrencyManager;
class PlayerSettings;

class FuelController : public Novu::MonoBase {
public:
    // Raised when the gauge runs dry (the bomb gun stops on it).
    static engine::Event<>& OnFuelEmpty();

    // The fuel in the gauge, in units of the Oil balance.
    float m_Fuel = 25.0f;
    engine::Ref<engine::Slider> FuelSlider;
    engine::Ref<engine::Text> FuelText;
    // Target of the oil tanks' icon flights and of the shake.
    engine::Ref<engine::Transform> GasolineIcon;
    // A refresh is running.
    bool InProgress = false;

    // Burns one frame of fuel at `enginePedal` (0..1 of the consumption rate). When that empties the gauge, the
    // callback runs (when given), "Out of fuel!" shows and the empty sequence starts. Nothing once empty.
    void ConsumeFuel(const std::function<void()>& outOfFuelCallback, float enginePedal);
    // Refreshes the gauge from the Oil balance (clamped to the capacity) over 1 s; refreshes never overlap.
    void UpdateFuel();
    // True while the gauge is not full (evaluated anew at each call).
    std::function<bool()> IsNotFull();
    void GasolineIconShake();
    void FuelLiterText(float fuel);

    // The slider's free room (maximum minus value).
    float EmptyFuel() const;
    float RemainingFuel() const noexcept { return m_Fuel; }
    void SetValue(float value);

    // Base capacity plus the Fuel upgrade sum.
    float capacity() const;
    bool isFuelEmpty() const noexcept { return m_IsFuelEmpty; }

    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void Serialize(engine::Fields& f) override;

protected:
    void OnInitialize() override;
    void Subscriptions(bool subscribe) override;

private:
    float consumptionRate() const;
    void OnGameStateChanged(GameState state);
    void OnAnyUpgrade(UpgradeType type, float upgradeValue, int level);
    engine::Task<> UpdateFuelAsync();
    engine::Task<> FuelEmpty();

    PlayerSettings* m_PlayerSettings = nullptr;
    CurrencyManager* m_CurrencyManager = nullptr;
    engine::Tween m_ShakeTween;
    engine::Tween m_FuelTween;
    bool m_IsFuelEmpty = false;
};

} // namespace Project::Quarrix
