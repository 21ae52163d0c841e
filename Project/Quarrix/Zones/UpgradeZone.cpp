/*
 * Turns a player's stop on the station into a level of its upgrade. Interact() waits for the
 * stick's release, then Upgrade() runs a StepwisePayment whose callbacks save the partial amount
 * and refresh the texts. The level comes from the player settings and the partial amount from
 * PlayerPrefs, so UpdateTexts() must follow a change to either. The feedback tasks run beside the
 * payment and share one colour tween with Interact(), where the newest tint replaces the one
 * before.
 */
#include "Project/Quarrix/Zones/UpgradeZone.h"
#include "Project/Quarrix/Zones/StepwisePayment.h"

#include "Project/Quarrix/Zones/JoystickRelease.h"

#include "Project/Quarrix/Core/Helper.h"
#include "Project/Quarrix/Economy/CurrencyManager.h"
#include "Project/Quarrix/Player/Player.h"
#include "Project/Quarrix/Tutorial/TutorialManager.h"
#include "Project/Quarrix/Tutorial/TutorialSignals.h"
#include "Project/Quarrix/Upgrades/PlayerSettings.h"
#include "Project/Quarrix/Zones/BusyScope.h"
#include "Project/Quarrix/Zones/ZoneColors.h"

#include "Novu/Core/Utils.h"
#include "Novu/Extensions/StringExtensions.h"
#include "Novu/Extensions/TweenExtensions.h"

#include "engine/content/Registry.h"
#include "engine/core/Cancellation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "engine/haptics/Haptics.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/task/Waits.h"
#include "engine/tween/Tweens.h"

#include <string_view>

