/*
 * Checks how an upgrade zone takes Coin in steps, keeps a part payment, gains levels and shows its
 * state in texts and icons. A test sets the balance and any saved values first and makes the zone
 * afterwards, since the zone's texts already reflect its level when it is made. It then starts a
 * payment, usually through the helper that runs until the zone is no longer busy, and compares the
 * recorded balance steps, the level, the amount collected and the labels. Balance changes and
 * level-ups arrive through two signals and are kept in the fixture.
 */
#include "ZoneFixture.h"

#include "Project/Quarrix/Core/GameSignals.h"
#include "Project/Quarrix/Tutorial/TutorialSignals.h"
#include "Project/Quarrix/Zones/UpgradeZone.h"
#include "Project/Quarrix/Zones/ZoneColors.h"

#include "engine/render/TextMesh.h"

#include <gmock/gmock.h>

namespace zones_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class UpgradeZoneTest : public ZoneFixture {
protected:
    UpgradeZone* zone = nullptr;
    engine::TextMesh* nameText = nullptr;
    engine::TextMesh* costText = nullptr;
    engine::TextMesh* levelText = nullptr;
    engine::GameObject* costIcon = nullptr;
    std::vector<float> steps;    // every change of the Coin balance, as old minus new
    std::vector<float> upgrades; // times of the level-ups

    void SetUp() override {
        ZoneFixture::SetUp();
        currency->OnCurrencyChanged.Add(engine::Delegate<void(float, float, CurrencyType)>::Keyed(
            this,
            [this](float before, float after, CurrencyType type) {
                // Old minus new makes a payment positive; Coin coming back, as in a refund, would
                // be recorded as a negative step.
                if (type == CurrencyType::Coin)
                    steps.push_back(before - after);
            },
            2));
        GameSignals::OnUpgrade.Add(engine::Delegate<void(UpgradeType, float, int)>::Keyed(
            this, [this](UpgradeType, float, int) { upgrades.push_back(engine::Time::time()); }, 3));
    }

    // Builds the zone with separate objects for its name, cost, level and icon, so that each can
    // be shown or hidden alone. Call it after preparing the balance and the stored values.
    UpgradeZone* Make(UpgradeType type, bool withLock = false) {
        // The type and the text fields are set inside this callback because the labels already
        // read "MAX" or "0/50" when Make returns; setting them afterwards would be too late.
        zone = MakeZone<UpgradeZone>("Zone", [&](UpgradeZone& z) {
            z.m_UpgradeType = type;
            z.m_CurrencyType = CurrencyType::Coin;
            nameText = engine::GameObject::Create("Name")->AddComponent<engine::TextMesh>();
            costText = engine::GameObject::Create("Cost")->AddComponent<engine::TextMesh>();
            levelText = engine::GameObject::Create("Level")->AddComponent<engine::TextMesh>();
            costIcon = engine::GameObject::Create("CostIcon");
            z.m_NameText = nameText;
            z.m_CostText = costText;
            z.m_LevelText = levelText;
            z.m_CostIcon = costIcon;
            // Just the purchasable type is tested with a lock; the other tests leave the icon
            // unassigned.
            if (withLock)
                z.m_LockIcon = engine::GameObject::Create("Lock");
        });
        return zone;
    }

    // Starts a payment with the stick released and runs until it ended.
    void Pay() {
        steps.clear();
        zone->Interact().Forget();
        // These frames also matter for the wait below: a zone that has not started paying is not
        // busy, and the wait would end before the payment began.
        Frames(2); // the release is seen at the next Tasks stage
        // In googletest a failed ASSERT leaves just the function it stands in, so after a timeout
        // the calling test carries on with its own checks.
        ASSERT_TRUE(FramesUntil([this] { return !zone->isBussy(); }, 2000));
        Frames(2);
    }
};

