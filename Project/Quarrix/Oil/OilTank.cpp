/*
 * Keeps one driller's oil in the player preferences and hands it over to the fuel balance on
 * request. StoreOil adds what the blobs bring, and Collect moves as much as the gauge has room
 * for; both save first and then redraw liquid and sign from the saved amount. Init must name the
 * driller before anything is stored, since its id forms the save key. Until the capacity is known,
 * oil is kept without an upper limit and nothing is redrawn. The flying icons are decoration: they
 * start after the oil has been transferred.
 */
#include "Project/Quarrix/Oil/OilTank.h"

#include "Project/Quarrix/Core/GameSignals.h"
#include "Project/Quarrix/Economy/Currency.h"
#include "Project/Quarrix/Economy/CurrencyManager.h"
#include "Project/Quarrix/Mine/Fuel/FuelController.h"
#include "Project/Quarrix/Oil/LiquidOil.h"
#include "Project/Quarrix/Oil/OilTankDisplayer.h"
#include "Project/Quarrix/Player/Player.h"
#include "Project/Quarrix/Tutorial/TutorialManager.h"
#include "Project/Quarrix/Tutorial/TutorialSignals.h"
#include "Project/Quarrix/Upgrades/PlayerSettings.h"

#include "Novu/Core/Utils.h"
#include "Novu/UI/ImagePopUp.h"
#include "Novu/UI/ImageSpawner.h"

#include "engine/content/EnumNames.h"
#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "engine/math/Mathf.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/task/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string_view>

ENGINE_REGISTER_COMPONENT(Project::Quarrix::OilTank)
ENGINE_REGISTER_METHOD(Project::Quarrix::OilTank, Collect)

