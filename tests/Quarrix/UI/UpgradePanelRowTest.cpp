// One row of the upgrade panel: what it shows at each level, what a purchase costs and changes, and the top level.
#include "Quarrix/Zones/ZoneFixture.h"

#include "Project/Quarrix/Core/GameSignals.h"
#include "Project/Quarrix/Tutorial/TutorialManager.h"
#include "Project/Quarrix/Tutorial/TutorialSignals.h"
#include "Project/Quarrix/UI/OnOffIndicator.h"
#include "Project/Quarrix/UI/UpgradeComponent.h"

#include "engine/math/ColorUtility.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gmock/gmock.h>

namespace zones_test {
namespace {

using ::testing::ElementsAre;

// Differs from white in every colour channel, so the cost text's two states, covered (white) and
// not covered (this), can't be mistaken for each other.
const engine::Color kNotEnough{0.9f, 0.2f, 0.2f, 1.0f};
const engine::Color kStatColor{0.0f, 1.0f, 0.5f, 1.0f};

// Each test sets the Coin balance and, where needed, the saved level first and calls MakeRow
// afterwards, because the row reads both as it comes up. Purchases are then observed from outside,
// through the wallet, the stored level, the two signals and the widgets.
class UpgradePanelRowTest : public ZoneFixture {
protected:
    UpgradeComponent* row = nullptr;
    engine::Text* name = nullptr;
    engine::Text* stat = nullptr;
    engine::Text* cost = nullptr;
    engine::Button* button = nullptr;
    engine::GameObject* blocker = nullptr;
    std::vector<engine::GameObject*> pipIcons; // in sibling order
    // Held here for the whole test because the row is handed just the raw pointer; the top-level
    // test then compares pointers to see that this very sprite is shown.
    std::shared_ptr<engine::Sprite> maxedSprite = engine::Sprite::Disc();
    // One tuple for each OnUpgrade signal, in order: the type, the value of the entry just reached
    // and the new level.
    std::vector<std::tuple<UpgradeType, float, int>> upgrades;
    int tutorialSignals = 0;

    // The base SetUp has to run first, since it provides the settings that are filled in here.
    void SetUp() override {
        ZoneFixture::SetUp();
        // Entry L is the price of level L -> L + 1; the top entry's cost only colours "MAX".
        auto& speed = settings->UpgradeData.UpgradeDataContainer.DrillSpeedUpgradeData;
        speed.DisplayName = "Drill Speed";
        speed.UpgradeData = {Entry(30, 0.0f), Entry(60, 0.5f), Entry(40, 0.25f)};
        // Speeds add up from this default: 1.5 + 0.0 = 1.5 at level 0, 2.0 at level 1 and 2.25 at
        // level 2.
        settings->UpgradeData.DefaultMachineSettings.Speed = 1.5f;
        GameSignals::OnUpgrade.Add(engine::Delegate<void(UpgradeType, float, int)>::Keyed(
            this, [this](UpgradeType type, float value, int level) { upgrades.emplace_back(type, value, level); }, 4));
        TutorialSignals::OnEngineUpgradeTutorialAchieved.Add(engine::Delegate<void()>::Keyed(
            this, [this] { ++tutorialSignals; }, 5));
    }

    static UpgradeData Entry(int price, float value) {
        UpgradeData data;
        data.Cost = price;
        data.Value = value;
        return data;
    }

    template <class T> static T* Child(engine::GameObject& parent, const std::string& childName) {
        engine::GameObject* child = engine::GameObject::Create(childName);
        child->transform().SetParent(&parent.transform(), false);
        return child->AddComponent<T>();
    }

