/*
 * Shows one upgrade's state and sells its next level. Start draws the row through Construct;
 * afterwards a Coin change reruns CheckCurrency, and a click pays, raises the level and redraws
 * through OnLevelUpTried. Both drawing paths ask CheckLevelMaxState first, because at the top
 * level that method paints the finished state itself and the ordinary steps must not run over it.
 * The level is read from PlayerUpgradeData each time, so the row keeps no copy that could go
 * stale.
 */
#include "Project/Quarrix/UI/UpgradeComponent.h"

#include "Project/Quarrix/Economy/CurrencyManager.h"
#include "Project/Quarrix/Tutorial/TutorialManager.h"
#include "Project/Quarrix/UI/OnOffIndicator.h"
#include "Project/Quarrix/Upgrades/PlayerSettings.h"

#include "Novu/Extensions/CanvasGroupExtensions.h"
#include "Novu/Extensions/StringExtensions.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace Project::Quarrix {

namespace {
// A stat with one decimal ("0.0"): halves round away from zero, and nothing shows as "-0.0".
std::string FormatStat(float value) {
    // Formatting alone would usually send an exact tie to the even digit, printing 1.25 as 1.2.
    // Rounding first goes 12.5, 13, then 1.3.
    double rounded = std::round(static_cast<double>(value) * 10.0) / 10.0;
    // An input of -0.04 rounds to -0.0, which equals 0.0 but prints its sign; the assignment swaps
    // in the positive zero.
    if (rounded == 0.0)
        rounded = 0.0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f", rounded);
    return buffer;
}
} // namespace

void UpgradeComponent::Inject(engine::di::Injector& injector) {
    injector(m_PlayerSettings);
    injector(m_CurrencyManager);
}

void UpgradeComponent::Serialize(engine::Fields& f) {
    f("m_UpgradeType", m_UpgradeType);
    f("m_NameText", m_NameText);
    f("m_CostText", m_CostText);
    f("m_BuyButton", m_BuyButton);
    f("m_MaxedBuyButtonSprite", m_MaxedBuyButtonSprite);
    f("RaycastBlocker", RaycastBlocker);
    f("m_NotEnoughColor", m_NotEnoughColor);
    f("m_StatText", m_StatText);
    f("m_LevelIndicators", m_LevelIndicators);
    f("m_StatPrefix", m_StatPrefix);
    f("m_StatColor", m_StatColor);
}

void UpgradeComponent::OnInitialize() {
    MonoBase::OnInitialize();
    if (engine::GameObject* blocker = RaycastBlocker.get())
        blocker->SetActive(false);
}

void UpgradeComponent::Subscriptions(bool subscribe) {
    const engine::Delegate<void()> clicked(this, &UpgradeComponent::OnUpgradeClicked);
    const Project::Quarrix::OnCurrencyChanged changed(this, &UpgradeComponent::OnCurrencyChanged);
    if (engine::Button* button = m_BuyButton.get())
        Novu::Extensions::CanvasGroupExtensions::Register(*button, subscribe, clicked);
    if (m_CurrencyManager)
        m_CurrencyManager->RegisterCurrencyChangeEvent(subscribe, changed);
}

void UpgradeComponent::Start() {
    if (!m_PlayerSettings || !m_CurrencyManager) {
        engine::Log::Error("UpgradeComponent: the row was not injected (player settings and currency manager)", this);
        return;
    }
    Construct();
}

// Reads like a field but dereferences m_PlayerSettings, so it needs the injection done; Start and
// OnCurrencyChanged test for that.
const PlayerUpgradeData& UpgradeComponent::m_PlayerUpgradeData() const {
    return m_PlayerSettings->UpgradeData;
}

// The shown price, the affordability test and the payment all take their cost from here, so they
// agree for a given level.
const UpgradeData& UpgradeComponent::CurrentEntry() const {
    return m_PlayerUpgradeData().GetUpgradeData(m_UpgradeType);
}

void UpgradeComponent::Construct() {
    if (engine::Text* name = m_NameText.get())
        name->SetText(m_PlayerUpgradeData().GetDisplayName(m_UpgradeType));
    if (CheckLevelMaxState())
        return;
    SetStatText();
    SetDisplayers();
    CheckCurrency();
}

