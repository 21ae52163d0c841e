/*
 * Runs a CurrencyManager through start-up, earning, spending, selling and deleting, and checks
 * balances, change events and what reaches PlayerPrefs. Start binds the economy settings, injects
 * the manager, subscribes a recorder and then initializes, so start-up events are recorded too.
 * Tests that look at one action clear the recorded changes and the write counter after Start.
 * Saved balances live under keys made of the currency's number and "Currency", which lets a test
 * plant a save before Start or read one back.
 */
#include "Quarrix/support/QuarrixTest.h"

#include "Project/Quarrix/Economy/CurrencyManager.h"

#include "Novu/Core/KeyNotFoundException.h"

#include "engine/di/Container.h"
#include "engine/prefs/PlayerPrefs.h"

#include <gmock/gmock.h>

#include <limits>
#include <tuple>
#include <vector>

namespace Project::Quarrix {
namespace {

using Change = std::tuple<float, float, CurrencyType>;

// Counts every balance written to the store.
class CountingPersistentData : public PersistentData {
public:
    // Takes the counter by reference but keeps a pointer: SaveCurrency is const, and a const
    // method may still change what a pointer member points to. The counter must outlive this
    // object.
    explicit CountingPersistentData(int& writes) : m_Writes(&writes) {}
    void SaveCurrency(CurrencyType type, float value) const override {
        // Counts first, then forwards to the base, so the value is really stored and tests can
        // check both the count and the key.
        ++*m_Writes;
        PersistentData::SaveCurrency(type, value);
    }

private:
    int* m_Writes;
};

// Replaces the manager's store with the counting one through its factory method, leaving the rest
// of its behaviour as it is.
class CountingCurrencyManager : public CurrencyManager {
public:
    // One per balance written, not per save: saving a table of four currencies adds 4.
    int writes = 0;

protected:
    std::unique_ptr<PersistentData> CreatePersistentData() const override {
        // The factory is const, so writes is const here; the cast is valid because the fixture's
        // manager is not a const object.
        return std::make_unique<CountingPersistentData>(const_cast<int&>(writes));
    }
};

class CurrencyManagerTest : public Testing::QuarrixTest {
protected:
    // Injects the manager with `economy`, records its changes and runs its start-up.
    void Start(std::shared_ptr<EconomySettings> economy) {
        m_Economy = std::move(economy);
        Di().BindInstance(m_Economy);
        Di().Inject(manager);
        // Must come before Initialize, which raises the events for the starting balances.
        manager.RegisterCurrencyChangeEvent(true,
                                            OnCurrencyChanged::Keyed(this, [this](float o, float n, CurrencyType t) {
                                                changes.emplace_back(o, n, t);
                                            }));
        manager.Initialize();
    }
    // Each row holds the currency, its starting balance, its sale price in coins and whether it
    // can be sold. Gold is salable but starts empty, which the selling tests rely on.
    std::shared_ptr<EconomySettings> StandardEconomy() {
        return MakeEconomy({{CurrencyType::Coin, 100.0f, 1, false},
                            {CurrencyType::Silver, 4.0f, 5, true},
                            {CurrencyType::Gold, 0.0f, 20, true},
                            {CurrencyType::Oil, 7.5f, 0, false}});
    }

