/*
 * Keeps the run's fuel in m_Fuel and lets the slider trail behind it through tweens. Entering
 * Mining clears the empty flag and refills the gauge from the Oil balance; ConsumeFuel then burns
 * it frame by frame without touching the balance. Reaching zero sets the flag once and starts the
 * ending: the balance is spent, OnFuelEmpty is raised and the level end signal follows after a
 * pause. The capacity is read from the player settings at each use, so an upgrade counts at once.
 */
#include "Project/Quarrix/Mine/Fuel/FuelController.h"

#include "engine/core/Scene.h"

#include "Project/Quarrix/Core/GameManager.h"
#include "Project/Quarrix/Core/GameSignals.h"
#include "Project/Quarrix/Economy/CurrencyManager.h"
#include "Project/Quarrix/Upgrades/PlayerSettings.h"

#include "Novu/Core/Utils.h"
#include "Novu/Extensions/StringExtensions.h"
#include "Novu/Extensions/TweenExtensions.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "engine/math/Mathf.h"
#include "engine/task/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <exception>
#include <stdexcept>

ENGINE_REGISTER_COMPONENT(Project::Quarrix::FuelController)

namespace Project::Quarrix {

namespace {

constexpr float kEmptyToLevelEnd = 0.5f;
constexpr float kSliderTweenDuration = 1.0f;

} // namespace

engine::Event<>& FuelController::OnFuelEmpty() {
    // Static like the game's other hubs, and cleared with the world like them.
    static engine::Event<> s_OnFuelEmpty;
    // The static's initializer runs on the first call only, so the clean-up is registered once
    // however often the event is asked for.
    static const int kShutdown = engine::World::Get().AddShutdownListener([] { s_OnFuelEmpty.Clear(); });
    (void)kShutdown;
    return s_OnFuelEmpty;
}

void FuelController::Inject(engine::di::Injector& injector) {
    injector(m_PlayerSettings);
    injector(m_CurrencyManager);
}

void FuelController::Serialize(engine::Fields& f) {
    f("FuelSlider", FuelSlider);
    f("FuelText", FuelText);
    f("GasolineIcon", GasolineIcon);
}

void FuelController::OnInitialize() {
    MonoBase::OnInitialize();
}

void FuelController::Subscriptions(bool subscribe) {
    GameManager::AddGameStateListener(Project::Quarrix::OnGameStateChanged(this, &FuelController::OnGameStateChanged),
                                      subscribe);
    // Built from the same object and method on both paths, so that Remove can match what Add
    // stored.
    const engine::Delegate<void(UpgradeType, float, int)> upgrade(this, &FuelController::OnAnyUpgrade);
    if (subscribe)
        GameSignals::OnUpgrade.Add(upgrade);
    else
        GameSignals::OnUpgrade.Remove(upgrade);
}

// Throws instead of returning a default, as a made-up capacity would quietly clamp the fuel to a
// wrong amount.
float FuelController::capacity() const {
    if (!m_PlayerSettings)
        throw std::logic_error("FuelController on " + name() + ": no PlayerSettings was injected");
    return m_PlayerSettings->FuelCapacity();
}

float FuelController::consumptionRate() const {
    if (!m_PlayerSettings)
        throw std::logic_error("FuelController on " + name() + ": no PlayerSettings was injected");
    return m_PlayerSettings->UpgradeData.DefaultMachineSettings.FuelSettings.FuelConsumptionRate;
}

void FuelController::Start() {
    const float cap = capacity();
    // Not clamped: at the base the gauge shows the whole balance.
    const float fuel = m_CurrencyManager ? m_CurrencyManager->GetCurrency(CurrencyType::Oil) : 0.0f;
    if (engine::Slider* slider = FuelSlider.get()) {
        slider->SetMaxValue(cap);
        slider->SetValue(fuel);
    }
    m_Fuel = fuel;
    FuelLiterText(fuel);
}

void FuelController::FuelLiterText(float fuel) {
    if (engine::Text* text = FuelText.get())
        text->SetText(fmt::format("L : {:.1f} / {:.1f}", fuel, capacity()));
}

// Measured on the slider, not on m_Fuel, so it lags while a tween runs. A maximum of 25 with the
// slider at 10 gives 15; without a slider the answer is 0.
float FuelController::EmptyFuel() const {
    const engine::Slider* slider = FuelSlider.get();
    return slider ? slider->maxValue() - slider->value() : 0.0f;
}

// Sets the fuel as given: there is no clamp to the capacity, and the text keeps its old figure
// until FuelLiterText is next called.
void FuelController::SetValue(float value) {
    if (engine::Slider* slider = FuelSlider.get())
        slider->SetValue(value);
    m_Fuel = value;
}

std::function<bool()> FuelController::IsNotFull() {
    // The predicate may be kept longer than this component, so it holds a reference it can test
    // and answers false once the controller is gone.
    engine::Ref<FuelController> self = this;
    return [self] { return self && self->m_Fuel < self->capacity(); };
}

void FuelController::OnGameStateChanged(GameState state) {
    if (state != GameState::Mining)
        return;
    // Cleared before the refill, as ConsumeFuel returns at once while the flag of the previous run
    // is still set.
    m_IsFuelEmpty = false;
    UpdateFuel();
}

void FuelController::UpdateFuel() {
    UpdateFuelAsync().Forget();
}

engine::Task<> FuelController::UpdateFuelAsync() {
    // A second refresh waits here until the first has finished. It reads the balance only
    // afterwards, so it shows the amount of that later moment.
    co_await engine::WaitUntil([this] { return !InProgress; });
    InProgress = true;
    const float balance = m_CurrencyManager ? m_CurrencyManager->GetCurrency(CurrencyType::Oil) : 0.0f;
    const float cap = capacity();
    // The fuel is set in full right away and only the slider takes its second to get there, so
    // burning can start during the refresh. A balance of 40 with a capacity of 25 gives 25.
    m_Fuel = engine::Mathf::Clamp(balance, 0.0f, cap);
    if (engine::Slider* slider = FuelSlider.get()) {
        slider->SetMaxValue(cap);
        // The update callback runs over later frames, in which the slider may already be
        // destroyed.
        engine::Ref<engine::Slider> sliderRef = slider;
        engine::Tween refresh = engine::Tweens::SliderValue(*slider, m_Fuel, kSliderTweenDuration)
                                    .SetEase(engine::Ease::Linear)
                                    .OnUpdate([this, sliderRef] {
                                        if (sliderRef)
                                            FuelLiterText(sliderRef->value());
                                    });
        co_await engine::AwaitTween(refresh);
    } else {
        FuelLiterText(m_Fuel);
    }
    InProgress = false;
}

// The caller passes its pedal each frame; the fuel burnt is frame time x rate x pedal. At rate 2,
// pedal 0.5 and a frame of 0.02 s that is 0.02 units.
void FuelController::ConsumeFuel(const std::function<void()>& outOfFuelCallback, float enginePedal) {
    if (m_IsFuelEmpty)
        return;
    const float cap = capacity();
    m_Fuel = engine::Mathf::Clamp(m_Fuel - engine::Time::deltaTime() * (consumptionRate() * enginePedal), 0.0f, cap);
    // The tween of the previous frame is replaced by one that aims at the new amount, so that they
    // do not pile up on the slider. The text shows the exact fuel meanwhile.
    Novu::Extensions::TweenExtensions::KillIfIsAlive(m_FuelTween);
    if (engine::Slider* slider = FuelSlider.get())
        m_FuelTween = engine::Tweens::SliderValue(*slider, m_Fuel, kSliderTweenDuration);
    FuelLiterText(m_Fuel);
    if (m_Fuel > 0.0f)
        return;
    // Set before the callback, so a call to ConsumeFuel from inside it returns at once and the
    // ending cannot start twice.
    m_IsFuelEmpty = true;
    if (outOfFuelCallback)
        outOfFuelCallback();
    Novu::Utils::ThrowCanvasTextPopup("Out of fuel!");
    FuelEmpty().Forget();
}

engine::Task<> FuelController::FuelEmpty() {
    // A run must end even when the economy has no Oil balance to spend: the results and the way back depend on it.
    try {
        if (m_CurrencyManager)
            m_CurrencyManager->SpendAll(CurrencyType::Oil);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("FuelController: the Oil balance could not be spent: ") + error.what(), this);
    }
    // Outside the try block, so the listeners are told even when spending failed.
    OnFuelEmpty().Invoke();
    // Bound to this component's destruction: if it goes away during the pause, no level end signal
    // is sent.
    co_await engine::Delay(kEmptyToLevelEnd, m_DestroyToken());
    GameSignals::LevelEndSignal.Invoke();
}

// A Fuel upgrade widens the gauge but adds no fuel: 25 of 25 becomes 25 of 30 after an upgrade by
// 5.
void FuelController::OnAnyUpgrade(UpgradeType type, float upgradeValue, int level) {
    (void)level;
    if (type != UpgradeType::Fuel)
        return;
    if (engine::Slider* slider = FuelSlider.get())
        slider->SetMaxValue(capacity());
    FuelLiterText(m_Fuel);
    Novu::Utils::ThrowCanvasTextPopup("fuel capacity increased by " +
                                      Novu::Extensions::StringExtensions::FormatFloat(upgradeValue) + " liters!");
}

void FuelController::GasolineIconShake() {
    // Ends a shake still running, so that quick repeated calls do not leave several tweens on the
    // icon's scale.
    Novu::Extensions::TweenExtensions::KillIfIsAlive(m_ShakeTween);
    if (engine::Transform* icon = GasolineIcon.get())
        m_ShakeTween =
            engine::Tweens::ShakeScale(*icon, 0.5f, 0.2f, 10, 45.0f, true, engine::ShakeRandomnessMode::Full);
}

} // namespace Project::Quarrix
