/*
 * Follows a deposit through its life: filling, pulsing when full, saving, collecting and
 * restoring. Pieces reach the pile through DepositCurrency, the settled pile is written to the
 * preference store, and a collection turns it into pending credit that is earned piece by piece as
 * icons reach their counters. The tests step frames between these stages and compare label, store,
 * popups and balances at each. Some write saved entries by hand before Setup, and the kill tests
 * drop and rebuild the world midway, to show that value is neither lost nor doubled.
 */
#include "DepositFixture.h"

#include "Project/Quarrix/Deposits/CurrencyTypePositionPairSaveData.h"

#include "engine/core/Screen.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

namespace deposit_test {
namespace {

using ::testing::ElementsAre;

class DepositTest : public DepositFixture {
protected:
    // Sets the deposit up and lets the restore step pass, so saves are made as they happen.
    void Ready(CurrencyType type, int limit) {
        deposit->Setup(type, limit, kDepositId);
        ASSERT_TRUE(FramesUntil([this] { return deposit->restored(); }, 120));
    }

    // Stores pieces resting side by side on the floor and waits until the pile is saved.
    std::vector<CurrencyObject*> Pile(const std::vector<std::pair<CurrencyType, int>>& pieces) {
        // Meant for an empty deposit, because the wait ends when the saved count equals the number
        // of pieces passed in. The spacing of 0.4 m leaves 0.06 m between boxes 0.34 m wide: three
        // pieces stand at x = -0.8, -0.4 and 0, so none pushes another while settling.
        std::vector<CurrencyObject*> stored;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            CurrencyObject* co =
                Piece(pieces[i].first, pieces[i].second, Vector3(-0.8f + 0.4f * static_cast<float>(i), 0.17f, 0.0f));
            deposit->DepositCurrency(*co);
            stored.push_back(co);
        }
        EXPECT_TRUE(FramesUntil([&] { return SavedCount() == static_cast<int>(pieces.size()); }, 200));
        return stored;
    }

    // Writes the entry for one piece and not the pile's count, which a test must set itself for
    // the entry to be read. The type is a plain int so that values outside the enum can be stored,
    // and withY = false leaves an entry with a missing key.
    static void WriteEntry(int index, int type, Vector3 p, bool withY = true) {
        CurrencyTypePositionPairSaveData data{kDepositId, index};
        data.SetCurrencyType(type);
        data.SetPosX(p.x);
        if (withY)
            data.SetPosY(p.y);
        data.SetPosZ(p.z);
    }
    // Reads the indices from 0 up to the saved count, so the order of the result is the order of
    // the saved pile.
    static std::vector<int> SavedTypes() {
        std::vector<int> types;
        for (int i = 0; i < SavedCount(); ++i)
            types.push_back(CurrencyTypePositionPairSaveData{kDepositId, i}.CurrencyType());
        return types;
    }

