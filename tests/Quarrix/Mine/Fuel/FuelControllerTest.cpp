/*
 * Checks the fuel gauge by itself, with a small component burning fuel in place of the drill. The
 * gauge takes its fuel from the Oil balance, capped at the capacity when a run starts; burning it
 * to zero spends the balance, reports the empty gauge and ends the level half a second later.
 * Tests call Build, run one frame, enter Mining where a run is needed, and then count frames at 90
 * a second.
 */
#include "Quarrix/Mine/Fuel/RunFixture.h"

#include "engine/core/Component.h"

#include <functional>

namespace {

using namespace quarrix_testing;

// Burns fuel every frame as the drill does while it drives (or once, as a hop does).
class Pedal : public engine::Component {
public:
    FuelController* fuel = nullptr;
    float pedal = 1.0f;
    bool withHandler = true;
    bool once = false;
    int handlerCalls = 0;
    void Update() override {
        // Without a gauge nothing burns, so the component can be added first and given its fields
        // afterwards. In single mode the flag set below stops every burn after the first.
        if (!fuel || (once && done))
            return;
        done = true;
        if (withHandler)
            fuel->ConsumeFuel([this] { ++handlerCalls; }, pedal);
        else
            fuel->ConsumeFuel(nullptr, pedal);
    }
    bool done = false;
};

class FuelControllerTest : public RunFixture {
protected:
    // The pedal burns from the next frame on, so tests add it after EnterMining, when the refresh
    // is over.
    Pedal* AddPedal(float pedal = 1.0f, bool withHandler = true) {
        Pedal* p = engine::GameObject::Create("Pedal")->AddComponent<Pedal>();
        p->fuel = fuel;
        p->pedal = pedal;
        p->withHandler = withHandler;
        return p;
    }
    void EnterMining() {
        GameManager::ChangeGameState(GameState::Mining);
        Frames(100); // the refresh tween takes 1 s
    }
};

TEST_F(FuelControllerTest, FirstFrameShowsTheWholeOilBalance) {
    RunSettings s;
    s.oil = 50.0f;
    Build(s);
    Frames(1);
    EXPECT_FLOAT_EQ(slider->maxValue(), 40.0f);
    // Outside a run the fuel is the whole balance, so 50 litres may stand against a capacity of
    // 40.
    EXPECT_FLOAT_EQ(fuel->m_Fuel, 50.0f);
    EXPECT_EQ(text->text(), "L : 50.0 / 40.0");
}

TEST_F(FuelControllerTest, EnteringARunFillsUpToTheCapacityAndTheWholeBalanceIsSpentAtTheEnd) {
    RunSettings s;
    s.oil = 50.0f;
    Build(s);
    Frames(1);
    EnterMining();
    EXPECT_FLOAT_EQ(fuel->m_Fuel, 40.0f);
    EXPECT_FLOAT_EQ(slider->value(), 40.0f);
    EXPECT_FALSE(fuel->InProgress);
    EXPECT_EQ(text->text(), "L : 40.0 / 40.0");

    // Nearly empties the gauge by hand to save 40 s of frames. Although only 40 of the 50 litres
    // were loaded, the balance must end at 0, not at 10.
    fuel->m_Fuel = 0.001f;
    AddPedal();
    Frames(2);
    EXPECT_TRUE(fuel->isFuelEmpty());
    EXPECT_FLOAT_EQ(Oil(), 0.0f);
}

TEST_F(FuelControllerTest, TenLitresAtRateOneAndFullPedalLastTenSecondsThenTheRunEndsOnce) {
    Build();
    Frames(1);
    EnterMining();
    ASSERT_FLOAT_EQ(fuel->m_Fuel, 10.0f);
    Pedal* pedal = AddPedal();

    // 9.9 s of driving: still fuel left.
    Frames(891);
    EXPECT_FALSE(fuel->isFuelEmpty());
    EXPECT_GT(fuel->m_Fuel, 0.0f);
    EXPECT_EQ(pedal->handlerCalls, 0);
    const bool emptied = FramesUntil([&] { return fuel->isFuelEmpty(); }, 15);
    ASSERT_TRUE(emptied) << "fuel left: " << fuel->m_Fuel;
    EXPECT_FLOAT_EQ(fuel->m_Fuel, 0.0f);

    EXPECT_EQ(pedal->handlerCalls, 1);
    EXPECT_EQ(fuelEmpties, 1);
    EXPECT_FLOAT_EQ(Oil(), 0.0f);
    EXPECT_EQ(std::count(popups.begin(), popups.end(), "Out of fuel!"), 1);
    EXPECT_EQ(levelEnds, 0) << "the level ends half a second after the fuel";

    // Half a second is 45 frames: after 44 the level must still be running, after 46 it must have
    // ended.
    Frames(44);
    EXPECT_EQ(levelEnds, 0);
    Frames(2);
    EXPECT_EQ(levelEnds, 1);

    // Burning on after the end changes nothing and never ends the level again.
    Frames(200);
    EXPECT_EQ(pedal->handlerCalls, 1);
    EXPECT_EQ(fuelEmpties, 1);
    EXPECT_EQ(levelEnds, 1);
}

TEST_F(FuelControllerTest, PedalScalesTheBurn) {
    Build();
    Frames(1);
    EnterMining();
    AddPedal(0.5f);
    // One second at half pedal burns 0.5 of the 10 litres, and the text has to follow the burn.
    Frames(90);
    EXPECT_NEAR(fuel->m_Fuel, 9.5f, 1e-3f);
    EXPECT_EQ(text->text(), "L : 9.5 / 40.0");
}

TEST_F(FuelControllerTest, AHopBurnThatEmptiesTheGaugeEndsTheRunWithoutAHandler) {
    Build();
    Frames(1);
    EnterMining();
    // Less than the 0.011 litres of one frame at full pedal, so the single burn empties the gauge.
    fuel->m_Fuel = 0.005f;
    Pedal* hop = AddPedal(1.0f, false);
    hop->once = true;
    Frames(1);
    EXPECT_TRUE(fuel->isFuelEmpty());
    EXPECT_EQ(fuelEmpties, 1);
    Frames(50);
    EXPECT_EQ(levelEnds, 1);
}

TEST_F(FuelControllerTest, ANewRunClearsTheEmptyFlag) {
    Build();
    Frames(1);
    EnterMining();
    fuel->m_Fuel = 0.005f;
    // A single burn, because a pedal that went on would eat into the fuel of the second run. The
    // 60 frames also pass the level end, so the first run is over before the new one starts.
    AddPedal()->once = true;
    Frames(60);
    ASSERT_TRUE(fuel->isFuelEmpty());
    currency->EarnCurrency(CurrencyType::Oil, 5.0f);
    EnterMining();
    EXPECT_FALSE(fuel->isFuelEmpty());
    EXPECT_FLOAT_EQ(fuel->m_Fuel, 5.0f);
}

struct TextCase {
    float fuel;
    float capacity;
    const char* expected;
};

class FuelTextTest : public FuelControllerTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(FuelTextTest, WritesOneDecimalOfEach) {
    RunSettings s;
    s.capacity = GetParam().capacity;
    Build(s);
    fuel->FuelLiterText(GetParam().fuel);
    EXPECT_EQ(text->text(), GetParam().expected);
}

// 7.25 is exact in binary and lies midway between 7.2 and 7.3; the expected text is 7.2. The
// capacity gets one decimal as well.
INSTANTIATE_TEST_SUITE_P(Table, FuelTextTest,
                         ::testing::Values(TextCase{12.5f, 40.0f, "L : 12.5 / 40.0"},
                                           TextCase{0.0f, 100.0f, "L : 0.0 / 100.0"},
                                           TextCase{7.25f, 10.0f, "L : 7.2 / 10.0"},
                                           TextCase{1.01f, 40.0f, "L : 1.0 / 40.0"}));

TEST_F(FuelControllerTest, AFuelUpgradeShowsTheLevelsOwnIncrement) {
    RunSettings s;
    s.fuelValues = {5.0f, 20.0f};
    Build(s);
    Frames(1);
    ASSERT_FLOAT_EQ(slider->maxValue(), 45.0f);
    // Increments add up over the levels: 40 + 5 = 45 at level 0, then 45 + 20 = 65. The message
    // names only the 20 of the new level, not the total of 25.
    player->UpgradeData.LevelUp(UpgradeType::Fuel);
    EXPECT_FLOAT_EQ(slider->maxValue(), 65.0f);
    EXPECT_EQ(text->text(), "L : 10.0 / 65.0");
    ASSERT_FALSE(popups.empty());
    EXPECT_EQ(popups.back(), "fuel capacity increased by 20 liters!");
}

TEST_F(FuelControllerTest, OtherUpgradesAreIgnored) {
    Build();
    Frames(1);
    GameSignals::OnUpgrade.Invoke(UpgradeType::Engine, 3.0f, 1);
    EXPECT_TRUE(popups.empty());
}

TEST_F(FuelControllerTest, IsNotFullFollowsTheFuel) {
    Build();
    Frames(1);
    // The returned function reads the fuel at each call, so one copy follows later changes. Fuel
    // equal to the capacity counts as full.
    const std::function<bool()> notFull = fuel->IsNotFull();
    EXPECT_TRUE(notFull());
    fuel->m_Fuel = 40.0f;
    EXPECT_FALSE(notFull());
}

TEST_F(FuelControllerTest, RefreshesNeverOverlap) {
    Build();
    Frames(1);
    fuel->UpdateFuel();
    Frames(2);
    ASSERT_TRUE(fuel->InProgress);
    // The balance becomes 30 while the first refresh is still under way. It lasts about 90 frames,
    // so 52 frames in the fuel must still be 10; 100 more reach the second refresh, and another
    // 100 let the slider finish.
    currency->EarnCurrency(CurrencyType::Oil, 20.0f);
    fuel->UpdateFuel();
    Frames(50);
    EXPECT_FLOAT_EQ(fuel->m_Fuel, 10.0f) << "the second refresh waits for the first";
    Frames(100);
    EXPECT_FLOAT_EQ(fuel->m_Fuel, 30.0f);
    Frames(100);
    EXPECT_FALSE(fuel->InProgress);
    EXPECT_FLOAT_EQ(slider->value(), 30.0f);
}

} // namespace