    // A row of `pips` level pips, woken and through its first frame.
    void MakeRow(int pips = 2) {
        {
            // Holds back waking until the scope closes, so the row wakes with all its fields
            // assigned and its services injected. Assigning them after the closing brace would be
            // too late for what the row does on waking.
            engine::WakeBatch batch;
            engine::GameObject* object = engine::GameObject::Create("EngineRow");
            row = object->AddComponent<UpgradeComponent>();
            // The Engine type is served by DrillSpeedUpgradeData, which is why the row shows the
            // "Drill Speed" entries from SetUp.
            row->m_UpgradeType = UpgradeType::Engine;
            name = Child<engine::Text>(*object, "Name");
            stat = Child<engine::Text>(*object, "Stat");
            engine::Image* buttonImage = Child<engine::Image>(*object, "Buy");
            button = buttonImage->gameObject().AddComponent<engine::Button>();
            cost = Child<engine::Text>(buttonImage->gameObject(), "Cost");
            blocker = engine::GameObject::Create("Blocker");
            blocker->transform().SetParent(&object->transform(), false);
            engine::GameObject* pipParent = engine::GameObject::Create("Pips");
            pipParent->transform().SetParent(&object->transform(), false);
            std::vector<engine::Ref<OnOffIndicator>> indicators;
            for (int i = 0; i < pips; ++i) {
                // Pips are created in order under one parent, so Pip0 has sibling index 0, Pip1
                // index 1 and so on, and pipIcons follows the same order. With two pips the row's
                // own list is {Pip1, Pip0}; a row that lit by list position would light Pip1 at
                // level 1 and fail the (true, false) check.
                OnOffIndicator* pip = Child<OnOffIndicator>(*pipParent, "Pip" + std::to_string(i));
                engine::GameObject* icon = engine::GameObject::Create("On");
                icon->transform().SetParent(&pip->transform(), false);
                pip->m_ToggleIcon = icon;
                pipIcons.push_back(icon);
                indicators.insert(indicators.begin(), pip); // listed backwards: the sibling index counts
            }
            row->m_NameText = name;
            row->m_StatText = stat;
            row->m_CostText = cost;
            row->m_BuyButton = button;
            row->m_MaxedBuyButtonSprite = maxedSprite.get();
            row->RaycastBlocker = blocker;
            row->m_NotEnoughColor = kNotEnough;
            row->m_StatColor = kStatColor;
            row->m_StatPrefix = "Speed: ";
            row->m_LevelIndicators = indicators;
            // Must stay inside the batch, for the row needs its injected services by the time it
            // wakes.
            container->Inject(*row);
        }
        Frames(1);
    }

