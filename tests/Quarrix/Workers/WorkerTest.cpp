#include "WorkerFixture.h"

#include "Project/Quarrix/Deposits/CurrencyObject.h"
#include "Project/Quarrix/Workers/CooldownBar.h"
#include "Project/Quarrix/Workers/TransformSynchronizer.h"
#include "Project/Quarrix/Workers/WorkerIndicator.h"

#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Slider.h"

#include <cmath>

namespace workers_test {
namespace {

class WorkerTest : public WorkerFixture {
protected:
    // A mine hired by a payment (the worker starts at the spawn point).
    WorkerMine* Hired(int id = 0) {
        SetBalance(CurrencyType::Coin, 1000.0f);
        WorkerMine* mine = MakeMine(id);
        Frames(2);
        mine->Upgrade().Forget();
        EXPECT_TRUE(FramesUntil([&] { return mine->worker() != nullptr; }, 400));
        return mine;
    }
    static Vagon& WagonOf(Worker& worker) { return *worker.m_Vagon; }
    static bool Sleeping(Worker& worker) { return worker.m_Animator->GetBool("sleep"); }
    static CooldownBar& Bar(Worker& worker) { return *worker.workerIndicator()->Cooldown(); }
    static float BarAlpha(Worker& worker) { return Bar(worker).m_CanvasGroup->alpha(); }
    bool LoadedAtEnter(WorkerMine& mine, int maxFrames = 2000) {
        Worker& worker = *mine.worker();
        return FramesUntil(
            [&] {
                const CurrencyObject* piece = WagonOf(worker).currencyObject();
                return piece && piece->gameObject().activeSelf() && !piece->Stored() &&
                       Ground(worker.transform().position(), Point(mine, "Enter").position()) < 0.5f;
            },
            maxFrames);
    }
};

TEST_F(WorkerTest, ANewHireWalksFromTheSpawnPointToTheExitThenBringsAPieceOutOfTheMine) {
    WorkerMine* mine = Hired();
    Worker& worker = *mine->worker();
    EXPECT_LT(Ground(worker.transform().position(), Point(*mine, "Spawn").position()), 0.1f);
    EXPECT_TRUE(worker.workerIndicator()->Cooldown() != nullptr);
    EXPECT_EQ(BarAlpha(worker), 0.0f);
    EXPECT_EQ(worker.agent()->speed(), mine->WorkerAgentSettings.Speed);

    // First to the exit point, walking (the animator's speed rises)...
    Frames(30);
    EXPECT_GT(worker.m_Animator->GetFloat("speed"), 0.5f);
    ASSERT_TRUE(Arrives(worker, Point(*mine, "Exit")));
    // ...then in with the wagon shown, where a piece of the mine's currency is loaded at the load point.
    ASSERT_TRUE(LoadedAtEnter(*mine));
    const float loaded = engine::Time::time();
    CurrencyObject* piece = WagonOf(worker).currencyObject();
    EXPECT_EQ(piece->CurrencyType(), CurrencyType::Silver);
    EXPECT_FALSE(piece->Interactable());
    EXPECT_EQ(piece->transform().parent(), WagonOf(worker).m_LoadPoint.get());
    EXPECT_EQ(piece->transform().localPosition(), Vector3::zero());
    EXPECT_EQ(WagonOf(worker).transform().localScale(), Vector3::one());

    // It mines for the level's frequency (0.5 s) plus -0.2 to 2 s, then leaves.
    ASSERT_TRUE(FramesUntil(
        [&] { return Ground(worker.transform().position(), Point(*mine, "Enter").position()) > 0.05f; }, 400));
    const float mined = engine::Time::time() - loaded;
    EXPECT_GE(mined, 0.5f - 0.2f);
    EXPECT_LE(mined, 0.5f + 2.0f + 3.0f / 90.0f);

    // Out at the exit it tips the wagon (the synchronizer on only then) and the piece lands on the deposit.
    ASSERT_TRUE(FramesUntil([&] { return worker.transformSynchronizer()->Enabled(); }, 1000));
    ASSERT_TRUE(FramesUntil([&] { return Stored(*mine) == 1; }, 400));
    EXPECT_TRUE(FramesUntil([&] { return !worker.transformSynchronizer()->Enabled(); }, 10));
    EXPECT_EQ(DepositOf(*mine).storedCurrencyObjects().front().get(), piece);
    // And it goes on working.
    ASSERT_TRUE(LoadedAtEnter(*mine));
    EXPECT_FALSE(Sleeping(worker));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(WorkerTest, ARestoredHireStartsAtTheIdlePointAndAlsoWalksToTheExitFirst) {
    engine::PlayerPrefs::SetInt("T__0", 1);
    WorkerMine* mine = MakeMine(0);
    Worker& worker = *mine->worker();
    Frames(1);
    EXPECT_LT(Ground(worker.transform().position(), Point(*mine, "Idle").position()), 0.1f);
    ASSERT_TRUE(Arrives(worker, Point(*mine, "Exit")));
    ASSERT_TRUE(LoadedAtEnter(*mine));
    EXPECT_EQ(WagonOf(worker).transform().localScale(), Vector3::one());
}

TEST_F(WorkerTest, AfterItsWorkingTimeTheWorkerSleepsUnderItsCooldownBarThenWalksInWithTheWagonHidden) {
    settings->WorkerSettings.UpgradeData[0] = WorkerLevel(3.0f, 0.1f, 0.5f);
    WorkerMine* mine = Hired();
    Worker& worker = *mine->worker();
    // The first drop-off ends past the 0.1 s of work: the worker hides its wagon and goes to sleep.
    ASSERT_TRUE(FramesUntil([&] { return Stored(*mine) == 1; }, 3000));
    ASSERT_TRUE(Arrives(worker, Point(*mine, "Idle")));
    ASSERT_TRUE(FramesUntil([&] { return Sleeping(worker); }, 200));
    const float asleep = engine::Time::time();
    EXPECT_EQ(WagonOf(worker).transform().localScale(), Vector3::zero());
    EXPECT_TRUE(worker.m_SleepingParticle->isPlaying());
    EXPECT_TRUE(worker.m_HeadPosSynchronizer->Enabled());
    // The bar fades in within 0.25 s and runs down over the sleep.
    Frames(30);
    EXPECT_EQ(BarAlpha(worker), 1.0f);
    const float value = Bar(worker).m_Slider->value();
    EXPECT_LT(value, 1.0f);
    EXPECT_GT(value, 0.8f);

    // After the 3 s it wakes, walks in with the wagon hidden and shows it once loaded.
    ASSERT_TRUE(FramesUntil([&] { return !Sleeping(worker); }, 400));
    EXPECT_NEAR(engine::Time::time() - asleep, 3.0f, 2.0f / 90.0f);
    EXPECT_FALSE(worker.m_SleepingParticle->isPlaying());
    EXPECT_FALSE(worker.m_HeadPosSynchronizer->Enabled());
    ASSERT_TRUE(FramesUntil(
        [&] {
            return WagonOf(worker).currencyObject() && Stored(*mine) == 1 &&
                   !WagonOf(worker).currencyObject()->Stored();
        },
        1000));
    EXPECT_EQ(WagonOf(worker).transform().localScale(), Vector3::zero());
    Frames(20);
    EXPECT_EQ(WagonOf(worker).transform().localScale(), Vector3::one());
    // The bar fades out when it has run down.
    ASSERT_TRUE(FramesUntil([&] { return BarAlpha(worker) == 0.0f; }, 100));
}

TEST_F(WorkerTest, AFullDepositPutsTheWorkerToSleepWithoutABarUntilThePlayerCollectsIt) {
    settings->WorkerMineSettings.UpgradeData[1].DepositLimit = 1;
    WorkerMine* mine = Hired();
    Worker& worker = *mine->worker();
    ASSERT_TRUE(FramesUntil([&] { return Stored(*mine) == 1; }, 3000));
    ASSERT_TRUE(FramesUntil([&] { return Sleeping(worker); }, 600));
    // Far past the sleep time it still sleeps, and no bar was shown.
    Frames(90 * 4);
    EXPECT_TRUE(Sleeping(worker));
    EXPECT_EQ(BarAlpha(worker), 0.0f);
    EXPECT_FALSE(Bar(worker).cooldownTween().IsActive());

    DepositOf(*mine).CollectCurrencies();
    ASSERT_TRUE(FramesUntil([&] { return DepositOf(*mine).Available(); }, 200));
    Frames(1);
    EXPECT_FALSE(Sleeping(worker));
    ASSERT_TRUE(FramesUntil([&] { return Stored(*mine) == 1; }, 3000));
    EXPECT_EQ(currency->GetCurrency(CurrencyType::Silver), 1.0f);
}

TEST_F(WorkerTest, ALevelUpChangesTheCurrencyOfTheNextPiece) {
    WorkerMine* mine = Hired();
    Worker& worker = *mine->worker();
    ASSERT_TRUE(LoadedAtEnter(*mine));
    EXPECT_EQ(WagonOf(worker).currencyObject()->CurrencyType(), CurrencyType::Silver);
    Pay(*mine);
    ASSERT_EQ(mine->Level(), 2);
    ASSERT_TRUE(FramesUntil([&] { return Stored(*mine) == 1; }, 3000));
    ASSERT_TRUE(LoadedAtEnter(*mine));
    EXPECT_EQ(WagonOf(worker).currencyObject()->CurrencyType(), CurrencyType::Gold);
}

TEST_F(WorkerTest, AMissingWorkerEntryTakesTheLastOneWithAnErrorAndAnEmptyListLeavesTheWorkerIdle) {
    settings->WorkerSettings.UpgradeData = {WorkerLevel(2.0f, 20.0f, 0.5f)};
    engine::PlayerPrefs::SetInt("T__0", 3);
    WorkerMine* mine = MakeMine(0);
    ASSERT_TRUE(LoadedAtEnter(*mine));
    ASSERT_TRUE(FramesUntil([&] { return Stored(*mine) == 1; }, 3000));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "has no entry 2 for worker mine 0 at level 3"), 1u);