    CountingCurrencyManager manager;
    std::vector<Change> changes;
    std::shared_ptr<EconomySettings> m_Economy;
};

TEST_F(CurrencyManagerTest, FirstStartSeedsStartingAmountsAndTheReadyFlagFollowsFiveFramesLater) {
    Start(StandardEconomy());
    EXPECT_EQ(manager.GetCurrency(CurrencyType::Coin), 100.0f);
    EXPECT_EQ(manager.GetCurrency(CurrencyType::Gold), 0.0f);
    // One event per positive balance, in the settings' order.
    EXPECT_THAT(changes, ::testing::ElementsAre(Change{0.0f, 100.0f, CurrencyType::Coin},
                                                Change{0.0f, 4.0f, CurrencyType::Silver},
                                                Change{0.0f, 7.5f, CurrencyType::Oil}));
    EXPECT_FALSE(manager.IsInitialized());
    // The flag must still be down after frame 4 and up after frame 5, which fixes the delay
    // exactly.
    Frames(4);
    EXPECT_FALSE(manager.IsInitialized());
    Frames(1);
    EXPECT_TRUE(manager.IsInitialized());
}

TEST_F(CurrencyManagerTest, OnceAnyBalanceIsSavedEveryListedCurrencyTakesItsSavedValue) {
    // Coin's key alone is enough to count as an existing save.
    engine::PlayerPrefs::SetFloat("0Currency", 50.0f);
    Start(StandardEconomy());
    EXPECT_EQ(manager.GetCurrency(CurrencyType::Coin), 50.0f);
    // Silver reads 0, not its starting 4: seeding is all or nothing, and a key absent from an
    // existing save means 0.
    EXPECT_EQ(manager.GetCurrency(CurrencyType::Silver), 0.0f);
    EXPECT_EQ(manager.GetCurrency(CurrencyType::Oil), 0.0f);
    EXPECT_THAT(changes, ::testing::ElementsAre(Change{0.0f, 50.0f, CurrencyType::Coin}));
}

TEST_F(CurrencyManagerTest, EarnAndSpendReportTheBalanceBeforeTheChangeAndSaveEveryBalance) {
    Start(MakeEconomy({{CurrencyType::Coin, 5.0f, 1, false}, {CurrencyType::Silver, 0.0f, 5, true}}));
    changes.clear();
    manager.writes = 0;

    // Spending 8 from 5 stops at 0, and the event reports 5 to 0 rather than the requested amount.
    manager.SpendCurrency(CurrencyType::Coin, 8.0f);
    EXPECT_EQ(manager.GetCurrency(CurrencyType::Coin), 0.0f);
    EXPECT_THAT(changes, ::testing::ElementsAre(Change{5.0f, 0.0f, CurrencyType::Coin}));
    EXPECT_EQ(manager.writes, 2); // both balances
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("0Currency", -1.0f), 0.0f);

    changes.clear();
    manager.EarnCurrency(CurrencyType::Coin, CurrencyManager::kMaxBalance);
    // At the limit the balance stays put, yet an event is still raised, with equal old and new
    // values.
    manager.EarnCurrency(CurrencyType::Coin, 100.0f);
    EXPECT_EQ(manager.GetCurrency(CurrencyType::Coin), 2147483648.0f);
    EXPECT_EQ(changes.back(), (Change{2147483648.0f, 2147483648.0f, CurrencyType::Coin}));