TEST_F(UpgradeZoneTest, AnAmpleBalancePaysInGrowingStepsAndGainsTheLevel) {
    SetBalance(CurrencyType::Coin, 1000.0f);
    Make(UpgradeType::Engine);
    // Drops whatever the setup wrote, so that the list holds payment steps alone.
    steps.clear();
    const float start = engine::Time::time();
    zone->Interact().Forget();
    ASSERT_TRUE(FramesUntil([this] { return !upgrades.empty(); }, 400));

    // 25 steps of 1, then 2 to 11, then the 10 left.
    std::vector<float> expected(25, 1.0f);
    // 25 steps of 1 make 25, and 2 to 11 add 65, which gives 90. The next step would be 12, but
    // just 10 are missing from the price of 100, so the last step is cut to 10.
    for (float s = 2; s <= 11; ++s)
        expected.push_back(s);
    expected.push_back(10.0f);
    EXPECT_THAT(steps, ElementsAreArray(expected));
    EXPECT_FLOAT_EQ(currency->GetCurrency(CurrencyType::Coin), 900.0f);
    EXPECT_EQ(Flights(CurrencyType::Coin), 24);
    // One frame for the release, 24 waits of 0.05 s (5 frames each at 90 frames per second), 12 one-frame steps,
    // then 0.25 s (23 frames).
    EXPECT_NEAR((upgrades[0] - start) * 90.0f, 1.0f + 24 * 5 + 12 + 23, 1.5f);
    EXPECT_EQ(zone->Level(), 1);
    EXPECT_FLOAT_EQ(zone->CollectedAmount(), 0.0f);
    // The level-up signal comes before the payment task has finished, so the busy flag needs a
    // moment to clear.
    Frames(2);
    EXPECT_FALSE(zone->isBussy());
    EXPECT_EQ(costText->text(), "0/200");
    // For this type the label runs one ahead of the stored level: Level() is 1 while the text says
    // 2, and the next price is 200.
    EXPECT_EQ(levelText->text(), "Level 2");
}

TEST_F(UpgradeZoneTest, AShortBalanceKeepsWhatWasPaidAndGoesOnFromItLater) {
    SetBalance(CurrencyType::Coin, 30.0f);
    Make(UpgradeType::Engine);
    Pay();
    std::vector<float> first(25, 1.0f);
    // 25 units, then 2 and 3, use up the 30 exactly, so the payment ends because the balance is
    // empty.
    first.push_back(2.0f);
    first.push_back(3.0f);
    EXPECT_THAT(steps, ElementsAreArray(first));
    EXPECT_FLOAT_EQ(zone->CollectedAmount(), 30.0f);
    // The part payment is also in the stored preferences, from which a zone made later can pick it
    // up.
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("UpgradeZone_Engine"), 30.0f);
    EXPECT_EQ(costText->text(), "30/100");
    EXPECT_EQ(zone->Level(), 0);

    SetBalance(CurrencyType::Coin, 1000.0f);
    zone->Disconnect();
    Pay();
    // The step sizes start over with each payment although 30 is already collected: 25 units lead
    // to 55, 2 to 9 add 44 for 99, and the last step is cut to 1. That costs 70, hence 930 left of
    // 1000.
    std::vector<float> second(25, 1.0f);
    for (float s = 2; s <= 9; ++s)
        second.push_back(s);
    second.push_back(1.0f);
    EXPECT_THAT(steps, ElementsAreArray(second));
    EXPECT_EQ(zone->Level(), 1);
    EXPECT_FLOAT_EQ(currency->GetCurrency(CurrencyType::Coin), 930.0f);
}

// One row of the refund table: the amount stored from earlier, the balance at the start and the
// balance expected once the level is gained.
struct RefundCase {
    const char* name;
    float paidBefore;
    float balance;
    float expectedBalance;
};

class UpgradeZoneRefundTest : public UpgradeZoneTest, public ::testing::WithParamInterface<RefundCase> {};

// A stored amount at or past the price gains the level and gives any excess back: no payment can sit above the
// price with the level withheld.
TEST_P(UpgradeZoneRefundTest, ReachingOrPassingThePriceRefundsTheExcessAndGainsTheLevel) {
    const RefundCase& c = GetParam();
    // Has to be stored before Make, so that the zone starts out with this amount already
    // collected.
    engine::PlayerPrefs::SetFloat("UpgradeZone_Engine", c.paidBefore);
    SetBalance(CurrencyType::Coin, c.balance);
    Make(UpgradeType::Engine);
    Pay();
    EXPECT_EQ(zone->Level(), 1);
    EXPECT_FLOAT_EQ(currency->GetCurrency(CurrencyType::Coin), c.expectedBalance);
    EXPECT_FLOAT_EQ(zone->CollectedAmount(), 0.0f);
    // The excess goes back to the balance and is not put towards the next level, so exactly one
    // level-up is raised even with 130 stored.
    ASSERT_EQ(upgrades.size(), 1u);
}