namespace Project::Quarrix {

namespace {
constexpr float kLevelUpDelay = 0.25f;
const engine::Vector3 kNotEnoughOffset(0.0f, 2.0f, 0.0f);

bool IsOilDriller(Quarrix::UpgradeType type) {
    return type == Quarrix::UpgradeType::OilDrillerNo1 || type == Quarrix::UpgradeType::OilDrillerNo2 ||
           type == Quarrix::UpgradeType::OilDrillerNo3;
}

std::string_view EnumName(Quarrix::UpgradeType type) {
    for (const engine::EnumEntry& entry : engine::EnumNames<Quarrix::UpgradeType>::entries)
        if (entry.value == static_cast<int>(type))
            return entry.name;
    return {};
}
} // namespace

void UpgradeZone::Inject(engine::di::Injector& injector) {
    // Level(), Maxed() and Purchasable() dereference the settings unchecked, so injection has to
    // come before OnInitialize(), whose UpdateTexts() calls them.
    injector(m_CurrencyManager);
    injector(m_PlayerSettings);
    injector(m_Joystick);
    injector(m_Player);
}

void UpgradeZone::Serialize(engine::Fields& f) {
    f("UpgradeType", m_UpgradeType);
    f("CurrencyType", m_CurrencyType);
    f("m_CollectPoint", m_CollectPoint);
    f("m_NameText", m_NameText);
    f("m_CostText", m_CostText);
    f("m_CostIcon", m_CostIcon);
    f("m_LevelText", m_LevelText);
    f("m_SpriteRenderer", m_SpriteRenderer);
    f("m_LockIcon", m_LockIcon);
    f("m_TutorialID", m_TutorialID);
}

void UpgradeZone::OnInitialize() {
    UpdateTexts();
}

void UpgradeZone::Subscriptions(bool subscribe) {
    TutorialSignals::SubscribeStepHandlers(subscribe,
                                           engine::Delegate<void(TutorialID)>(this, &UpgradeZone::OnTutorialStarted),
                                           engine::Delegate<void(TutorialID)>(this, &UpgradeZone::OnTutorialCompleted));
}

void UpgradeZone::OnTutorialStarted(TutorialID id) {
    // While a tutorial step runs, a zone whose ID differs from it is blocked; completing a step
    // lifts the block whichever step it was.
    m_InteractBlock = id != m_TutorialID;
}
void UpgradeZone::OnTutorialCompleted(TutorialID id) {
    (void)id;
    m_InteractBlock = false;
}

int UpgradeZone::Level() const {
    return m_PlayerSettings->UpgradeData.LoadLevel(m_UpgradeType);
}
bool UpgradeZone::Maxed() const {
    return m_PlayerSettings->UpgradeData.IsMaxed(m_UpgradeType);
}
bool UpgradeZone::Purchasable() const {
    return m_PlayerSettings->UpgradeData.IsPurchasable(m_UpgradeType);
}

int UpgradeZone::GetCost(int level) const {
    return m_PlayerSettings->UpgradeData.GetUpgradeData(m_UpgradeType, level).Cost;
}

std::string UpgradeZone::PaymentKey() const {
    // The key carries the enum entry's name, not its number: renaming an entry loses track of
    // amounts already paid, while reordering entries does not. Zones with the same upgrade type
    // share one amount.
    return "UpgradeZone_" + std::string(EnumName(m_UpgradeType));
}
float UpgradeZone::CollectedAmount() const {
    return engine::PlayerPrefs::GetFloat(PaymentKey(), 0.0f);
}
void UpgradeZone::SetCollectedAmount(float amount) const {
    engine::PlayerPrefs::SetFloat(PaymentKey(), amount);
}

void UpgradeZone::KillColorTween() {
    Novu::Extensions::TweenExtensions::KillIfIsAlive(m_ColorTween);
}

void UpgradeZone::Tint(const engine::Color& color) {
    // Stopping the running tween first keeps two tweens from driving the sprite's colour at once.
    KillColorTween();
    m_ColorTween = engine::Tweens::Color(*m_SpriteRenderer, color, ZoneColors::kTintDuration);
}

void UpgradeZone::UpdateTexts() {
    if (engine::TextMesh* name = m_NameText.get())
        name->SetText(Helper::GetUpgradeTypeName(m_UpgradeType));
    const int level = Level();
    const bool maxed = Maxed();
    const bool purchasable = Purchasable();
    // A purchasable upgrade shows its saved level, other upgrades one more: saved level 3 reads
    // "Level 3" or "Level 4". The purchase case is tested before the maximum.
    if (engine::TextMesh* levelText = m_LevelText.get()) {
        if (purchasable && level == 0)
            levelText->SetText("Purchase");
        else if (maxed)
            levelText->SetText("MAX");
        else
            levelText->SetText("Level " + std::to_string(purchasable ? level : level + 1));
    }
    Lock(level == 0);
    if (maxed) {
        if (engine::GameObject* icon = m_CostIcon.get())
            icon->SetActive(false);
        if (engine::TextMesh* cost = m_CostText.get())
            cost->SetText("");
        // At the top level there is no next price, so GetCost() is not asked for one.
        return;
    }
    if (engine::TextMesh* cost = m_CostText.get())
        cost->SetText(Novu::Extensions::StringExtensions::FormatFloat(CollectedAmount()) + "/" +
                      std::to_string(GetCost(level + 1)));
}

void UpgradeZone::Lock(bool state) {
    // A zone without a lock icon is left alone, so its name and level text stay visible even at
    // level 0.
    engine::GameObject* lockIcon = m_LockIcon.get();
    if (!lockIcon)
        return;
    lockIcon->SetActive(state);
    if (engine::TextMesh* name = m_NameText.get())
        name->gameObject().SetActive(!state);
    if (engine::TextMesh* levelText = m_LevelText.get())
        levelText->gameObject().SetActive(!state);
}

engine::Task<> UpgradeZone::Interact() {
    if (Maxed())
        co_return;
    engine::Haptics::Play(engine::HapticPreset::LightImpact);
    if (m_InteractBlock) {
        Novu::Utils::ThrowCanvasTextPopup("First, follow the directional arrow!", Novu::Utils::GetCanvasCenterPos());
        ColorFeedback(false, 0.0f).Forget();
        co_return;
    }
    Tint(ZoneColors::kYellow);

    // Disconnect() ends this wait as cancelled: the zone turns white and nothing is paid. The
    // token is not passed on to Upgrade(), so a payment that has begun does not watch for the
    // player leaving.
    engine::Task<bool> release = WaitForJoystickRelease(*this, m_Joystick, m_ExternalToken(), "UpgradeZone");
    const bool cancelled = !co_await release;
    Tint(ZoneColors::kWhite);
    if (cancelled)
        co_return;
    co_await Upgrade();
}

void UpgradeZone::Disconnect() {
    CancelExternalToken(true);
}

engine::Task<> UpgradeZone::Upgrade() {
    // Two payments at once would read and write the same saved amount, so a second call leaves
    // before it touches the busy flag.
    if (m_IsBussy)
        co_return;
    // Cleared however the payment ends, a failing upgrade model included.
    const BusyScope busy(m_IsBussy);
    // One unit in the balance is enough for the green feedback, since a part payment is kept. The
    // task is not awaited, so the payment starts without waiting for the tint.
    InteractState(m_CurrencyManager->IsCurrencyEnough(m_CurrencyType, 1.0f, false), 0.5f).Forget();

    StepwisePayment payment(
        *m_CurrencyManager, m_CurrencyType, GetCost(Level() + 1), StepwisePayment::Flight::AfterWait,
        [this] { return CollectedAmount(); },
        [this](float amount) {
            // Saved before the texts are refreshed, because UpdateTexts() reads the amount back
            // from the store.
            SetCollectedAmount(amount);
            UpdateTexts();
        },
        [this] {
            Helper::CurrencyAnimation(*m_CurrencyManager, m_CurrencyType, m_Player->transform(), *m_CollectPoint)
                .Forget();
        });
    if (!co_await payment.Run())
        co_return;
    co_await engine::Delay(kLevelUpDelay);
    // The key names no level, so the amount must return to 0 or it would count towards the
    // following level. If the full price is already saved when a payment starts, Run() returns
    // true without a further charge and the level still rises here.
    SetCollectedAmount(0.0f);
    m_PlayerSettings->UpgradeData.LevelUp(m_UpgradeType);
    UpdateTexts();
}

engine::Task<> UpgradeZone::InteractState(bool success, float duration) {
    if (success) {
        SendTutorialSignal();
    } else {
        Novu::Utils::ThrowWorldTextPopUp(
            "is not enough!", m_CollectPoint->position() + kNotEnoughOffset,
            m_CurrencyManager->EconomySettings().GetCurrencyIcon(Quarrix::CurrencyType::Coin));
    }
    engine::Haptics::Play(success ? engine::HapticPreset::LightImpact : engine::HapticPreset::Warning);
    co_await ColorFeedback(success, duration);
}

engine::Task<> UpgradeZone::ColorFeedback(bool success, float duration) {
    (void)duration;
    Tint(success ? ZoneColors::kGreen : ZoneColors::kRed);
    // Waiting lets the green or red finish; the next Tint() would otherwise kill it at once and go
    // straight to white.
    co_await engine::AwaitTween(m_ColorTween);
    Tint(ZoneColors::kWhite);
}

void UpgradeZone::SendTutorialSignal() const {
    if (IsOilDriller(m_UpgradeType))
        TutorialManager::AchieveOilDrillerTutorial(m_UpgradeType);
}

} // namespace Project::Quarrix

ENGINE_REGISTER_COMPONENT(Project::Quarrix::UpgradeZone)
