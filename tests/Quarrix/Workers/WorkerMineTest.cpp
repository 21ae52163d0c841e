/*
 * Drives copies of the authored worker mine through hiring, levelling up, refusal, interruption
 * and failure, and checks what the player and the save would see. A test puts a level in
 * PlayerPrefs under "T__" plus the id before it makes the mine, because the mine takes its level
 * up as it wakes. Control then enters by Interact, which passes the zone's checks and the stick
 * wait, or by Upgrade, which goes to the payment directly. Coins leave the balance in steps and
 * gather under a second key per id until the price is met. The results are read back from the
 * balance, the keys, the texts, the meshes, the pop-ups and the log.
 */
#include "WorkerFixture.h"

#include "Project/Quarrix/Tutorial/TutorialSignals.h"
#include "Project/Quarrix/Upgrades/PlayerSettings.h"
#include "Project/Quarrix/Zones/ZoneColors.h"

#include "engine/mesh/MeshFilter.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace workers_test {
namespace {

using ::testing::ElementsAreArray;

class WorkerMineTest : public WorkerFixture {
protected:
    void SetUp() override {
        WorkerFixture::SetUp();
        // Records each change of the coin balance as before minus after, so a coin spent is a
        // positive step and a refund would be a negative one. Other currencies are left out.
        currency->OnCurrencyChanged.Add(engine::Delegate<void(float, float, CurrencyType)>::Keyed(
            this,
            [this](float before, float after, CurrencyType type) {
                if (type == CurrencyType::Coin)
                    steps.push_back(before - after);
            },
            2));
    }

