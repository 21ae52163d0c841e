/*
 * Sells the player's salable currencies in two stages: SellAnimation sends models from the player
 * to the collect point, then SellMines makes the sale and shows the profit. Interact drives both
 * once the stick is released. The busy flag keeps a second visit from starting another run during
 * the animation, and the colour tween is one shared field that each new tint takes over.
 */
#include "Project/Quarrix/Zones/SellZone.h"

#include "Project/Quarrix/Zones/JoystickRelease.h"

#include "Project/Quarrix/Core/Helper.h"
#include "Project/Quarrix/Economy/CurrencyManager.h"
#include "Project/Quarrix/Player/Player.h"
#include "Project/Quarrix/Tutorial/TutorialManager.h"
#include "Project/Quarrix/Tutorial/TutorialSignals.h"
#include "Project/Quarrix/Zones/BusyScope.h"
#include "Project/Quarrix/Zones/ZoneColors.h"

#include "Novu/Core/Utils.h"
#include "Novu/Extensions/StringExtensions.h"
#include "Novu/Extensions/TweenExtensions.h"

#include "engine/content/Registry.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "engine/haptics/Haptics.h"
#include "engine/math/Mathf.h"
#include "engine/task/Waits.h"
#include "engine/tween/Tweens.h"

#include <vector>

namespace Project::Quarrix {

namespace {
constexpr float kCurrencyInterval = 0.25f;
constexpr int kMaxModelsPerCurrency = 10;
const engine::Vector3 kTextOffset(0.0f, 3.0f, 0.0f);
} // namespace

void SellZone::Inject(engine::di::Injector& injector) {
    injector(m_CurrencyManager);
    injector(m_Joystick);
}

void SellZone::Serialize(engine::Fields& f) {
    f("m_SpriteRenderer", m_SpriteRenderer);
    f("m_CollectPoint", m_CollectPoint);
}

void SellZone::Subscriptions(bool subscribe) {
    (void)subscribe;
}

void SellZone::KillColorTween() {
    Novu::Extensions::TweenExtensions::KillIfIsAlive(m_ColorTween);
}

void SellZone::Tint(const engine::Color& color) {
    KillColorTween();
    m_ColorTween = engine::Tweens::Color(*m_SpriteRenderer, color, ZoneColors::kTintDuration);
}

engine::Task<> SellZone::Interact(Player& player) {
    // Stored because SellCurrencyType starts its models from this player's transform, after the
    // wait.
    m_Player = engine::Ref<Player>(&player);
    engine::Haptics::Play(engine::HapticPreset::LightImpact);
    Tint(ZoneColors::kYellow);

    engine::Task<bool> release = WaitForJoystickRelease(*this, m_Joystick, m_ExternalToken(), "SellZone");
    const bool cancelled = !co_await release;
    if (cancelled)
        co_return; // Disconnect has already turned the zone white.
    // Checked after the wait, not before: an earlier run may begin or finish while this one waits.
    if (m_IsBussy)
        co_return;
    // The flights are sized by the balances, so they must start before the sale. Leaving the zone
    // no longer stops anything from here on, as neither step takes the token.
    co_await SellAnimation();
    SellMines().Forget();
}

void SellZone::Disconnect() {
    CancelExternalToken(true);
    Tint(ZoneColors::kWhite);
}

// The flag spans the staggered starts, not the flights, which are not awaited. Three currencies
// start at about 0, 0.25 and 0.5 seconds and the flag clears at about 0.75; with none salable
// there is no delay.
engine::Task<> SellZone::SellAnimation() {
    const BusyScope busy(m_IsBussy);
    const std::vector<CurrencyType> salable = m_CurrencyManager->GetSalableCurrencies();
    for (const CurrencyType type : salable) {
        SellCurrencyType(type).Forget();
        co_await engine::Delay(kCurrencyInterval);
    }
}

engine::Task<> SellZone::SellCurrencyType(CurrencyType type) {
    // The balance is read once, before the sale empties it; a fraction still sends a model (2.5 sends 3).
    const float count =
        engine::Mathf::Min(m_CurrencyManager->GetCurrency(type), static_cast<float>(kMaxModelsPerCurrency));
    // Each model is awaited before the next, while other currencies may run alongside. A balance
    // of 250 is capped at 10 models, and zero sends none.
    for (int i = 0; static_cast<float>(i) < count; ++i)
        co_await Helper::CurrencyAnimation(*m_CurrencyManager, type, m_Player->transform(), *m_CollectPoint);
}

engine::Task<> SellZone::SellMines() {
    const engine::Vector3 textPoint = m_CollectPoint->position() + kTextOffset;
    engine::Haptics::Play(engine::HapticPreset::Success);
    engine::Sprite* coinIcon = m_CurrencyManager->EconomySettings().GetCurrencyIcon(CurrencyType::Coin);
    const float profit = m_CurrencyManager->SellAllCurrencies();
    if (profit == 0.0f) {
        // No white follows: the zone stays red until the player leaves.
        Tint(ZoneColors::kRed);
        Novu::Utils::ThrowWorldTextPopUp("No mines to sell", textPoint);
        co_return;
    }
    KillColorTween();
    // The callback puts the white tween in the same field, so a later Tint reaches whichever of
    // the two is current.
    m_ColorTween =
        engine::Tweens::Color(*m_SpriteRenderer, ZoneColors::kGreen, ZoneColors::kTintDuration).OnComplete([this] {
            m_ColorTween = engine::Tweens::Color(*m_SpriteRenderer, ZoneColors::kWhite, ZoneColors::kTintDuration);
        });
    // SellAnimation has normally cleared the flag by now; the popup and the tutorial signal are
    // held back only if another animation has set it.
    co_await engine::WaitUntil([this] { return !m_IsBussy; });
    Novu::Utils::ThrowWorldTextPopUp("+" + Novu::Extensions::StringExtensions::FormatFloat(profit), textPoint,
                                     coinIcon);
    SendTutorialSignal();
}

// Reached only after a sale with a profit, since SellMines returns early on zero; an empty visit
// does not advance the tutorial.
void SellZone::SendTutorialSignal() {
    if (TutorialManager::Enabled())
        TutorialSignals::OnSellMineTutorialAchieved.Invoke();
}

} // namespace Project::Quarrix

ENGINE_REGISTER_COMPONENT(Project::Quarrix::SellZone)