namespace Project::Quarrix {

namespace {
const engine::Vector3 kCollectPopUpOffset(0.0f, 3.0f, 0.0f);
const engine::Vector3 kRefusalOffset(0.0f, 2.0f, 0.0f);
constexpr float kCollectPopUpScale = 0.5f;
constexpr float kRefusalScale = 0.7f;
constexpr float kFlightGrow = 0.2f;
constexpr float kFlightDuration = 1.5f;
constexpr float kFlightOvershoot = 2.0f;

// A value that is not in the table gives an empty name, not an error.
std::string_view EnumName(UpgradeType type) {
    for (const engine::EnumEntry& entry : engine::EnumNames<UpgradeType>::entries)
        if (entry.value == static_cast<int>(type))
            return entry.name;
    return {};
}
} // namespace

// Built from the enum entry's name, not its number: reordering the drillers keeps their oil, while
// renaming one leaves its saved litres behind under the old key.
std::string OilTank::SaveKey(UpgradeType oilDrillerID) {
    return std::string(EnumName(oilDrillerID)) + "_OilTankStorage";
}

void OilTank::Inject(engine::di::Injector& injector) {
    injector(m_CurrencyManager);
    injector(m_FuelController);
    injector(m_Player);
    injector(m_ImageSpawner);
}

void OilTank::Serialize(engine::Fields& f) {
    (void)f;
}

// Connected without the driller's delay, so an upgrade can arrive before Init; OnUpgradeAsync
// waits for that case.
void OilTank::Subscriptions(bool subscribe) {
    const engine::Delegate<void(UpgradeType, float, int)> upgrade(this, &OilTank::OnUpgrade);
    if (subscribe)
        GameSignals::OnUpgrade.Add(upgrade);
    else
        GameSignals::OnUpgrade.Remove(upgrade);
}

std::string OilTank::SaveID() const {
    return SaveKey(m_OilDrillerID);
}

// The preferences hold the only copy of the amount, so every reader sees the last write.
float OilTank::Stored() const {
    return engine::PlayerPrefs::GetFloat(SaveID(), 0.0f);
}

void OilTank::SetStored(float litres) const {
    engine::PlayerPrefs::SetFloat(SaveID(), litres);
}

bool OilTank::IsFull() const {
    return Stored() >= m_Capacity;
}

OilTankDisplayer* OilTank::Displayer() {
    // Looked up on first need, because the driller calls SetState before it calls Init.
    if (!m_OilTankDisplayer)
        m_OilTankDisplayer = GetComponent<OilTankDisplayer>();
    return m_OilTankDisplayer.get();
}

float OilTank::FuelRoom() const {
    // The balance, not the slider's animated value: the slider lags behind a collect for a second, and a second
    // collect read from it would pour in more than the gauge takes (the excess is lost at the next run's end).
    const engine::Slider* slider = m_FuelController ? m_FuelController->FuelSlider.get() : nullptr;
    // The slider's maximum comes first, then the controller's capacity; without a controller the
    // maximum is 0 and there is no room.
    const float maximum = slider ? slider->maxValue() : (m_FuelController ? m_FuelController->capacity() : 0.0f);
    const float balance = m_CurrencyManager ? m_CurrencyManager->GetCurrency(CurrencyType::Oil) : 0.0f;
    // With a maximum of 100, a balance of 70 leaves 30 and one of 130 leaves 0. A negative balance
    // counts as 0, so the room never exceeds the maximum. The inner max keeps the clamp's bounds
    // in order.
    return maximum - engine::Mathf::Clamp(balance, 0.0f, std::max(maximum, 0.0f));
}

// May be called before Init, since it waits for the settings; the destroy token ends the wait with
// the tank. Null means that the saved level has no entry in the list.
engine::Task<const OilDrillerSettings*> OilTank::GetSettings() {
    if (!m_PlayerSettings)
        co_await engine::WaitUntil([this] { return m_PlayerSettings != nullptr; }, m_DestroyToken());
    const auto& list = m_PlayerSettings->UpgradeData.UpgradeDataContainer.OilDrillerUpgradeData;
    const int level = m_PlayerSettings->UpgradeData.LoadLevel(m_OilDrillerID);
    if (level < 0 || level > list.MaxLevel()) {
        engine::Log::Error("OilTank on " + name() + ": the saved level " + std::to_string(level) + " of " +
                               std::string(EnumName(m_OilDrillerID)) + " lies outside the oil-driller list",
                           this);
        co_return nullptr;
    }
    co_return &list.UpgradeData[static_cast<std::size_t>(level)];
}

engine::Task<> OilTank::Init(PlayerSettings* playerSettings, UpgradeType oilDrillerID) {
    // The driller's id names the tank's key from the start, so oil that comes in the next frame lands in it.
    m_OilDrillerID = oilDrillerID;
    m_PlayerSettings = playerSettings;
    co_await engine::NextFrame(m_DestroyToken());
    const OilDrillerSettings* settings = co_await GetSettings();
    m_Capacity = settings ? settings->TankCapacity : 0.0f;
    m_CapacityKnown = true;
    m_LiquidOil = GetComponentInChildren<LiquidOil>(true);
    // Read after the waits, so oil stored in the meantime is included in the first drawing.
    const float stored = Stored();
    if (LiquidOil* liquid = m_LiquidOil.get())
        liquid->Fill(stored, m_Capacity);
    if (OilTankDisplayer* sign = Displayer())
        sign->UpdateDisplayer(stored, m_Capacity);
}

void OilTank::SetState(bool state) {
    OilTankDisplayer* sign = Displayer();
    if (!sign) {
        engine::Log::Error("OilTank on " + name() + ": there is no OilTankDisplayer on the tank's object", this);
        return;
    }
    sign->m_IsEnabled = state;
    sign->OnStateChanged(state);
}

void OilTank::OnUpgrade(UpgradeType type, float val, int lv) {
    (void)val;
    (void)lv;
    OnUpgradeAsync(type).Forget();
}

engine::Task<> OilTank::OnUpgradeAsync(UpgradeType type) {
    // Before Init the tank does not know its driller yet: the type is compared once it does.
    if (!m_PlayerSettings)
        co_await engine::WaitUntil([this] { return m_PlayerSettings != nullptr; }, m_DestroyToken());
    // The same signal reaches every tank, so all but the upgraded driller's stop here.
    if (type != m_OilDrillerID)
        co_return;
    const OilDrillerSettings* settings = co_await GetSettings();
    // When the level has no entry the former capacity stays in force. Liquid and sign are not
    // redrawn here; they use the new capacity at the next StoreOil or Collect.
    if (settings) {
        m_Capacity = settings->TankCapacity;
        m_CapacityKnown = true;
    }
}

void OilTank::StoreOil(float amount) {
    // With 48 litres stored, 5 arriving and a capacity of 50, the sum of 53 is saved as 50 and the
    // other 3 litres are lost.
    float stored = Stored() + amount;
    // Until Init has read the capacity, oil that arrives is kept whole rather than clamped to a capacity of 0.
    stored = m_CapacityKnown ? engine::Mathf::Clamp(stored, 0.0f, m_Capacity) : std::max(stored, 0.0f);
    SetStored(stored);
    ThrowCollectTextPopUp(amount, false);
    // There is no capacity to draw against yet; Init draws the saved amount once it has one.
    if (!m_CapacityKnown)
        return;
    const float now = Stored();
    if (LiquidOil* liquid = m_LiquidOil.get())
        liquid->Fill(now, m_Capacity);
    if (OilTankDisplayer* sign = Displayer())
        sign->UpdateDisplayer(now, m_Capacity);
}

void OilTank::ThrowCollectTextPopUp(float litres, bool withIcon) {
    engine::Sprite* icon = nullptr;
    engine::Color color = engine::Color::clear();
    if (m_CurrencyManager) {
        if (withIcon)
            icon = m_CurrencyManager->GetCurrencyIcon(CurrencyType::Oil);
        color = m_CurrencyManager->GetCurrencyData(CurrencyType::Oil).Color;
    }
    // One decimal is shown: 12.34 litres read "+12.3 Liter".
    Novu::Utils::ThrowWorldTextPopUp(fmt::format("+{:.1f} Liter", litres), transform().position() + kCollectPopUpOffset,
                                     icon, color, kCollectPopUpScale);
}

// Passes through its refusals first, and only then changes anything. The sign may take the
// interaction for itself, in which case no oil moves.
void OilTank::Collect() {
    OilTankDisplayer* sign = Displayer();
    if (!sign || sign->OnInteract())
        return;
    // Refusals appear above the player, or above the tank when there is no player.
    const engine::Vector3 refusalAt =
        (m_Player ? m_Player->transform().position() : transform().position()) + kRefusalOffset;
    const float stored = Stored();
    if (stored <= 0.0f) {
        Novu::Utils::ThrowWorldTextPopUp("Tank is Empty", refusalAt, nullptr, engine::Color::clear(), kRefusalScale);
        return;
    }
    if (FuelRoom() <= 0.0f) {
        Novu::Utils::ThrowWorldTextPopUp("Full of fuel", refusalAt, nullptr, engine::Color::clear(), kRefusalScale);
        if (m_FuelController)
            m_FuelController->GasolineIconShake();
        return;
    }
    // Placed after the refusals, so an empty tank or a full gauge does not complete the tutorial
    // step.
    if (TutorialManager::Enabled())
        TutorialSignals::OnFillOilTutorialAchieved.Invoke();
    // The room must be measured before EarnCurrency, which raises the balance it is taken from.
    // With 40 litres stored and room for 25, 25 are moved and 15 stay in the tank.
    const float amount = std::min(stored, FuelRoom());
    m_CurrencyManager->EarnCurrency(CurrencyType::Oil, amount);
    SetStored(stored - amount);
    ThrowCollectTextPopUp(amount, true);
    const float left = Stored();
    sign->UpdateDisplayer(left, m_Capacity);
    // Called after the balance has been raised, so the gauge can take up the new amount.
    if (m_FuelController)
        m_FuelController->UpdateFuel();
    if (LiquidOil* liquid = m_LiquidOil.get())
        liquid->Fill(left, m_Capacity);
    FireUiEffects(amount).Forget();
}

engine::Task<> OilTank::FireUiEffects(float liter) {
    // One icon per whole litre within the two limits: 7.9 litres count as 7 before the clamp.
    const int count = std::clamp(static_cast<int>(std::trunc(liter)), kMinFlights, kMaxFlights);
    for (int i = 0; i < count; ++i) {
        // Not awaited, so the icons set out kFlightGap apart and overlap in the air instead of
        // flying one after another.
        UiEffect().Forget();
        co_await engine::Delay(kFlightGap, m_DestroyToken());
    }
}

engine::Task<> OilTank::UiEffect() {
    // Without an icon template or a gauge icon there is nothing to fly; the oil itself has already arrived.
    ImageSpawner* spawner = m_ImageSpawner.get();
    engine::Transform* gaugeIcon = m_FuelController ? m_FuelController->GasolineIcon.get() : nullptr;
    if (!spawner || !spawner->m_ImagePopUpPrefab || !gaugeIcon)
        co_return;
    // A random offset for each icon spreads their starting points around the tank.
    const engine::Vector3 point = transform().position() + Novu::Utils::RngVector3(-1.0f, 1.0f);
    const engine::Vector2 screen = Novu::Utils::GetScreenPos(point);
    ImagePopUp* image = spawner->Spawn(engine::Vector3(screen.x, screen.y, 0.0f));
    if (!image)
        co_return;
    image->Init(m_CurrencyManager ? m_CurrencyManager->GetCurrencyIcon(CurrencyType::Oil) : nullptr);
    const engine::Vector3 target = gaugeIcon->position();
    engine::Transform& flying = image->transform();
    // Starts at nothing and grows to full size in the first 0.2 seconds of the 1.5-second flight.
    // The InBack ease draws the icon back a little before it speeds towards the gauge.
    flying.SetLocalScale(engine::Vector3::zero());
    engine::Tweens::Scale(flying, 1.0f, kFlightGrow);
    // The callback holds a ref instead of the bare pointer, because the image may be destroyed
    // before the flight ends; get() then gives null and Dispose is skipped.
    const engine::Ref<ImagePopUp> imageRef = image;
    engine::Tween move = engine::Tweens::Move(flying, target, kFlightDuration)
                             .SetEase(engine::Ease::InBack, kFlightOvershoot)
                             .OnComplete([imageRef] {
                                 if (ImagePopUp* done = imageRef.get())
                                     done->Dispose();
                             });
    co_await engine::AwaitTween(move);
}

} // namespace Project::Quarrix
