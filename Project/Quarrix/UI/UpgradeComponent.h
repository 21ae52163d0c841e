#pragma once
// One row of the upgrade panel: the name, the current and next stat, the level pips and a button that buys the
// next level of its upgrade at once for Coin. The price is the cost of the upgrade's entry at the saved level; at
// the top level the row shows "MAX" and buys nothing.
#include "Project/Quarrix/Economy/CurrencyType.h"
#include "Project/Quarrix/Upgrades/UpgradeType.h"

#include "Novu/Core/MonoBase.h"

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace Project::Quarrix {

class CurrencyManager;
class OnOffIndicator;
class PlayerSettings;
class PlayerUpgradeData;
class UpgradeData;

class UpgradeComponent : public Novu::MonoBase {
public:
    void Inject(engine::di::Injector& injector) override;
    void Serialize(engine::Fields& f) override;
    void Start() override;

    // The row's button: buys one level when Coin covers the price; nothing at the top level.
    void OnUpgradeClicked();

    Quarrix::UpgradeType m_UpgradeType = Quarrix::UpgradeType::Fuel;
    engine::Ref<engine::Text> m_NameText;
    engine::Ref<engine::Text> m_CostText;
    engine::Ref<engine::Button> m_BuyButton;
    engine::Ref<engine::Sprite> m_MaxedBuyButtonSprite;
    engine::Ref<engine::GameObject> RaycastBlocker;
    engine::Color m_NotEnoughColor = engine::Color::red();
    engine::Ref<engine::Text> m_StatText;
    std::vector<engine::Ref<OnOffIndicator>> m_LevelIndicators;
    std::string m_StatPrefix = "Stat: ";
    engine::Color m_StatColor = engine::Color::green();

protected:
    void OnInitialize() override;
    void Subscriptions(bool subscribe) override;

private:
    const PlayerUpgradeData& m_PlayerUpgradeData() const;
    // The entry at the saved level: its cost is the row's price.
    const UpgradeData& CurrentEntry() const;

    void Construct();
    bool CheckLevelMaxState();
    void SetStatText();
    void SetDisplayers();
    void SetLvIndicators();
    void CheckCurrency();
    void OnCurrencyChanged(float oldValue, float newValue, CurrencyType type);
    void OnLevelUpTried();

    PlayerSettings* m_PlayerSettings = nullptr;
    // Shared: the scene's context drops its services before the scene's objects are destroyed, and the row still
    // removes its handler from the manager then.
    std::shared_ptr<CurrencyManager> m_CurrencyManager;
};

} // namespace Project::Quarrix