    // A type the table lacks is added by an earn, unclamped, and ignored by a spend.
    changes.clear();
    manager.EarnCurrency(CurrencyType::Ruby, -3.0f);
    EXPECT_EQ(manager.GetCurrency(CurrencyType::Ruby), -3.0f);
    EXPECT_THAT(changes, ::testing::ElementsAre(Change{0.0f, -3.0f, CurrencyType::Ruby}));
    changes.clear();
    manager.writes = 0;
    manager.SpendCurrency(CurrencyType::Diamond, 1.0f);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(manager.writes, 0);
}

TEST_F(CurrencyManagerTest, CheckAndSpendNeedsTheWholeAmount) {
    Start(MakeEconomy({{CurrencyType::Coin, 10.0f, 1, false}}));
    EXPECT_TRUE(manager.IsCurrencyEnough(CurrencyType::Coin, 10.0f, false));
    // The last argument asks for the spend as well: the call above only checked, and this one
    // empties the balance.
    EXPECT_TRUE(manager.IsCurrencyEnough(CurrencyType::Coin, 10.0f, true));
    EXPECT_EQ(manager.GetCurrency(CurrencyType::Coin), 0.0f);

    manager.EarnCurrency(CurrencyType::Coin, 9.5f);
    changes.clear();
    // 9.5 is short of 10, so nothing is taken, not even in part, and no event is raised.
    EXPECT_FALSE(manager.IsCurrencyEnough(CurrencyType::Coin, 10.0f, true));
    EXPECT_EQ(manager.GetCurrency(CurrencyType::Coin), 9.5f);
    EXPECT_TRUE(changes.empty());
    // An unlisted currency throws here and in SpendAll, while SpendCurrency ignores it.
    EXPECT_THROW(manager.IsCurrencyEnough(CurrencyType::Gold, 1.0f, false), Novu::KeyNotFoundException);
    EXPECT_THROW(manager.SpendAll(CurrencyType::Gold), Novu::KeyNotFoundException);
}

TEST_F(CurrencyManagerTest, SellAllSellsEverySalableBalanceInTableOrder) {
    Start(StandardEconomy());
    changes.clear();
    manager.writes = 0;
    // Silver brings 4 * 5 = 20 and Gold 0 * 20 = 0. For each, the coins are credited before the
    // sold balance is emptied, and Gold raises its two events even though nothing changes.
    EXPECT_EQ(manager.SellAllCurrencies(), 20.0f);
    EXPECT_THAT(changes, ::testing::ElementsAre(
                             Change{100.0f, 120.0f, CurrencyType::Coin}, Change{4.0f, 0.0f, CurrencyType::Silver},
                             Change{120.0f, 120.0f, CurrencyType::Coin}, Change{0.0f, 0.0f, CurrencyType::Gold}));
    // Two saves per salable currency and one at the end, each of the four balances.
    EXPECT_EQ(manager.writes, 5 * 4);
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("0Currency"), 120.0f);
}

TEST_F(CurrencyManagerTest, SpendAllSpendsTheWholeBalanceAndSavesTwice) {
    Start(StandardEconomy());
    changes.clear();
    manager.writes = 0;
    manager.SpendAll(CurrencyType::Oil);
    EXPECT_THAT(changes, ::testing::ElementsAre(Change{7.5f, 0.0f, CurrencyType::Oil}));
    // One event, but two full saves of the four balances.
    EXPECT_EQ(manager.writes, 2 * 4);
}

TEST_F(CurrencyManagerTest, SalableListFollowsTheBalancesAndItsConditionIsEvaluatedAnew) {
    Start(StandardEconomy());
    EXPECT_EQ(manager.GetSalableCurrencies(), std::vector<CurrencyType>{CurrencyType::Silver});
    // The condition is kept and called again after each change: it turns false once Silver is
    // spent and true once Gold holds 1, with no new request to the manager.
    const auto any = manager.AnySalableCurrencies();
    EXPECT_TRUE(any());
    manager.SpendAll(CurrencyType::Silver);
    EXPECT_FALSE(any());
    manager.EarnCurrency(CurrencyType::Gold, 1.0f);
    EXPECT_TRUE(any());
}

TEST_F(CurrencyManagerTest, AHandlerRemovedByIdentityGetsNoMoreChanges) {
    Start(StandardEconomy());
    int calls = 0;
    // The address of calls is the key by which the handler is later found and removed.
    const auto handler = OnCurrencyChanged::Keyed(&calls, [&calls](float, float, CurrencyType) { ++calls; });
    manager.RegisterCurrencyChangeEvent(true, handler);
    manager.EarnCurrency(CurrencyType::Coin, 1.0f);
    manager.RegisterCurrencyChangeEvent(false, handler);
    manager.EarnCurrency(CurrencyType::Coin, 1.0f);
    // Raises an event without changing the balance, so the fixture's recorder, still subscribed,
    // ends on 102 to 102. The removed handler stays at its single call.
    manager.UpdateCurrency(CurrencyType::Coin);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(changes.back(), (Change{102.0f, 102.0f, CurrencyType::Coin}));
}

