/*
 * Runs oil tanks through locking, storing, collecting and levelling up, and checks both the litres
 * that move and what the player sees of it. Oil sits in two places: an amount per driller type,
 * set with SetStored, and one balance shared by all tanks, set with SetOil. Collect moves oil from
 * the first to the second, StoreOil adds to the first. Amounts and pop-ups are checked straight
 * after the call, while colours, liquid, slider and icon flights need frames to run, at 90 frames
 * to the second.
 */
#include "Quarrix/Oil/OilFixture.h"

#include "engine/tween/Tweens.h"

#include <gmock/gmock.h>

#include <cmath>

namespace oil_test {
namespace {

using ::testing::ElementsAre;

class OilTankTest : public OilFixture {
protected:
    // Compares each channel, alpha included, within 0.001, because a colour that went through a
    // tween need not be bit-equal to its target.
    static bool Near(const engine::Color& a, const engine::Color& b) {
        return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f &&
               std::abs(a.a - b.a) < 1e-3f;
    }
    // The fallback of -1 lies outside the 0.1 to 0.9 range of a normal fill, so a property that
    // was not written fails the check instead of passing by chance.
    float LiquidValue(const TankParts& parts) const {
        return parts.liquidRenderer->propertyBlock().GetFloat("_Fill", -1.0f);
    }
};

TEST_F(OilTankTest, ALockedTankRefusesWithItsOwnMessageAndChangesNothing) {
    TankParts parts = MakeTank("Tank");
    parts.tank->SetState(false);
    parts.tank->Init(settings.get(), UpgradeType::OilDrillerNo2).Forget();
    Frames(2);
    // The tank holds oil and the gauge has room, so neither an empty tank nor a full gauge can
    // explain the refusal; the lock is the one reason left.
    SetStored(UpgradeType::OilDrillerNo2, 5.0f);
    SetOil(3.0f);
    EXPECT_EQ(parts.header->text(), "Not\nAvailable");
    EXPECT_EQ(parts.capacity->text(), "");
    EXPECT_FALSE(parts.icon->activeSelf());
    EXPECT_TRUE(Near(parts.sprite->color(), engine::Color(0.5f, 0.5f, 0.5f, 1.0f)));

    popups.clear();
    parts.tank->Collect();
    // A third of a second is well into the half-second flash an unlocked tank would show, so an
    // unchanged grey proves that none was started.
    Frames(30);
    ASSERT_THAT(PopupTexts(), ElementsAre("Oil Driller is not unlocked!"));
    // The refusal appears above the player, unlike the collect pop-up, which appears above the
    // tank.
    EXPECT_EQ(popups[0].Position, player->transform().position() + engine::Vector3(0.0f, 2.5f, 0.0f));
    EXPECT_FLOAT_EQ(popups[0].ScaleFactor, 0.6f);
    EXPECT_FLOAT_EQ(Oil(), 3.0f);
    EXPECT_FLOAT_EQ(Stored(UpgradeType::OilDrillerNo2), 5.0f);
    EXPECT_TRUE(Near(parts.sprite->color(), engine::Color(0.5f, 0.5f, 0.5f, 1.0f))) << "no flash";
}

TEST_F(OilTankTest, AnEmptyTankFlashesThenSaysSoAndAFullGaugeShakesItsIcon) {
    TankParts parts = MakeReadyTank(UpgradeType::OilDrillerNo1);
    EXPECT_EQ(parts.capacity->text(), "L: 0.0 / 20.0");
    popups.clear();
    parts.tank->Collect();
    EXPECT_THAT(PopupTexts(), ElementsAre("Tank is Empty"));
    EXPECT_FLOAT_EQ(popups[0].ScaleFactor, 0.7f);
    Frames(45); // the flash reaches its colour in 0.5 s
    EXPECT_TRUE(Near(parts.sprite->color(), parts.sign->m_InteractColor));
    Frames(100); // and goes back to the not-full look
    EXPECT_TRUE(Near(parts.sprite->color(), engine::Color::white()));
    EXPECT_FLOAT_EQ(Stored(UpgradeType::OilDrillerNo1), 0.0f);

    SetStored(UpgradeType::OilDrillerNo1, 8.0f);
    // Zero room with 8 litres in the tank isolates the gauge as the reason; both amounts must stay
    // as they are.
    SetOil(kGaugeCapacity);
    popups.clear();
    parts.tank->Collect();
    EXPECT_THAT(PopupTexts(), ElementsAre("Full of fuel"));
    // No frame has run since Collect, so the shake has to be started within the call itself.
    EXPECT_TRUE(engine::Tweens::IsTweening(fuel->GasolineIcon.get()));
    EXPECT_FLOAT_EQ(Stored(UpgradeType::OilDrillerNo1), 8.0f);
    EXPECT_FLOAT_EQ(Oil(), kGaugeCapacity);
}

TEST_F(OilTankTest, ACollectMovesWhatTheGaugeHasRoomForAndFliesItsIcons) {
    TankParts parts = MakeReadyTank(UpgradeType::OilDrillerNo1);
    // The amount moved is the smaller of stock and room: min(12.5, 20 - 10) = 10, which leaves 2.5
    // in the tank.
    SetStored(UpgradeType::OilDrillerNo1, 12.5f);
    SetOil(10.0f);
    popups.clear();
    parts.tank->Collect();

    EXPECT_FLOAT_EQ(Oil(), 20.0f);
    EXPECT_FLOAT_EQ(Stored(UpgradeType::OilDrillerNo1), 2.5f);
    ASSERT_THAT(PopupTexts(), ElementsAre("+10.0 Liter"));
    EXPECT_EQ(popups[0].Position, parts.tank->transform().position() + engine::Vector3(0.0f, 3.0f, 0.0f));
    EXPECT_TRUE(popups[0].Icon) << "the collect pop-up shows the oil icon";
    EXPECT_FLOAT_EQ(popups[0].ScaleFactor, 0.5f);
    EXPECT_EQ(parts.capacity->text(), "L: 2.5 / 20.0");
    // Eight icons, 0.1 s apart.
    Frames(1);
    EXPECT_EQ(IconFlights(), 1u);
    // The eighth icon starts about 0.7 s after the first, so one more second covers them all and
    // would also reveal a ninth.
    Frames(90);
    EXPECT_EQ(IconFlights(), 8u);
    // The gauge follows the balance.
    Frames(90);
    EXPECT_FLOAT_EQ(slider->value(), 20.0f);
    // The liquid goes to 2.5 of 20 in the range 0.1 .. 0.9.
    EXPECT_NEAR(LiquidValue(parts), 0.1f + 0.8f * 2.5f / 20.0f, 1e-4f);
}

TEST_F(OilTankTest, AFewDropsStillFlyTwoIcons) {
    TankParts parts = MakeReadyTank(UpgradeType::OilDrillerNo1);
    // The balance starts at zero, so 0.4 litres fit completely. Such a small amount still gets the
    // minimum of two icons.
    SetStored(UpgradeType::OilDrillerNo1, 0.4f);
    parts.tank->Collect();
    EXPECT_FLOAT_EQ(Oil(), 0.4f);
    EXPECT_FLOAT_EQ(Stored(UpgradeType::OilDrillerNo1), 0.0f);
    // At 0.1 s apart, 60 frames would be time for about six icons, so a count of two shows that no
    // more follow.
    Frames(60);
    EXPECT_EQ(IconFlights(), 2u);
}

// Two tanks collected within the second the gauge's slider takes to catch up: the second collect sees the balance
// the first one left, so together they never pour in more than the gauge's room.
TEST_F(OilTankTest, TwoCollectsInOneSecondNeverMoveMoreThanTheRoom) {
    TankParts first = MakeReadyTank(UpgradeType::OilDrillerNo1, "First");
    TankParts second = MakeReadyTank(UpgradeType::OilDrillerNo2, "Second");
    SetOil(6.0f);
    // Lets the slider settle at 6 first, so that its lag behind the balance after the first
    // collect is known.
    fuel->UpdateFuel();
    Frames(100);
    ASSERT_FLOAT_EQ(slider->value(), 6.0f);
    SetStored(UpgradeType::OilDrillerNo1, 10.0f);
    SetStored(UpgradeType::OilDrillerNo2, 10.0f);

    first.tank->Collect();
    EXPECT_FLOAT_EQ(Oil(), 16.0f);
    Frames(20); // the slider is still on its way from 6 to 16
    // Guards the premise of the test: room worked out from a slider below 15 would be over 5
    // litres, while the balance of 16 leaves 4. If the slider had caught up, both would give the
    // same answer.
    ASSERT_LT(slider->value(), 15.0f);
    popups.clear();
    second.tank->Collect();
    EXPECT_FLOAT_EQ(Oil(), 20.0f) << "only the 4 litres of room are taken";
    EXPECT_FLOAT_EQ(Stored(UpgradeType::OilDrillerNo2), 6.0f);
    EXPECT_THAT(PopupTexts(), ElementsAre("+4.0 Liter"));

    // A balance above the capacity (the gauge shows it unclamped at the base) leaves no room, never negative room.
    SetOil(25.0f);
    EXPECT_FLOAT_EQ(first.tank->FuelRoom(), 0.0f);
    // The other end of the clamp: a balance of -3 gives a room of 20, not 23.
    SetOil(-3.0f);
    EXPECT_FLOAT_EQ(first.tank->FuelRoom(), kGaugeCapacity);
}

TEST_F(OilTankTest, StoringClampsToTheCapacityButShowsTheDeliveredAmount) {
    TankParts parts = MakeReadyTank(UpgradeType::OilDrillerNo3);
    SetStored(UpgradeType::OilDrillerNo3, 18.0f);
    popups.clear();
    // 18 + 5 would be 23, so the stock stops at 20 and 3 litres are lost, while the pop-up still
    // reports the 5 delivered.
    parts.tank->StoreOil(5.0f);
    EXPECT_FLOAT_EQ(Stored(UpgradeType::OilDrillerNo3), 20.0f);
    ASSERT_THAT(PopupTexts(), ElementsAre("+5.0 Liter"));
    EXPECT_FALSE(popups[0].Icon);
    EXPECT_EQ(parts.capacity->text(), "L: 20.0 / 20.0");
    EXPECT_EQ(parts.header->text(), "Full");
    EXPECT_TRUE(parts.tank->IsFull());
    Frames(100);
    EXPECT_TRUE(Near(parts.sprite->color(), parts.sign->m_FullColor));
    EXPECT_NEAR(LiquidValue(parts), 0.9f, 1e-4f);
}

TEST_F(OilTankTest, ALevelUpRaisesTheCapacityAtOnceAndTheSignCatchesUpAtTheNextStore) {
    TankParts parts = MakeReadyTank(UpgradeType::OilDrillerNo1);
    TankParts other = MakeReadyTank(UpgradeType::OilDrillerNo2, "Other");
    // SetStored changes the amount without refreshing the sign, which is why the text still reads
    // 0.0 / 20.0 until StoreOil rewrites it with 20 + 3 = 23 of 35.
    SetStored(UpgradeType::OilDrillerNo1, 20.0f);
    settings->UpgradeData.LevelUp(UpgradeType::OilDrillerNo1);
    Frames(1);
    EXPECT_FLOAT_EQ(parts.tank->Capacity(), 35.0f);
    EXPECT_FLOAT_EQ(other.tank->Capacity(), 20.0f) << "another driller's upgrade";
    EXPECT_FALSE(parts.tank->IsFull());
    EXPECT_EQ(parts.capacity->text(), "L: 0.0 / 20.0");
    parts.tank->StoreOil(3.0f);
    EXPECT_EQ(parts.capacity->text(), "L: 23.0 / 35.0");
}

TEST_F(OilTankTest, OilDeliveredBeforeTheCapacityIsKnownIsKept) {
    SaveLevel(UpgradeType::OilDrillerNo1, 1);
    TankParts parts = MakeTank("Tank");
    parts.tank->SetState(true);
    EXPECT_EQ(parts.capacity->text(), "L: 0.0 / 0.0");
    parts.tank->Init(settings.get(), UpgradeType::OilDrillerNo1).Forget();
    // No frame has passed since Init, so the capacity is still unknown. Clamping to the 0 shown on
    // the sign would throw these 5 litres away.
    parts.tank->StoreOil(5.0f);
    EXPECT_FLOAT_EQ(Stored(UpgradeType::OilDrillerNo1), 5.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(parts.tank->Capacity(), 20.0f);
    EXPECT_EQ(parts.capacity->text(), "L: 5.0 / 20.0");
}

TEST_F(OilTankTest, TheLiquidMapsLitresLinearlyAndAnEmptyCapacityToItsMinimum) {
    TankParts parts = MakeTank("Tank");
    struct Case {
        float current, max, expected;
    };
    // The mapping is 0.1 + 0.8 * current / max without an upper clamp, so 30 of 20 gives 0.1 + 0.8
    // * 1.5 = 1.3. A max of zero must give 0.1 before any division, since 0 / 0 is NaN and 5 / 0
    // is infinite.
    for (const Case& c : {Case{0.0f, 20.0f, 0.1f}, Case{10.0f, 20.0f, 0.5f}, Case{20.0f, 20.0f, 0.9f},
                          Case{30.0f, 20.0f, 1.3f}, Case{0.0f, 0.0f, 0.1f}, Case{5.0f, 0.0f, 0.1f}}) {
        SCOPED_TRACE(testing::Message() << c.current << " of " << c.max);
        const float target = parts.liquid->Target(c.current, c.max);
        EXPECT_FALSE(std::isnan(target));
        EXPECT_NEAR(target, c.expected, 1e-5f);
    }
    parts.liquid->Fill(5.0f, 0.0f);
    Frames(100);
    EXPECT_NEAR(LiquidValue(parts), 0.1f, 1e-5f);
    // After the first shake the liquid rests at 0.95.
    parts.liquid->Fill(10.0f, 20.0f);
    Frames(100);
    EXPECT_NEAR(parts.liquidRenderer->transform().localScale().x, 0.95f, 1e-5f);
    EXPECT_NEAR(LiquidValue(parts), 0.5f, 1e-5f);
}

} // namespace
} // namespace oil_test