// In the first row 3 - 1 + 0.5 gives 2.5. In the last, the balance is 0 and the level is still
// gained, so a fully paid price must not be turned away for lack of Coin.
INSTANTIATE_TEST_SUITE_P(Table, UpgradeZoneRefundTest,
                         ::testing::Values(RefundCase{"FractionPassedByAUnitStep", 99.5f, 3.0f,
                                                      2.5f},                                     // 100.5 after one step
                                           RefundCase{"AlreadyPaidExactly", 100.0f, 5.0f, 5.0f}, // nothing spent
                                           RefundCase{"StoredAboveThePrice", 130.0f, 0.0f, 30.0f}), // 30 comes back
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// One row of the fraction table. The steps listed here are those after the 25 unit steps, which
// the test adds itself, so the balance of a row must be at least 25.
struct FractionCase {
    const char* name;
    float balance;
    std::vector<float> stepsAfterTheUnits;
    float paid;
    const char* label;
};

class UpgradeZoneFractionTest : public UpgradeZoneTest, public ::testing::WithParamInterface<FractionCase> {};

TEST_P(UpgradeZoneFractionTest, ABalanceWithAFractionEndsThePaymentAtTheStepItCannotPay) {
    const FractionCase& c = GetParam();
    SetBalance(CurrencyType::Coin, c.balance);
    Make(UpgradeType::Engine);
    Pay();
    std::vector<float> expected(25, 1.0f);
    expected.insert(expected.end(), c.stepsAfterTheUnits.begin(), c.stepsAfterTheUnits.end());
    EXPECT_THAT(steps, ElementsAreArray(expected));
    EXPECT_FLOAT_EQ(zone->CollectedAmount(), c.paid);
    EXPECT_EQ(costText->text(), c.label);
    EXPECT_FALSE(zone->isBussy());
}

INSTANTIATE_TEST_SUITE_P(
    Table, UpgradeZoneFractionTest,
    ::testing::Values(
        // 2.5 left: a step of 2, then the whole 0.5 (the balance is below the step), then a step of 0.
        FractionCase{"WholeRestPaidOut", 27.5f, {2.0f, 0.5f}, 27.5f, "27.5/100"},
        // 1.5 left: the next step would be 2, which the balance cannot pay; the 1.5 stays in the balance.
        FractionCase{"StepAboveTheBalance", 26.5f, {}, 25.0f, "25/100"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(UpgradeZoneTest, LessThanOneUnitShowsNotEnoughAndFlashesRed) {
    SetBalance(CurrencyType::Coin, 0.5f);
    Make(UpgradeType::Engine);
    // Half a unit cannot pay the first step of 1, so the balance is never touched and the zone
    // complains instead of taking the fraction.
    Pay();
    EXPECT_TRUE(steps.empty());
    EXPECT_THAT(PopupTexts(), ElementsAre("is not enough!"));
    EXPECT_EQ(popups[0].Position, engine::Vector3(0.0f, 2.0f, 5.0f));
    EXPECT_EQ(HapticCount(engine::HapticPreset::Warning), 1);
    Frames(60);
    EXPECT_TRUE(Near(zone->m_SpriteRenderer->color(), ZoneColors::kWhite));
}

TEST_F(UpgradeZoneTest, LeavingWhilePayingDoesNotStopThePayment) {
    SetBalance(CurrencyType::Coin, 500.0f);
    Make(UpgradeType::Engine);
    zone->Interact().Forget();
    Frames(10);
    // Proves that the payment has begun; leaving before that point cancels instead, as the next
    // test shows.
    ASSERT_TRUE(zone->isBussy());
    zone->Disconnect();
    ASSERT_TRUE(FramesUntil([this] { return !upgrades.empty(); }, 400));
    EXPECT_EQ(zone->Level(), 1);
    // The full price of 100 is taken although the player left after a few units.
    EXPECT_FLOAT_EQ(currency->GetCurrency(CurrencyType::Coin), 400.0f);
}

TEST_F(UpgradeZoneTest, LeavingBeforeTheReleasePaysNothing) {
    SetBalance(CurrencyType::Coin, 500.0f);
    Make(UpgradeType::Engine);
    HoldStick();
    zone->Interact().Forget();
    // With the stick held the zone just waits in yellow; no Coin may move before the release.
    Frames(20);
    EXPECT_TRUE(Near(zone->m_SpriteRenderer->color(), ZoneColors::kYellow));
    zone->Disconnect();
    // Lets the wait notice the departure while the stick is still held, before the release could
    // start a payment.
    Frames(2);
    ReleaseStick();
    Frames(60);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "UpgradeZone: Interact canceled"), 1u);
    EXPECT_FLOAT_EQ(currency->GetCurrency(CurrencyType::Coin), 500.0f);
    EXPECT_TRUE(Near(zone->m_SpriteRenderer->color(), ZoneColors::kWhite));
}

TEST_F(UpgradeZoneTest, AZoneAtItsTopLevelDoesNothingAtAll) {
    // Stored before Make, because the zone takes its level when it is made. With 2 saved there is
    // no further price to show.
    engine::PlayerPrefs::SetInt("T__11", 2);
    SetBalance(CurrencyType::Coin, 500.0f);
    Make(UpgradeType::Engine);
    EXPECT_EQ(levelText->text(), "MAX");
    EXPECT_EQ(costText->text(), "");
    EXPECT_FALSE(costIcon->activeSelf());
    zone->Interact().Forget();
    Frames(30);
    // Not even the usual entry feedback: the zone turns the player away before any haptic, popup
    // or colour change.
    EXPECT_TRUE(engine::Haptics::Recorded().empty());
    EXPECT_TRUE(popups.empty());
    EXPECT_TRUE(Near(zone->m_SpriteRenderer->color(), engine::Color::white()));
    EXPECT_FLOAT_EQ(currency->GetCurrency(CurrencyType::Coin), 500.0f);
}

TEST_F(UpgradeZoneTest, APurchasableTypeShowsPurchaseAndTheLockUntilBought) {
    SetBalance(CurrencyType::Coin, 60.0f);
    Make(UpgradeType::BombGun, true);
    EXPECT_EQ(levelText->text(), "Purchase");
    // Buying costs 50, so the balance of 60 covers it: 25 units, then 2 to 6 for 45, then a last
    // step of 5.
    EXPECT_EQ(costText->text(), "0/50");
    EXPECT_EQ(nameText->text(), "Bomb Gun");
    EXPECT_TRUE(zone->m_LockIcon->activeSelf());
    // While the lock is shown the name text is hidden, although its text is already filled in.
    EXPECT_FALSE(nameText->gameObject().activeSelf());
    Pay();
    EXPECT_EQ(zone->Level(), 1);
    // A purchasable type shows "Purchase" at level 0, so its label afterwards equals the level and
    // does not run one ahead as it does for Engine.
    EXPECT_EQ(levelText->text(), "Level 1");
    EXPECT_FALSE(zone->m_LockIcon->activeSelf());
    EXPECT_TRUE(levelText->gameObject().activeSelf());
}

TEST_F(UpgradeZoneTest, AnotherTutorialStepBlocksTheZone) {
    SetBalance(CurrencyType::Coin, 500.0f);
    Make(UpgradeType::Engine);
    // Assigned after the zone was made, yet it still counts, because the zone compares it when a
    // tutorial signal arrives.
    zone->m_TutorialID = TutorialID::DrillUpgrade;
    TutorialSignals::OnTutorialStarted.Invoke(TutorialID::SellMine);
    ASSERT_TRUE(zone->interactBlock());
    zone->Interact().Forget();
    // The popup is there without a frame having run: a blocked zone refuses at once and does not
    // wait for the release.
    EXPECT_THAT(PopupTexts(), ElementsAre("First, follow the directional arrow!"));
    EXPECT_FALSE(popups[0].IsWorldSpace);
    EXPECT_TRUE(Reaches(*zone->m_SpriteRenderer, ZoneColors::kRed));
    EXPECT_TRUE(Reaches(*zone->m_SpriteRenderer, ZoneColors::kWhite));
    // Leaves time for a payment that should not have started to show in the balance.
    Frames(40);
    EXPECT_FLOAT_EQ(currency->GetCurrency(CurrencyType::Coin), 500.0f);

    // Two ways lift the block: the zone's own step starts, or another step that started is
    // completed.
    TutorialSignals::OnTutorialStarted.Invoke(TutorialID::DrillUpgrade);
    EXPECT_FALSE(zone->interactBlock());
    TutorialSignals::OnTutorialStarted.Invoke(TutorialID::FillOil);
    TutorialSignals::OnTutorialCompleted.Invoke(TutorialID::FillOil);
    EXPECT_FALSE(zone->interactBlock());
}

TEST_F(UpgradeZoneTest, AFailingUpgradeModelDoesNotLeaveTheZoneBusy) {
    // A list that lacks the entry above the saved level: the price cannot be read.
    SetBalance(CurrencyType::Coin, 500.0f);
    Make(UpgradeType::Engine);
    // Shrunk after Make, so that the labels could still be built. At level 0 the price is looked
    // up in entry 1, which is now gone.
    settings->UpgradeData.UpgradeDataContainer.DrillSpeedUpgradeData.UpgradeData.resize(1);
    // Called directly, without Interact and its wait for the release, so that the failure comes
    // from the payment itself.
    zone->Upgrade().Forget();
    Frames(2);
    // A flag left set by the exception would make the zone ignore later interactions, as it does
    // during a running payment.
    EXPECT_FALSE(zone->isBussy());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "out of range"));
    // Nothing was taken, so the price has to be read before any Coin is spent.
    EXPECT_FLOAT_EQ(currency->GetCurrency(CurrencyType::Coin), 500.0f);
}

} // namespace
} // namespace zones_test