// After a failed start the manager holds no reliable balances, so earning, spending and disposal
// must all leave the store alone.
TEST_F(CurrencyManagerTest, AFailedStartUpIsLoggedAndNeverOverwritesTheSavedBalances) {
    engine::PlayerPrefs::SetFloat("0Currency", 75.0f);
    engine::PlayerPrefs::SetFloat("1Currency", 3.0f);
    // Coin listed twice.
    Start(MakeEconomy({{CurrencyType::Coin, 1.0f, 1, false},
                       {CurrencyType::Coin, 2.0f, 1, false},
                       {CurrencyType::Silver, 0.0f, 5, true}}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CurrencyManager: start-up failed"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "TestEconomy"));
    // Twice the five frames a successful start needs.
    Frames(10);
    EXPECT_FALSE(manager.IsInitialized());

    manager.EarnCurrency(CurrencyType::Coin, 5.0f);
    manager.SpendCurrency(CurrencyType::Coin, 1.0f);
    manager.LateDispose();
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("0Currency"), 75.0f);
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("1Currency"), 3.0f);
}

TEST_F(CurrencyManagerTest, DeleteSaveRemovesTheSixBalanceKeys) {
    Start(StandardEconomy());
    // Writes the keys first, so the deletion has something to remove.
    manager.SaveCurrency();
    manager.DeleteSave();
    // Covers types 0 to 5, more than the four currencies in the table.
    for (int type = 0; type <= 5; ++type)
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(std::to_string(type) + "Currency")) << type;
}

// A saved NaN or infinity would swallow every later earning: it reads as missing, and the game goes on with 0.
TEST_F(CurrencyManagerTest, ANonFiniteSavedBalanceReadsAsMissingAndIncomeArrives) {
    engine::PlayerPrefs::SetFloat("0Currency", std::numeric_limits<float>::quiet_NaN());
    engine::PlayerPrefs::SetFloat("1Currency", std::numeric_limits<float>::infinity());
    // A finite value beside the two bad ones is kept. The save still counts as existing, so Coin
    // becomes 0 and not its starting 100.
    engine::PlayerPrefs::SetFloat("2Currency", 2.0f);
    Start(StandardEconomy());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "0Currency"), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "1Currency"), 1u);
    EXPECT_EQ(manager.GetCurrency(CurrencyType::Coin), 0.0f);
    EXPECT_EQ(manager.GetCurrency(CurrencyType::Silver), 0.0f);
    EXPECT_EQ(manager.GetCurrency(CurrencyType::Gold), 2.0f);

    // Gold alone pays, 2 * 20 = 40; a NaN left in Coin would have made this sum NaN as well.
    EXPECT_EQ(manager.SellAllCurrencies(), 40.0f);
    EXPECT_EQ(manager.GetCurrency(CurrencyType::Coin), 40.0f);
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("0Currency"), 40.0f);
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("1Currency"), 0.0f) << "the saved value is replaced by a finite one";
}

TEST_F(CurrencyManagerTest, ANonFiniteAmountIsRefusedAndChangesNothing) {
    Start(StandardEconomy());
    changes.clear();
    // Remembers the count instead of resetting it, since start-up has already written balances.
    const int writes = manager.writes;
    for (const float amount : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                               -std::numeric_limits<float>::infinity()}) {
        manager.EarnCurrency(CurrencyType::Coin, amount);
        manager.SpendCurrency(CurrencyType::Silver, amount);
        manager.EarnCurrency(CurrencyType::Ruby, amount); // no balance yet: none is added
    }
    // Three amounts times three calls, each refused with its own error.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "not a finite amount"), 9u);
    EXPECT_EQ(manager.GetCurrency(CurrencyType::Coin), 100.0f);
    EXPECT_EQ(manager.GetCurrency(CurrencyType::Silver), 4.0f);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(manager.writes, writes);
    // NaN counts as not enough, so even with the spending flag set the balance stays at 100.
    EXPECT_FALSE(manager.IsCurrencyEnough(CurrencyType::Coin, std::numeric_limits<float>::quiet_NaN(), true));
    EXPECT_EQ(manager.GetCurrency(CurrencyType::Coin), 100.0f);
}

} // namespace
} // namespace Project::Quarrix