bool UpgradeComponent::CheckLevelMaxState() {
    if (!m_PlayerUpgradeData().IsMaxed(m_UpgradeType))
        return false;
    if (engine::Text* cost = m_CostText.get())
        cost->SetText("MAX");
    if (engine::Button* button = m_BuyButton.get()) {
        if (engine::Image* image = button->image())
            image->SetSprite(m_MaxedBuyButtonSprite.get());
        // Nothing is left to buy: the button stays off whatever the balance.
        button->SetInteractable(false);
    }
    if (engine::GameObject* blocker = RaycastBlocker.get())
        blocker->SetActive(true);
    // SetDisplayers would light the pips too, but it would overwrite "MAX" with a number, so the
    // pips are set directly.
    SetLvIndicators();
    SetStatText();
    return true;
}

void UpgradeComponent::SetStatText() {
    engine::Text* stat = m_StatText.get();
    if (!stat)
        return;
    const PlayerUpgradeData& data = m_PlayerUpgradeData();
    if (data.IsMaxed(m_UpgradeType)) {
        stat->SetText("");
        return;
    }
    // The maxed case has returned, so there is a next level to show. With a default of 10 and
    // totals of 4 and 6 for levels 2 and 3, level 2 shows "Stat: 14.0 >> 16.0", the second number
    // coloured.
    const int level = data.LoadLevel(m_UpgradeType);
    const float defaultValue = m_PlayerSettings->GetDefaultValue(m_UpgradeType);
    const float current = defaultValue + data.GetTotalValue(m_UpgradeType, level);
    const float next = defaultValue + data.GetTotalValue(m_UpgradeType, level + 1);
    stat->SetText(m_StatPrefix + FormatStat(current) + " >> " +
                  Novu::Extensions::StringExtensions::SetColor(FormatStat(next), m_StatColor));
}

void UpgradeComponent::SetDisplayers() {
    SetLvIndicators();
    if (engine::Text* cost = m_CostText.get())
        cost->SetText(std::to_string(CurrentEntry().Cost));
}

void UpgradeComponent::SetLvIndicators() {
    const int level = m_PlayerUpgradeData().LoadLevel(m_UpgradeType);
    for (const engine::Ref<OnOffIndicator>& pip : m_LevelIndicators) {
        OnOffIndicator* indicator = pip.get();
        if (!indicator)
            continue;
        // The pip's place under its parent decides, not its place in m_LevelIndicators. Sibling
        // indices start at 0, so at level 2 the pips at 0 and 1 light and the one at 2 stays dark;
        // another child placed before them would shift the count.
        if (engine::GameObject* icon = indicator->toggleIcon())
            icon->SetActive(level >= indicator->transform().GetSiblingIndex() + 1);
    }
}

void UpgradeComponent::CheckCurrency() {
    const bool affordable =
        m_CurrencyManager->IsCurrencyEnough(CurrencyType::Coin, static_cast<float>(CurrentEntry().Cost), false);
    if (engine::Text* cost = m_CostText.get())
        cost->SetColor(affordable ? engine::Color::white() : m_NotEnoughColor);
    // A Coin change reaches this method on a finished row too; the IsMaxed test keeps a sufficient
    // balance from turning the button back on.
    if (engine::Button* button = m_BuyButton.get())
        button->SetInteractable(affordable && !m_PlayerUpgradeData().IsMaxed(m_UpgradeType));
}

void UpgradeComponent::OnCurrencyChanged(float oldValue, float newValue, CurrencyType type) {
    (void)oldValue;
    (void)newValue;
    // The handler is registered whenever the manager is present, even if the settings are not,
    // hence the second test.
    if (type != CurrencyType::Coin || !m_PlayerSettings)
        return;
    CheckCurrency();
}

void UpgradeComponent::OnUpgradeClicked() {
    // At the top level there is nothing to buy: spending the top entry's cost would pay for no level.
    if (m_PlayerUpgradeData().IsMaxed(m_UpgradeType))
        return;
    // Passing true makes this call spend the price, while CheckCurrency passes false just to ask.
    if (!m_CurrencyManager->IsCurrencyEnough(CurrencyType::Coin, static_cast<float>(CurrentEntry().Cost), true))
        return;
    // Paying comes first because LevelUp moves CurrentEntry on; the other order would charge the
    // following level's price.
    m_PlayerUpgradeData().LevelUp(m_UpgradeType);
    OnLevelUpTried();
}

void UpgradeComponent::OnLevelUpTried() {
    if (CheckLevelMaxState())
        return;
    SetStatText();
    SetDisplayers();
    CheckCurrency();
    TutorialManager::AchieveUpgradeTutorial(m_UpgradeType);
}

} // namespace Project::Quarrix

ENGINE_REGISTER_COMPONENT(Project::Quarrix::UpgradeComponent)