    settings->WorkerSettings.UpgradeData.clear();
    engine::PlayerPrefs::SetInt("T__9", 1);
    WorkerMine* idle = MakeMine(9, Vector3(30, 0, 0));
    Worker& worker = *idle->worker();
    Frames(200);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "WorkerSettings/UpgradeData is empty"));
    EXPECT_LT(Ground(worker.transform().position(), Point(*idle, "Idle").position()), 0.1f);
    EXPECT_EQ(WagonOf(worker).currencyObject(), nullptr);
}

TEST_F(WorkerTest, APointAtAnotherHeightIsReachedOnTheGround) {
    engine::PlayerPrefs::SetInt("T__0", 1);
    WorkerMine* mine = MakeMine(0, Vector3(0, 0, 0), [](WorkerMine& m) {
        Vector3 exit = m.WorkerAgentSettings.ExitPoint->localPosition();
        exit.y = 2.0f;
        m.WorkerAgentSettings.ExitPoint->SetLocalPosition(exit);
    });
    Worker& worker = *mine->worker();
    ASSERT_TRUE(LoadedAtEnter(*mine));
    ASSERT_TRUE(FramesUntil([&] { return Stored(*mine) == 1; }, 3000));
    EXPECT_EQ(worker.transform().position().y, 0.0f);
}

