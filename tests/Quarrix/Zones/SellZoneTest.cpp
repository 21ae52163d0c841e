/*
 * Checks a sale from the moment the stick is released in the zone to the Coin payout. Tests set
 * Silver and Gold balances, start the interaction, run frames and then compare the balance, the
 * model flights, the popups, the haptics and the zone's colour. The fixture also records when the
 * Coin balance changes, which lets the timing of the payout be measured against the start. Holding
 * the stick before the interaction keeps the zone waiting; otherwise it goes ahead at once.
 */
#include "ZoneFixture.h"

#include "Project/Quarrix/Tutorial/TutorialManager.h"
#include "Project/Quarrix/Tutorial/TutorialSignals.h"
#include "Project/Quarrix/Zones/SellZone.h"
#include "Project/Quarrix/Zones/ZoneColors.h"

#include <gmock/gmock.h>

namespace zones_test {
namespace {

using ::testing::ElementsAre;

class SellZoneTest : public ZoneFixture {
protected:
    SellZone* zone = nullptr;
    std::vector<float> coinChanges; // times at which the Coin balance changed

    void SetUp() override {
        ZoneFixture::SetUp();
        zone = MakeZone<SellZone>("SellZone");
        currency->OnCurrencyChanged.Add(engine::Delegate<void(float, float, CurrencyType)>::Keyed(
            this,
            [this](float, float, CurrencyType type) {
                // Silver and Gold change during a sale as well; letting them in would spoil the
                // payout times.
                if (type == CurrencyType::Coin)
                    coinChanges.push_back(engine::Time::time());
            },
            2));
    }
};

TEST_F(SellZoneTest, SellsEveryCurrencyAfterItsFlightsAQuarterSecondApart) {
    SetBalance(CurrencyType::Silver, 2.5f);
    SetBalance(CurrencyType::Gold, 40.0f);
    // Setting up balances must not count, so that the first entry is the sale's own payout.
    coinChanges.clear();
    const float released = engine::Time::time();
    zone->Interact(*player).Forget();
    Frames(120);

    // A fraction still flies a model; more than ten never fly more than ten.
    ASSERT_EQ(Flights(CurrencyType::Silver), 3);
    ASSERT_EQ(Flights(CurrencyType::Gold), 10);
    const auto& silver = FlightCounter::flights[CurrencyType::Silver];
    const auto& gold = FlightCounter::flights[CurrencyType::Gold];
    // The tolerance of 0.012 s is just over one frame at 90 frames per second (0.0111 s), the
    // finest step the timing can resolve.
    EXPECT_NEAR(silver[1] - silver[0], 0.05f, 0.012f);
    // Measured between the first flight of each currency, so the quarter second includes the two
    // 0.05 s gaps between the three Silver models.
    EXPECT_NEAR(gold[0] - silver[0], 0.25f, 0.012f);
    ASSERT_FALSE(coinChanges.empty());
    EXPECT_NEAR(coinChanges.front() - released, 0.5f, 0.03f);
    // Equal first and last times mean that the whole payout lands at one moment and is not spread
    // over the flights.
    EXPECT_FLOAT_EQ(coinChanges.back(), coinChanges.front());
    // The payout follows the balance and not the number of models: 2.5 Silver at 5 is 12.5, 40
    // Gold at 10 is 400, together 412.5.
    EXPECT_FLOAT_EQ(currency->GetCurrency(CurrencyType::Coin), 2.5f * 5 + 40 * 10);
    EXPECT_FLOAT_EQ(currency->GetCurrency(CurrencyType::Silver), 0.0f);
    EXPECT_FALSE(zone->isBussy());
    EXPECT_THAT(PopupTexts(), ElementsAre("+412.5"));
    EXPECT_TRUE(popups[0].IsWorldSpace);
    EXPECT_EQ(HapticCount(engine::HapticPreset::LightImpact), 1);
    EXPECT_EQ(HapticCount(engine::HapticPreset::Success), 1);
    // Green, then white.
    EXPECT_TRUE(Near(zone->m_SpriteRenderer->color(), ZoneColors::kWhite));
}

TEST_F(SellZoneTest, NothingToSellTurnsRedWithoutFlightsOrDelay) {
    // A Coin balance shows that Coin itself is not for sale: it neither triggers a sale nor
    // changes.
    SetBalance(CurrencyType::Coin, 7.0f);
    zone->Interact(*player).Forget();
    Frames(2); // the release is seen at the first Tasks stage
    EXPECT_THAT(PopupTexts(), ElementsAre("No mines to sell"));
    EXPECT_EQ(HapticCount(engine::HapticPreset::Success), 1);
    Frames(60);
    EXPECT_EQ(Flights(CurrencyType::Silver) + Flights(CurrencyType::Gold), 0);
    // About two thirds of a second later the zone is still red, whereas after a sale it goes back
    // to white.
    EXPECT_TRUE(Near(zone->m_SpriteRenderer->color(), ZoneColors::kRed));
    EXPECT_FLOAT_EQ(currency->GetCurrency(CurrencyType::Coin), 7.0f);
}

// One row of the release table. Both rows hold the same 3 Gold; what differs is whether the player
// leaves while the stick is still held, and with that the flights, coins and warnings expected.
struct ReleaseCase {
    const char* name;
    bool leaveBeforeRelease;
    int expectedGoldFlights;
    float expectedCoins;
    int expectedWarnings;
};

class SellZoneReleaseTest : public SellZoneTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(SellZoneReleaseTest, ActsOnlyOnAReleaseInsideTheZone) {
    const ReleaseCase& c = GetParam();
    SetBalance(CurrencyType::Gold, 3.0f);
    HoldStick();
    zone->Interact(*player).Forget();
    // A third of a second with the stick held: the zone shows yellow but must not sell yet.
    Frames(30);
    EXPECT_TRUE(Near(zone->m_SpriteRenderer->color(), ZoneColors::kYellow));
    EXPECT_FLOAT_EQ(currency->GetCurrency(CurrencyType::Coin), 0.0f);
    if (c.leaveBeforeRelease)
        zone->Disconnect();
    // Separates leaving from releasing. In the same frame, the wait could see the release as well
    // and the LeftFirst row would prove nothing.
    Frames(2);
    ReleaseStick();
    Frames(90);
    EXPECT_EQ(Flights(CurrencyType::Gold), c.expectedGoldFlights);
    EXPECT_FLOAT_EQ(currency->GetCurrency(CurrencyType::Coin), c.expectedCoins);
    EXPECT_EQ(static_cast<int>(log.Count(engine::LogLevel::Warning, "SellZone: Interact canceled")),
              c.expectedWarnings);
    EXPECT_TRUE(Near(zone->m_SpriteRenderer->color(), ZoneColors::kWhite));
}

INSTANTIATE_TEST_SUITE_P(Table, SellZoneReleaseTest,
                         ::testing::Values(ReleaseCase{"ReleasedInside", false, 3, 30.0f, 0},
                                           ReleaseCase{"LeftFirst", true, 0, 0.0f, 1}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(SellZoneTest, ASecondReleaseWhileFlightsStartDoesNothing) {
    SetBalance(CurrencyType::Silver, 10.0f);
    SetBalance(CurrencyType::Gold, 10.0f);
    zone->Interact(*player).Forget();
    Frames(5);
    // Confirms that the sale is under way; otherwise the second interaction would be an ordinary
    // one.
    ASSERT_TRUE(zone->isBussy());
    zone->Disconnect();
    zone->Interact(*player).Forget();
    Frames(120);
    EXPECT_EQ(Flights(CurrencyType::Silver), 10);
    EXPECT_EQ(Flights(CurrencyType::Gold), 10);
    // 10 Silver at 5 and 10 Gold at 10 make 150. A second sale running alongside would show up as
    // extra flights or another popup.
    EXPECT_FLOAT_EQ(currency->GetCurrency(CurrencyType::Coin), 150.0f);
    EXPECT_THAT(PopupTexts(), ElementsAre("+150"));
}

TEST_F(SellZoneTest, RaisesTheSellTutorialSignalOnlyWhileTheTutorialRuns) {
    int achieved = 0;
    TutorialSignals::OnSellMineTutorialAchieved.Add(engine::Delegate<void()>::Keyed(
        this, [&achieved] { ++achieved; }, 3));
    SetBalance(CurrencyType::Gold, 1.0f);
    zone->Interact(*player).Forget();
    Frames(60);
    EXPECT_EQ(achieved, 0);

    engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    ASSERT_TRUE(TutorialManager::Enabled());
    // The first sale used up the Gold, so the second needs new stock to be a sale at all.
    SetBalance(CurrencyType::Gold, 1.0f);
    // Leaves the zone before entering again, as a real player would.
    zone->Disconnect();
    zone->Interact(*player).Forget();
    Frames(60);
    EXPECT_EQ(achieved, 1);
}

} // namespace
} // namespace zones_test