    // Compares exactly, without tolerance: when the pulse ends the colour must be put back to
    // white, not merely come near it.
    bool IsWhite() const {
        const engine::Color c = deposit->m_CollectZoneSr->color();
        return c.r == 1.0f && c.g == 1.0f && c.b == 1.0f && c.a == 1.0f;
    }
};

TEST_F(DepositTest, FillsUpToItsLimitThenPulsesAndRefusesFurtherPieces) {
    Ready(CurrencyType::Gold, 3);
    EXPECT_EQ(CountText(), "0/3");
    Pile({{CurrencyType::Gold, 1}, {CurrencyType::Gold, 1}});
    EXPECT_EQ(CountText(), "2/3");
    EXPECT_FALSE(deposit->fullIndicate().IsActive());

    // Appended at once when no collection runs: the worker reads a full deposit right after its drop-off.
    deposit->DepositCurrency(*Piece(CurrencyType::Gold, 1, Vector3(0.6f, 0.17f, 0.6f)));
    EXPECT_EQ(CountText(), "3/3");
    EXPECT_FALSE(deposit->Available());
    EXPECT_TRUE(deposit->fullIndicate().IsActive());

    CurrencyObject* fourth = Piece(CurrencyType::Gold, 1, Vector3(0.0f, 0.17f, 0.6f));
    deposit->DepositCurrency(*fourth);
    EXPECT_FALSE(fourth->gameObject().activeSelf()) << "released to the pool";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Deposit is full, cannot deposit currency"), 1u);
    EXPECT_EQ(CountText(), "3/3");
    // Gives the third piece time to settle and be saved, and the pulse time to move away from
    // white.
    Frames(40);
    EXPECT_EQ(SavedCount(), 3);
    EXPECT_FALSE(IsWhite()) << "the zone pulses toward the warning colour";

    // A level-up does not look at the pulse again; the next stored piece does.
    deposit->OnLevelUp(CurrencyType::Gold, 5);
    EXPECT_EQ(CountText(), "3/5");
    EXPECT_TRUE(deposit->fullIndicate().IsActive());
    // This piece makes 4 of 5. The check made on storing it finds free space again, stops the
    // pulse and resets the colour.
    deposit->DepositCurrency(*Piece(CurrencyType::Gold, 1, Vector3(-0.6f, 0.17f, 0.6f)));
    EXPECT_EQ(CountText(), "4/5");
    EXPECT_FALSE(deposit->fullIndicate().IsActive());
    EXPECT_TRUE(IsWhite());
}

TEST_F(DepositTest, AFullDepositThatGrowsFurtherRunsOnePulseOnly) {
    // A saved piece comes back on top of one that filled the deposit in the first second.
    engine::PlayerPrefs::SetInt(CurrencyObjectSaveCollection::CountKey(kDepositId), 1);
    WriteEntry(0, static_cast<int>(CurrencyType::Gold), Vector3(-0.5f, 0.17f, 0.0f));
    deposit->Setup(CurrencyType::Gold, 1, kDepositId);
    // Stored before the restore step, so the deposit is already full at 1 of 1 when the saved
    // piece returns.
    deposit->DepositCurrency(*Piece(CurrencyType::Gold, 1, Vector3(0.5f, 0.17f, 0.0f)));
    // A handle to the first pulse, kept so that the test can see it end after the deposit has
    // replaced it with another.
    const engine::Tween first = deposit->fullIndicate();
    ASSERT_TRUE(first.IsActive());
    ASSERT_TRUE(FramesUntil([this] { return deposit->restored(); }, 120));
    EXPECT_EQ(CountText(), "2/1") << "restored pieces were stored before: the limit does not drop them";
    EXPECT_TRUE(deposit->fullIndicate().IsActive());
    EXPECT_FALSE(first.IsActive()) << "the first pulse was killed before the second started";
}

// The pile 5, 2, 5 tells the two groupings apart. Popups add up per currency in order of first
// appearance, giving +10 and +2, while earnings arrive per piece as 5, 2 and 5.
TEST_F(DepositTest, CollectingSumsPerCurrencyInPileOrderAndEarnsEachPieceAsItsIconArrives) {
    Ready(CurrencyType::Coin, 10);
    const std::vector<CurrencyObject*> pile =
        Pile({{CurrencyType::Coin, 5}, {CurrencyType::Gold, 2}, {CurrencyType::Coin, 5}});
    popups.clear();
    earnings.clear();
    const float start = engine::Time::time();
    deposit->CollectCurrencies();
    EXPECT_TRUE(deposit->isBussy());
    EXPECT_EQ(HapticCount(engine::HapticPreset::LightImpact), 1);
    // The pile leaves the save and becomes pending credit in the same frame, before any piece goes.
    EXPECT_EQ(SavedCount(), 0);
    EXPECT_EQ(PendingOf(CurrencyType::Coin), 10);
    EXPECT_EQ(PendingOf(CurrencyType::Gold), 2);

    // The deposit is free again once the pieces have shrunk away, well before the first icon
    // lands, so a new pile can start while value is still in flight.
    ASSERT_TRUE(FramesUntil([this] { return !deposit->isBussy(); }, 200));
    EXPECT_EQ(CountText(), "0/10");
    EXPECT_TRUE(deposit->storedCurrencyObjects().empty());
    for (CurrencyObject* co : pile) {
        EXPECT_FALSE(co->gameObject().activeSelf());
        EXPECT_EQ(co->transform().localScale(), Vector3::one());
    }
    EXPECT_TRUE(earnings.empty()) << "nothing is earned before an icon arrives";

    // Long enough for the last icon, due about 1.8 s after the start, and for the second popup,
    // which follows the first by one second.
    Frames(250);
    ASSERT_THAT(PopupTexts(), ElementsAre("+10", "+2"));
    EXPECT_EQ(popups[0].first.Icon, icons[CurrencyType::Coin].get());
    EXPECT_EQ(popups[1].first.Icon, icons[CurrencyType::Gold].get());
    EXPECT_EQ(popups[1].first.Color, currencies[2]->Color);
    EXPECT_NEAR(popups[1].second - popups[0].second, 1.0f, 0.02f);
    // Half the height plus a tenth of it, cut to whole pixels. For a height of 1080 that is 540 +
    // 108 = 648.
    EXPECT_FLOAT_EQ(popups[0].first.Position.y,
                    static_cast<float>(engine::Screen::height() / 2 +
                                       static_cast<int>(static_cast<float>(engine::Screen::height()) * 0.1f)));

    ASSERT_EQ(earnings.size(), 3u);
    EXPECT_EQ(earnings[0].type, CurrencyType::Coin);
    EXPECT_EQ(earnings[1].type, CurrencyType::Gold);
    EXPECT_EQ(earnings[2].type, CurrencyType::Coin);
    EXPECT_FLOAT_EQ(earnings[0].amount, 5.0f);
    EXPECT_FLOAT_EQ(earnings[1].amount, 2.0f);
    // Each icon flies 1.5 s after its piece's shrink (0.1 s and a frame per piece).
    EXPECT_NEAR(earnings[0].time - start, 1.5f + 0.1f, 0.06f);
    EXPECT_GT(earnings[1].time, earnings[0].time);
    EXPECT_GT(earnings[2].time, earnings[1].time);
    EXPECT_FLOAT_EQ(Balance(CurrencyType::Coin), 10.0f);
    EXPECT_FLOAT_EQ(Balance(CurrencyType::Gold), 2.0f);
    EXPECT_EQ(PendingOf(CurrencyType::Coin), 0);
    // Pending credit that has been earned in full has its key removed, not set to 0. PendingOf
    // alone could not show the difference.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(CurrencyObjectSaveCollection::PendingKey(kDepositId, CurrencyType::Gold)));
    const engine::GameObject& iconTemplate = spawner->m_ImagePopUpPrefab->gameObject();
    // One icon flew per piece, three for two currencies.
    EXPECT_EQ(engine::ObjectPool::CountAll(iconTemplate), 3u);
    EXPECT_EQ(engine::ObjectPool::CountInactive(iconTemplate), 3u) << "every icon went back to the pool";
}

TEST_F(DepositTest, AnEmptyDepositOnlySaysSo) {
    Ready(CurrencyType::Coin, 10);
    deposit->CollectCurrencies();
    EXPECT_THAT(PopupTexts(), ElementsAre("Deposit is empty!"));
    EXPECT_EQ(HapticCount(engine::HapticPreset::LightImpact), 0);
    EXPECT_FALSE(deposit->isBussy());
}

// The fixture registers Silver as not displayed, so it has no counter for an icon to fly to.
TEST_F(DepositTest, ACurrencyWithoutACounterIsEarnedAtOnce) {
    Ready(CurrencyType::Silver, 10);
    Pile({{CurrencyType::Silver, 3}, {CurrencyType::Gold, 1}});
    earnings.clear();
    const float start = engine::Time::time();
    deposit->CollectCurrencies();
    ASSERT_TRUE(FramesUntil([this] { return !earnings.empty(); }, 60));
    EXPECT_EQ(earnings[0].type, CurrencyType::Silver);
    // Far below the 1.5 s an icon flight takes, so this cannot be an arrival.
    EXPECT_LT(earnings[0].time - start, 0.2f);
    Frames(250);
    EXPECT_FLOAT_EQ(Balance(CurrencyType::Silver), 3.0f);
    EXPECT_FLOAT_EQ(Balance(CurrencyType::Gold), 1.0f);
    EXPECT_EQ(PendingOf(CurrencyType::Silver), 0);
}

TEST_F(DepositTest, APieceArrivingDuringACollectionWaitsAndLandsOnTheEmptiedPile) {
    Ready(CurrencyType::Gold, 10);
    Pile({{CurrencyType::Gold, 1}, {CurrencyType::Gold, 1}});
    deposit->CollectCurrencies();
    Frames(2);
    ASSERT_TRUE(deposit->isBussy());
    CurrencyObject* late = Piece(CurrencyType::Gold, 4, Vector3(0.0f, 0.17f, 0.7f));
    deposit->DepositCurrency(*late);
    // The label still shows the two pieces being collected; the late one is not counted until the
    // collection is over.
    EXPECT_EQ(CountText(), "2/10");
    ASSERT_TRUE(FramesUntil([this] { return !deposit->isBussy(); }, 200));
    Frames(2);
    EXPECT_EQ(CountText(), "1/10");
    // The late piece must survive the emptying of the pile. Had it been appended at once, it would
    // have been cleared with the others without being credited.
    ASSERT_EQ(deposit->storedCurrencyObjects().size(), 1u);
    EXPECT_EQ(deposit->storedCurrencyObjects()[0].get(), late);
    EXPECT_TRUE(FramesUntil([] { return SavedCount() == 1; }, 60));
    Frames(250);
    EXPECT_FLOAT_EQ(Balance(CurrencyType::Gold), 2.0f) << "the late piece is not part of the collection";
    EXPECT_EQ(SavedCount(), 1);
}

// A kill at any moment of a collection neither loses nor doubles its value: the next start earns what was still
// pending, then restores the (already cleared) pile.
struct KillCase {
    const char* name;
    int framesAfterCollect; // -1: after the first icon arrived
    int earningsBeforeKill; // icons that had arrived
};

// DepositTest already derives from the test base class, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in that base a second time.
class DepositKillTest : public DepositTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(DepositKillTest, ValueInFlightIsEarnedOnceOnTheNextStart) {
    const KillCase& c = GetParam();
    Ready(CurrencyType::Coin, 10);
    Pile({{CurrencyType::Coin, 5}, {CurrencyType::Gold, 2}, {CurrencyType::Coin, 5}});
    deposit->CollectCurrencies();
    if (c.framesAfterCollect >= 0)
        Frames(c.framesAfterCollect);
    else
        ASSERT_TRUE(FramesUntil([this] { return earnings.size() == 1; }, 300));
    ASSERT_EQ(static_cast<int>(earnings.size()), c.earningsBeforeKill);
    // Differs by case: 0 for the first two, 5 after the first arrival and 10 after the last. In
    // the third case the restart finds 5 coins and 2 gold still pending, and 5 + 5 gives the
    // expected 10.
    const float coinsBefore = Balance(CurrencyType::Coin);