    static engine::TextMesh& Text(WorkerMine& mine, const char* name) {
        return *mine.transform().Find(name)->gameObject().GetComponent<engine::TextMesh>();
    }
    static engine::Transform& Barrier(WorkerMine& mine, const char* name) {
        return *mine.transform().Find(std::string("Barriers/") + name);
    }
    // Returns the shared mesh, so that it can be compared by pointer with the asset LevelMesh
    // returns.
    static engine::Mesh* ModelMesh(WorkerMine& mine) { return mine.m_MineMeshFilter->sharedMesh(); }
    engine::Mesh* LevelMesh(int level) const {
        return settings->WorkerMineSettings.UpgradeData[static_cast<std::size_t>(level)].MineMesh.get();
    }
    bool Said(const std::string& text) const {
        const std::vector<std::string> texts = PopupTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    // Coin steps in the order they were paid. A test that checks the whole sequence clears it
    // after setting its balance.
    std::vector<float> steps;
};

// The price belongs to the next level while the deposit and the model belong to the current one:
// at level 0 the cost is 50 * 1 = 50 and the limit is 3 + 0 = 3.
TEST_F(WorkerMineTest, AnUnhiredMineShowsTheHirePriceAndSetsItsDepositUpFromLevelZero) {
    WorkerMine* mine = MakeMine(4);
    Frames(2);
    EXPECT_TRUE(mine->Valid());
    EXPECT_EQ(mine->Level(), 0);
    EXPECT_EQ(Text(*mine, "Name").text(), "Hire Worker");
    EXPECT_EQ(Text(*mine, "Cost").text(), "0/50");
    EXPECT_FALSE(Text(*mine, "Level").enabled());
    EXPECT_TRUE(mine->m_CurrencyIcon->enabled());
    EXPECT_EQ(DepositOf(*mine).limit(), 3);
    EXPECT_EQ(DepositOf(*mine).saveID(), 4);
    EXPECT_EQ(ModelMesh(*mine), LevelMesh(0));
    EXPECT_EQ(mine->worker(), nullptr);
    EXPECT_EQ(Barrier(*mine, "BarTop").localScale(), Vector3(0.15f, 0.2f, 2.8f));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(WorkerMineTest, AnAmpleBalanceHiresInGrowingStepsWithTheFlightFirstInEachOfTheFirstSteps) {
    SetBalance(CurrencyType::Coin, 1000.0f);
    WorkerMine* mine = MakeMine(0);
    Frames(2);
    // Clears both records right before the payment. The flight record is static, so it is not tied
    // to this fixture object, and older entries would spoil the count of 24.
    steps.clear();
    zones_test::FlightCounter::flights.clear();
    const float start = engine::Time::time();
    mine->Interact().Forget();
    ASSERT_TRUE(FramesUntil([&] { return mine->worker() != nullptr; }, 400));
    const float hired = engine::Time::time();

    // 25 steps of 1, then 2, 3, 4, 5, 6 and the 5 left: 50 in 31 steps.
    std::vector<float> expected(25, 1.0f);
    for (float s : {2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 5.0f})
        expected.push_back(s);
    // The sum is 25 + 20 + 5 = 50: the last step is cut from the growing size to what is still
    // owed, so the price is met exactly and nothing has to be refunded.
    EXPECT_THAT(steps, ElementsAreArray(expected));
    // The first 24 steps each fly a coin before their 0.05 s wait: the first flight leaves with the first step.
    const std::vector<float>& flights = zones_test::FlightCounter::flights[CurrencyType::Coin];
    ASSERT_EQ(flights.size(), 24u);
    EXPECT_LT(flights.front() - start, 2.0f / 90.0f);
    for (std::size_t i = 1; i < flights.size(); ++i)
        EXPECT_NEAR(flights[i] - flights[i - 1], 0.05f, 1.5f / 90.0f) << i;
    // 24 waits of 0.05 s (5 frames each at 90 fps), 7 one-frame steps, then 0.25 s (23 frames).
    EXPECT_NEAR(hired - start, (24 * 5 + 7 + 23) / 90.0f, 2.0f / 90.0f);
    EXPECT_TRUE(Said("Hired a Worker!"));
    EXPECT_FALSE(Said("Level Up!"));
    EXPECT_EQ(currency->GetCurrency(CurrencyType::Coin), 950.0f);
    // The default of -1 tells a key that was not written from a saved level; 1 is the level just
    // gained.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("T__0", -1), 1);
    EXPECT_EQ(mine->CollectedAmount(), 0.0f);

    // The worker starts at the spawn point; the barriers shrink to nothing over 0.75 s and stay active.
    EXPECT_LT(Ground(mine->worker()->transform().position(), Point(*mine, "Spawn").position()), 0.1f);
    // 70 frames are about 0.78 s, just past the 0.75 s shrink.
    Frames(70);
    EXPECT_EQ(Barrier(*mine, "BarTop").localScale(), Vector3::zero());
    EXPECT_TRUE(Barrier(*mine, "BarTop").gameObject().activeSelf());
    EXPECT_EQ(Text(*mine, "Name").text(), "Upgrade");
    EXPECT_EQ(Text(*mine, "Level").text(), "Level 1");
    EXPECT_TRUE(Text(*mine, "Level").enabled());
    EXPECT_EQ(Text(*mine, "Cost").text(), "0/100");
    EXPECT_EQ(DepositOf(*mine).limit(), 4);
    // The model hops into the level-1 look.
    EXPECT_EQ(ModelMesh(*mine), LevelMesh(1));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(WorkerMineTest, ARunningOutBalanceKeepsWhatWasPaidAndAnOverpaymentIsRefundedAtThePrice) {
    SetBalance(CurrencyType::Coin, 30.0f);
    WorkerMine* mine = MakeMine(1);
    Frames(2);
    // 30 coins do not reach the price of 50, so the payment ends without a level. The amount stays
    // under the mine's own key and counts towards the next attempt.
    Pay(*mine);
    EXPECT_EQ(mine->Level(), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("WorkerMineCollected_1"), 30.0f);
    EXPECT_EQ(Text(*mine, "Cost").text(), "30/50");
    EXPECT_EQ(currency->GetCurrency(CurrencyType::Coin), 0.0f);

    // 54.5 paid towards 50 (the amount a fractional balance and a new run's unit steps can leave): the level is
    // gained and the 4.5 over the price goes back.
    engine::PlayerPrefs::SetFloat("WorkerMineCollected_1", 54.5f);
    SetBalance(CurrencyType::Coin, 10.0f);
    Pay(*mine);
    EXPECT_EQ(mine->Level(), 1);
    // 10 + (54.5 - 50) = 14.5: the price was already covered, so none of the 10 coins is used up.
    EXPECT_EQ(currency->GetCurrency(CurrencyType::Coin), 14.5f);
    EXPECT_EQ(mine->CollectedAmount(), 0.0f);
}

TEST_F(WorkerMineTest, WithoutACoinThePaymentIsRefusedWithTheWarningAndARedFlash) {
    WorkerMine* mine = MakeMine(2);
    Frames(2);
    mine->Interact().Forget();
    Frames(3);
    EXPECT_TRUE(Said("is not enough!"));
    EXPECT_EQ(HapticCount(engine::HapticPreset::Warning), 1);
    // The order matters: the flash has to reach red first and then return to white.
    EXPECT_TRUE(Reaches(*mine->m_SpriteRenderer, ZoneColors::kRed));
    EXPECT_TRUE(Reaches(*mine->m_SpriteRenderer, ZoneColors::kWhite));
    EXPECT_EQ(mine->Level(), 0);
    EXPECT_FALSE(mine->isBussy());
    EXPECT_EQ(mine->CollectedAmount(), 0.0f);
}

TEST_F(WorkerMineTest, ALevelUpSaysSoChangesTheDepositAndHopsIntoTheNewModel) {
    SetBalance(CurrencyType::Coin, 1000.0f);
    // Starting from a saved level 1 makes this an upgrade and not a hire, which is why the other
    // pop-up is expected. The next level costs 100, allows 3 + 2 = 5 pieces and yields gold.
    engine::PlayerPrefs::SetInt("T__3", 1);
    WorkerMine* mine = MakeMine(3);
    Frames(2);
    const float height = mine->m_MineMeshFilter->transform().localScale().y;
    mine->Upgrade().Forget();
    // The level, the deposit and the currency change at once, while the model follows later. The
    // frames below count from here: the old mesh at 20, the new one at 55 and the full height
    // again at 75.
    ASSERT_TRUE(FramesUntil([&] { return mine->Level() == 2; }, 400));
    EXPECT_TRUE(Said("Level Up!"));
    EXPECT_FALSE(Said("Hired a Worker!"));
    EXPECT_EQ(DepositOf(*mine).limit(), 5);
    EXPECT_EQ(mine->MiningCurrencyType(), CurrencyType::Gold);
    // The old model squashes while it hops; the new one shows when the hop lands.
    Frames(20);
    EXPECT_LT(mine->m_MineMeshFilter->transform().localScale().y, height);
    EXPECT_EQ(ModelMesh(*mine), LevelMesh(1));
    Frames(35);
    EXPECT_EQ(ModelMesh(*mine), LevelMesh(2));
    Frames(20);
    EXPECT_FLOAT_EQ(mine->m_MineMeshFilter->transform().localScale().y, height);
    EXPECT_EQ(Text(*mine, "Level").text(), "Level 2");
}

TEST_F(WorkerMineTest, AtTheTopLevelTheMineShowsMaxAndIgnoresThePlayer) {
    SetBalance(CurrencyType::Coin, 1000.0f);
    // The fixture's list has entries 0 to 3, so level 3 has no next entry and there is no price to
    // show or pay.
    engine::PlayerPrefs::SetInt("T__5", 3);
    WorkerMine* mine = MakeMine(5);
    Frames(2);
    EXPECT_EQ(Text(*mine, "Name").text(), "MAX");
    EXPECT_EQ(Text(*mine, "Level").text(), "Level 3");
    EXPECT_FALSE(Text(*mine, "Cost").enabled());
    EXPECT_FALSE(mine->m_CurrencyIcon->enabled());
    // Drops earlier haptics so that the empty record below speaks for this Interact alone.
    engine::Haptics::ClearRecorded();
    mine->Interact().Forget();
    Frames(5);
    EXPECT_TRUE(engine::Haptics::Recorded().empty());
    EXPECT_FALSE(mine->isBussy());
    EXPECT_EQ(currency->GetCurrency(CurrencyType::Coin), 1000.0f);
}

TEST_F(WorkerMineTest, AnotherGuidingStepBlocksTheZoneAndItsOwnStepDoesNot) {
    SetBalance(CurrencyType::Coin, 1000.0f);
    // The tutorial step is set before the mine wakes, through the hook MakeMine runs on the copy.
    WorkerMine* mine = MakeMine(0, Vector3(0, 0, 0), [](WorkerMine& m) { m.m_TutorialID = TutorialID::WorkerHire; });
    Frames(2);
    TutorialSignals::OnTutorialStarted.Invoke(TutorialID::SellMine);
    mine->Interact().Forget();
    Frames(3);
    EXPECT_TRUE(Said("First, follow the directional arrow!"));
    EXPECT_TRUE(Reaches(*mine->m_SpriteRenderer, ZoneColors::kRed));
    EXPECT_FALSE(mine->isBussy());
    EXPECT_EQ(currency->GetCurrency(CurrencyType::Coin), 1000.0f);

    // The step changes while the mine is awake, and the same mine that refused a moment ago now
    // accepts the payment.
    TutorialSignals::OnTutorialStarted.Invoke(TutorialID::WorkerHire);
    mine->Interact().Forget();
    ASSERT_TRUE(FramesUntil([&] { return mine->Level() == 1; }, 400));
}

TEST_F(WorkerMineTest, LeavingDuringThePaymentTurnsTheZoneWhiteAndThePaymentGoesOn) {
    SetBalance(CurrencyType::Coin, 1000.0f);
    WorkerMine* mine = MakeMine(0);
    Frames(2);
    // With the stick held, Interact only waits: the zone turns yellow, but the mine does not count
    // as busy until the release starts the payment.
    HoldStick();
    mine->Interact().Forget();
    Frames(5);
    EXPECT_TRUE(Reaches(*mine->m_SpriteRenderer, ZoneColors::kYellow));
    EXPECT_FALSE(mine->isBussy());
    // Released: the payment starts; leaving afterwards does not stop it.
    ReleaseStick();
    Frames(3);
    EXPECT_TRUE(mine->isBussy());
    mine->Disconnect();
    EXPECT_TRUE(Reaches(*mine->m_SpriteRenderer, ZoneColors::kWhite));
    ASSERT_TRUE(FramesUntil([&] { return mine->Level() == 1; }, 400));

    // Leaving before the release cancels the wait: nothing is paid.
    HoldStick();
    mine->Interact().Forget();
    Frames(3);
    mine->Disconnect();
    ReleaseStick();
    Frames(10);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "WorkerMine: Interact canceled"));
    EXPECT_EQ(mine->CollectedAmount(), 0.0f);
}

TEST_F(WorkerMineTest, ARestartedHiredMineRestoresItsWorkerAtTheIdlePointAndShrinksItsBarriers) {
    engine::PlayerPrefs::SetInt("T__0", 2);
    WorkerMine* mine = MakeMine(0);
    // Checked before a frame has run: the worker is restored while the mine wakes, with no
    // payment. It starts at the idle point, whereas a paid hire starts at the spawn point.
    ASSERT_NE(mine->worker(), nullptr);
    Frames(1);
    EXPECT_LT(Ground(mine->worker()->transform().position(), Point(*mine, "Idle").position()), 0.1f);
    EXPECT_EQ(DepositOf(*mine).limit(), 5);
    EXPECT_EQ(ModelMesh(*mine), LevelMesh(2));
    Frames(70);
    EXPECT_EQ(Barrier(*mine, "PostLeft").localScale(), Vector3::zero());
    EXPECT_EQ(Text(*mine, "Name").text(), "Upgrade");
    EXPECT_EQ(Text(*mine, "Cost").text(), "0/150");
}

TEST_F(WorkerMineTest, APaymentThatFailsHalfwayDoesNotLeaveTheMineBusy) {
    SetBalance(CurrencyType::Coin, 1000.0f);
    WorkerMine* mine = MakeMine(0);
    Frames(2);
    mine->Upgrade().Forget();
    // Three frames are enough for the first step and fall inside its 5-frame wait, so the player
    // disappears between two steps of a running payment.
    Frames(3);
    ASSERT_TRUE(mine->isBussy());
    // The coins fly from the player: with the player gone the next step fails.
    engine::Object::DestroyImmediate(&player->gameObject());
    // The busy state has to end on failure too, or the mine would take no further payment. What
    // was paid before the failure stays credited, and no level is given.
    ASSERT_TRUE(FramesUntil([&] { return !mine->isBussy(); }, 60));
    EXPECT_TRUE(log.Contains("Project.Quarrix.Player' has been destroyed"));
    EXPECT_GT(mine->CollectedAmount(), 0.0f);
    EXPECT_EQ(mine->Level(), 0);
}

// A mine that cannot work says why and stays inert: no deposit set-up, no payment, no key written.
struct InertCase {
    const char* name;
    int id;
    // Edits the copy before it wakes. It may be empty, and MakeMine then skips it.
    std::function<void(WorkerMine&)> author;
    const char* error;
};

// Reuses the mine fixture and adds the case as a parameter. The tests of the base fixture are not
// run again for each case.
class WorkerMineInertTest : public WorkerMineTest, public ::testing::WithParamInterface<InertCase> {};

TEST_P(WorkerMineInertTest, TheFaultIsAnErrorAndTheMineStaysInert) {
    const InertCase& c = GetParam();
    SetBalance(CurrencyType::Coin, 1000.0f);
    // This fault lies in the shared prefab container and not in the mine, so author cannot cause
    // it. The case is picked by its name, so renaming it in the list means changing this string
    // too.
    if (std::string(c.name) == "no worker template")
        prefabs->Worker = nullptr;
    WorkerMine* mine = MakeMine(c.id, Vector3(0, 0, 0), c.author);
    Frames(2);
    EXPECT_FALSE(mine->Valid());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error)) << c.name;
    // The deposit is null in the "no deposit" case. Elsewhere a limit of 0 shows that set-up did
    // not run, since level 0 would have given 3.
    if (Deposit* deposit = mine->WorkerAgentSettings.Deposit.get()) {
        EXPECT_EQ(deposit->limit(), 0) << c.name;
    }
    mine->Interact().Forget();
    mine->Upgrade().Forget();
    // A complete hire takes about 150 frames, so 200 would reveal a payment that started in spite
    // of the fault.
    Frames(200);
    EXPECT_EQ(currency->GetCurrency(CurrencyType::Coin), 1000.0f);
    EXPECT_EQ(mine->worker(), nullptr);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("T__" + std::to_string(c.id)));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(WorkerMine::PaymentKey(c.id)));
}