    // Reads each icon's own active flag in sibling order, so the first element is the leftmost
    // level: level 1 of two pips reads (true, false).
    std::vector<bool> Lit() const {
        std::vector<bool> lit;
        for (engine::GameObject* icon : pipIcons)
            lit.push_back(icon->activeSelf());
        return lit;
    }
    // Expects the next value as text already rounded to one decimal, wrapped in a rich-text colour
    // tag built from the same colour the row was given.
    std::string Next(const char* value) const {
        return std::string("<color=#") + engine::ColorUtility::ToHtmlStringRGB(kStatColor) + ">" + value + "</color>";
    }
};

TEST_F(UpgradePanelRowTest, ShowsTheSavedLevelAndChargesTheEntryAtIt) {
    SetBalance(CurrencyType::Coin, 29.0f);
    MakeRow();
    EXPECT_EQ(name->text(), "Drill Speed");
    // Left of the arrows is the total at the saved level, 1.5 + 0.0; right of them the total one
    // level up, 1.5 + 0.0 + 0.5 = 2.0.
    EXPECT_EQ(stat->text(), "Speed: 1.5 >> " + Next("2.0"));
    EXPECT_EQ(cost->text(), "30");
    EXPECT_THAT(Lit(), ElementsAre(false, false));
    EXPECT_FALSE(blocker->activeSelf());
    // 29 does not cover 30.
    EXPECT_TRUE(Near(cost->color(), kNotEnough));
    EXPECT_FALSE(button->interactable());
    // Calls the handler directly, past the disabled button, so the handler's own balance check is
    // what keeps the 29 coins and level 0.
    row->OnUpgradeClicked(); // a click that still arrives buys nothing
    EXPECT_FLOAT_EQ(currency->GetCurrency(CurrencyType::Coin), 29.0f);
    EXPECT_EQ(settings->UpgradeData.LoadLevel(UpgradeType::Engine), 0);

    // Brings the balance to exactly 30, the price: an equal balance counts as enough.
    currency->EarnCurrency(CurrencyType::Coin, 1.0f);
    EXPECT_TRUE(Near(cost->color(), engine::Color::white()));
    EXPECT_TRUE(button->interactable());
    // Another currency changes nothing.
    button->SetInteractable(false);
    // The button was just turned off by hand although 30 coins cover the price, so a refresh
    // triggered by Silver would turn it on again and be caught by the next check.
    currency->EarnCurrency(CurrencyType::Silver, 5.0f);
    EXPECT_FALSE(button->interactable());
}

TEST_F(UpgradePanelRowTest, PurchasesLevelUpUntilTheTopWhereNothingMoreIsSpent) {
    // The tutorial signal is counted below with a tutorial manager present and enabled; the
    // assertion stops the test at once if that precondition fails.
    engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    ASSERT_TRUE(TutorialManager::Enabled());
    SetBalance(CurrencyType::Coin, 100.0f);
    MakeRow();

    button->Press();
    EXPECT_FLOAT_EQ(currency->GetCurrency(CurrencyType::Coin), 70.0f);
    EXPECT_EQ(settings->UpgradeData.LoadLevel(UpgradeType::Engine), 1);
    // The signal carries the new entry's own value, 0.5, and not the new total of 2.0.
    EXPECT_THAT(upgrades, ElementsAre(std::make_tuple(UpgradeType::Engine, 0.5f, 1)));
    EXPECT_EQ(tutorialSignals, 1);
    // The preview is 2.0 + 0.25 = 2.25, which one decimal shows as 2.3, so the half is rounded up
    // here.
    EXPECT_EQ(stat->text(), "Speed: 2.0 >> " + Next("2.3"));
    EXPECT_EQ(cost->text(), "60");
    EXPECT_THAT(Lit(), ElementsAre(true, false));
    // The 70 coins left still cover the next price of 60.
    EXPECT_TRUE(button->interactable());

    // The purchase that reaches the top level does not count for the tutorial.
    button->Press();
    EXPECT_FLOAT_EQ(currency->GetCurrency(CurrencyType::Coin), 10.0f);
    EXPECT_EQ(settings->UpgradeData.LoadLevel(UpgradeType::Engine), 2);
    EXPECT_EQ(tutorialSignals, 1);
    EXPECT_EQ(cost->text(), "MAX");
    // With no further entry there is nothing to preview, so the whole stat text is empty, prefix
    // included.
    EXPECT_EQ(stat->text(), "");
    EXPECT_EQ(button->image()->sprite(), maxedSprite.get());
    EXPECT_TRUE(blocker->activeSelf());
    EXPECT_THAT(Lit(), ElementsAre(true, true));
    EXPECT_FALSE(button->interactable());

    // At the top a click spends nothing, even with the top entry's cost covered, and the button stays off.
    currency->EarnCurrency(CurrencyType::Coin, 90.0f);
    EXPECT_FALSE(button->interactable());
    row->OnUpgradeClicked();
    EXPECT_FLOAT_EQ(currency->GetCurrency(CurrencyType::Coin), 100.0f);
    // Still the two purchases made above; the click at the top sent no signal.
    EXPECT_EQ(upgrades.size(), 2u);
    // LevelUp logs this warning when called at the top, so its absence shows that the row stopped
    // the click before reaching LevelUp.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Max level reached"), 0u);
}

TEST_F(UpgradePanelRowTest, ARowWakingAtTheTopShowsMaxAndStillColoursIt) {
    // Saved before the row exists, so the top state has to come from waking and not from a
    // purchase.
    settings->UpgradeData.UpgradeDataContainer.SaveLevel(UpgradeType::Engine, 2);
    SetBalance(CurrencyType::Coin, 10.0f);
    MakeRow(3);
    EXPECT_EQ(name->text(), "Drill Speed");
    EXPECT_EQ(cost->text(), "MAX");
    EXPECT_EQ(stat->text(), "");
    EXPECT_TRUE(blocker->activeSelf());
    // Pip i is lit when i is below the level: at level 2 that is pips 0 and 1, and the third stays
    // dark although no higher level exists.
    EXPECT_THAT(Lit(), ElementsAre(true, true, false));
    EXPECT_FALSE(button->interactable());
    // "MAX" takes the colour of whether Coin covers the top entry (40); the button never comes on.
    currency->EarnCurrency(CurrencyType::Coin, 1.0f);
    EXPECT_TRUE(Near(cost->color(), kNotEnough));
    // The balance goes from 11 to 41, past the 40 of the top entry, which is what turns "MAX"
    // white.
    currency->EarnCurrency(CurrencyType::Coin, 30.0f);
    EXPECT_TRUE(Near(cost->color(), engine::Color::white()));
    EXPECT_FALSE(button->interactable());
}

TEST_F(UpgradePanelRowTest, AnIndicatorTogglesItsIcon) {
    // The icon is not a child of the indicator, so the toggle can reach it just through
    // m_ToggleIcon.
    engine::GameObject* icon = engine::GameObject::Create("On");
    OnOffIndicator* pip = engine::GameObject::Create("Pip")->AddComponent<OnOffIndicator>();
    pip->m_ToggleIcon = icon;
    pip->Toggle(false);
    EXPECT_FALSE(icon->activeSelf());
    pip->Toggle(true);
    EXPECT_TRUE(icon->activeSelf());
}

} // namespace
} // namespace zones_test