    // The store stays open across these two calls, so the new world sees exactly what had been
    // written at the moment of the kill.
    DropWorld();
    BuildWorld();
    EXPECT_FLOAT_EQ(Balance(CurrencyType::Coin), coinsBefore) << "balances come back as saved";
    deposit->Setup(CurrencyType::Coin, 10, kDepositId);
    // Covers the one-second restore delay with several seconds to spare, so credit paid twice
    // would show in the balances.
    Frames(400);
    EXPECT_FLOAT_EQ(Balance(CurrencyType::Coin), 10.0f);
    EXPECT_FLOAT_EQ(Balance(CurrencyType::Gold), 2.0f);
    EXPECT_EQ(CountText(), "0/10") << "the collected pile does not come back";
    EXPECT_EQ(SavedCount(), 0);
    EXPECT_EQ(PendingOf(CurrencyType::Coin), 0);
    EXPECT_EQ(PendingOf(CurrencyType::Gold), 0);
}

// The cases stop before any piece is gone, while pieces are being removed, between two arrivals,
// and when nothing is pending any more. The last one guards against paying again.
INSTANTIATE_TEST_SUITE_P(Table, DepositKillTest,
                         ::testing::Values(KillCase{"InTheCollectFrame", 0, 0}, KillCase{"MidWalk", 5, 0},
                                           KillCase{"AfterTheFirstArrival", -1, 1},
                                           KillCase{"AfterEveryArrival", 400, 3}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(DepositTest, TheRestoreSkipsBrokenEntriesAndPutsBackTheRest) {
    engine::PlayerPrefs::SetInt(CurrencyObjectSaveCollection::CountKey(kDepositId), 5);
    WriteEntry(0, static_cast<int>(CurrencyType::Gold), Vector3(-0.5f, 0.17f, 0.2f));
    WriteEntry(1, static_cast<int>(CurrencyType::Gold), Vector3(0.0f, 0.17f, 0.2f), false); // no y
    WriteEntry(2, 42, Vector3(0.5f, 0.17f, 0.2f));                                          // no such currency
    WriteEntry(3, static_cast<int>(CurrencyType::Diamond), Vector3(0.5f, 0.17f, -0.4f));    // no template here
    WriteEntry(4, static_cast<int>(CurrencyType::Coin), Vector3(0.5f, 0.17f, 0.6f));

    deposit->Setup(CurrencyType::Gold, 10, kDepositId);
    // Stops short of the one-second mark; the wait that follows allows 30 more frames to pass it.
    Frames(80);
    EXPECT_EQ(CountText(), "0/10") << "the pile comes back one second after set-up";
    ASSERT_TRUE(FramesUntil([this] { return deposit->restored(); }, 30));
    EXPECT_EQ(CountText(), "2/10");
    const auto& stored = deposit->storedCurrencyObjects();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0]->CurrencyType(), CurrencyType::Gold);
    EXPECT_LT((stored[0]->transform().position() - Vector3(-0.5f, 0.17f, 0.2f)).magnitude(), 1e-4f);
    EXPECT_EQ(stored[1]->CurrencyType(), CurrencyType::Coin);
    // Each skipped entry leaves one warning: the first two name the index in the save, the third
    // the currency, where 3 is Diamond. None of them counts as an error or stops the loop before
    // the last entry.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "saved piece 1"), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "saved piece 2"), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "currency 3"), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);

    // The pile is saved again after the restore with its gaps closed: the entries once at 0 and 4
    // now stand at 0 and 1.
    EXPECT_TRUE(FramesUntil([] { return SavedCount() == 2; }, 120));
    EXPECT_THAT(SavedTypes(), ElementsAre(static_cast<int>(CurrencyType::Gold), static_cast<int>(CurrencyType::Coin)));
}

TEST_F(DepositTest, APieceSettlingInTheFirstSecondIsSavedWithTheRestoredPileNotOverIt) {
    engine::PlayerPrefs::SetInt(CurrencyObjectSaveCollection::CountKey(kDepositId), 2);
    WriteEntry(0, static_cast<int>(CurrencyType::Gold), Vector3(-0.5f, 0.17f, 0.0f));
    WriteEntry(1, static_cast<int>(CurrencyType::Gold), Vector3(0.5f, 0.17f, 0.0f));

    deposit->Setup(CurrencyType::Gold, 10, kDepositId);
    CurrencyObject* early = Piece(CurrencyType::Coin, 1, Vector3(0.0f, 0.17f, 0.7f));
    deposit->DepositCurrency(*early);
    EXPECT_EQ(CountText(), "1/10");
    Frames(30); // the early piece has settled
    // Saving now would replace the two old entries, which have not been read yet, with the single
    // early piece.
    EXPECT_EQ(SavedCount(), 2);
    EXPECT_THAT(SavedTypes(), ElementsAre(static_cast<int>(CurrencyType::Gold), static_cast<int>(CurrencyType::Gold)));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);