// Id 10 is the lower edge of the ids taken by upgrades, and 13 lies inside them.
INSTANTIATE_TEST_SUITE_P(
    Faults, WorkerMineInertTest,
    ::testing::Values(InertCase{"id of an upgrade", 13, {}, "Worker mine id 13 is taken by an upgrade"},
                      InertCase{"first upgrade id", 10, {}, "Worker mine id 10 is taken by an upgrade"},
                      InertCase{"no deposit", 6, [](WorkerMine& m) { m.WorkerAgentSettings.Deposit = nullptr; },
                                "WorkerAgentSettings.Deposit is not set"},
                      InertCase{"no exit point", 6, [](WorkerMine& m) { m.WorkerAgentSettings.ExitPoint = nullptr; },
                                "WorkerAgentSettings.ExitPoint is not set"},
                      InertCase{
                          "no worker template", 6, {}, "PrefabContainer.Worker (the worker template) is not set"}),
    [](const ::testing::TestParamInfo<InertCase>& param) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, and only
        // spaces are replaced here. Case names must therefore hold nothing else and stay unique.
        std::string name = param.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// The mine that wakes first holds the id. The second one must not touch the deposit or the
// payment, because both would save under the same keys.
TEST_F(WorkerMineTest, ASecondMineWithTheSameIdIsInertAndTheFirstKeepsWorking) {
    SetBalance(CurrencyType::Coin, 1000.0f);
    WorkerMine* first = MakeMine(7);
    WorkerMine* second = MakeMine(7, Vector3(20, 0, 0));
    Frames(2);
    EXPECT_TRUE(first->Valid());
    EXPECT_FALSE(second->Valid());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the ID is already used by"));
    EXPECT_EQ(DepositOf(*second).limit(), 0);
    second->Upgrade().Forget();
    Frames(5);
    EXPECT_FALSE(second->isBussy());
    first->Upgrade().Forget();
    ASSERT_TRUE(FramesUntil([&] { return first->Level() == 1; }, 400));

    // Once the first is gone, a new mine may take its id.
    engine::GameObject::Destroy(&first->gameObject());
    // Destroy takes effect at the end of the frame, so one frame has to pass before the id is
    // free.
    Frames(1);
    WorkerMine* third = MakeMine(7, Vector3(40, 0, 0));
    Frames(2);
    EXPECT_TRUE(third->Valid());
    // The third mine was never paid for: it finds the level 1 that the first one saved under id 7
    // and restores a worker from it.
    EXPECT_NE(third->worker(), nullptr);
}

} // namespace
} // namespace workers_test