// The wagon turns its wheels by the distance it moved over the frame time, and not at all in a paused frame.
TEST_F(WorkerTest, TheWheelsTurnByTheWagonsSpeedAndStayStillWhenTimeStands) {
    engine::GameObject* parent = engine::GameObject::Create("Cart");
    parent->transform().SetPosition(Vector3(0, 1.5f, 0));
    engine::WakeBatch batch;
    engine::GameObject* object = engine::GameObject::Create("Wagon");
    object->transform().SetParent(&parent->transform(), false);
    object->transform().SetLocalPosition(Vector3(0, 0.25f, 0));
    Vagon* wagon = object->AddComponent<Vagon>();
    engine::GameObject* wheel = engine::GameObject::Create("Wheel");
    wheel->transform().SetParent(&object->transform(), false);
    wagon->m_Wheels.emplace_back(&wheel->transform());
    batch.Release();
    // The resting height is the local one.
    EXPECT_FLOAT_EQ(wagon->defaultY(), 0.25f);

    // The first frame measures from the world origin: 1.75 units in 1/90 s.
    Frames(1);
    EXPECT_NEAR(engine::Quaternion::Angle(engine::Quaternion::identity(), wheel->transform().localRotation()), 157.5f,
                0.05f);
    const engine::Quaternion rest = wheel->transform().localRotation();
    Frames(1);
    EXPECT_EQ(wheel->transform().localRotation(), rest); // it did not move

    parent->transform().SetPosition(Vector3(0.1f, 1.5f, 0));
    Frames(1);
    // 0.1 units in 1/90 s: 9 degrees more about its own x axis.
    const engine::Quaternion turned = wheel->transform().localRotation();
    EXPECT_NEAR(engine::Quaternion::Angle(rest, turned), 9.0f, 0.01f);
    const Vector3 axis = (engine::Quaternion::Inverse(rest) * turned) * Vector3(0, 1, 0);
    EXPECT_NEAR(axis.x, 0.0f, 1e-4f); // a turn about x leaves the x component of a y vector at 0

    engine::Time::SetTimeScale(0.0f);
    parent->transform().SetPosition(Vector3(0.3f, 1.5f, 0));
    Frames(2);
    engine::Time::SetTimeScale(1.0f);
    const engine::Quaternion still = wheel->transform().localRotation();
    EXPECT_TRUE(std::isfinite(still.x) && std::isfinite(still.w));
    EXPECT_EQ(still, turned);
}

TEST_F(WorkerTest, TheWagonTipsUpAndBackToItsLocalRestingPose) {
    WorkerMine* mine = Hired();
    Worker& worker = *mine->worker();
    Vagon& wagon = WagonOf(worker);
    const float restY = wagon.transform().localPosition().y;
    EXPECT_FLOAT_EQ(wagon.defaultY(), restY);
    ASSERT_TRUE(FramesUntil([&] { return worker.transformSynchronizer()->Enabled(); }, 3000));
    float highest = restY;
    float tilt = 0.0f;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        highest = std::max(highest, wagon.transform().localPosition().y);
        tilt = std::max(tilt, wagon.transform().localEulerAngles().z);
    }
    EXPECT_GT(highest, restY + 0.2f);
    EXPECT_GT(tilt, 20.0f);
    Frames(30);
    EXPECT_NEAR(wagon.transform().localPosition().y, restY, 1e-4f);
    EXPECT_NEAR(wagon.transform().localEulerAngles().z, 0.0f, 1e-3f);
}

} // namespace
} // namespace workers_test