    ASSERT_TRUE(FramesUntil([this] { return deposit->restored(); }, 90));
    // The held-back save is made in the restore's own frame, with the restored pieces in it.
    EXPECT_EQ(CountText(), "3/10");
    // Coin comes first because it was stored before the restore appended the old pieces behind it.
    EXPECT_THAT(SavedTypes(), ElementsAre(static_cast<int>(CurrencyType::Coin), static_cast<int>(CurrencyType::Gold),
                                          static_cast<int>(CurrencyType::Gold)));
}

TEST_F(DepositTest, ACollectionBeforeTheRestoreKeepsTheOldPileAndEarnsOnce) {
    engine::PlayerPrefs::SetInt(CurrencyObjectSaveCollection::CountKey(kDepositId), 1);
    WriteEntry(0, static_cast<int>(CurrencyType::Gold), Vector3(-0.5f, 0.17f, 0.0f));
    deposit->Setup(CurrencyType::Gold, 10, kDepositId);
    deposit->DepositCurrency(*Piece(CurrencyType::Coin, 5, Vector3(0.5f, 0.17f, 0.0f)));
    Frames(5);
    // The collection runs while the old pile is still unread, so it covers just the coin piece
    // worth 5.
    deposit->CollectCurrencies();
    Frames(10);
    EXPECT_EQ(SavedCount(), 1) << "the old pile is not read yet, so it is not deleted";
    ASSERT_TRUE(FramesUntil([this] { return deposit->restored(); }, 120));
    EXPECT_EQ(CountText(), "1/10");
    EXPECT_EQ(SavedCount(), 1);
    Frames(250);
    EXPECT_FLOAT_EQ(Balance(CurrencyType::Coin), 5.0f);
    EXPECT_EQ(PendingOf(CurrencyType::Coin), 0);
    // The gold piece was restored after the collection and belongs to the pile again. It is
    // neither earned nor dropped from the save.
    EXPECT_THAT(SavedTypes(), ElementsAre(static_cast<int>(CurrencyType::Gold)));
}

TEST_F(DepositTest, ACollectionDeletesEveryIndexAndALaterSaveStartsAtZero) {
    Ready(CurrencyType::Gold, 10);
    Pile({{CurrencyType::Gold, 1}, {CurrencyType::Gold, 1}, {CurrencyType::Gold, 1}});
    deposit->CollectCurrencies();
    ASSERT_TRUE(FramesUntil([this] { return !deposit->isBussy(); }, 200));
    // Leftover keys at an index would be read as pieces again once the count grew back over it.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE((CurrencyTypePositionPairSaveData{kDepositId, i}.HasKeys())) << i;
    // The count key stays, with the value 0, unlike a pending key, which is removed.
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(CurrencyObjectSaveCollection::CountKey(kDepositId)));
    EXPECT_EQ(SavedCount(), 0);
    Pile({{CurrencyType::Coin, 1}});
    EXPECT_THAT(SavedTypes(), ElementsAre(static_cast<int>(CurrencyType::Coin)));
}

} // namespace
} // namespace deposit_test
