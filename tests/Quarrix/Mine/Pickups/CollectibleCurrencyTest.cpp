/*
 * Tests the life of a mine pickup: it grows in, is collected, shrinks, raises its signals and goes
 * back to its pool. The tests take pickups from the object pool, drive them with state changes and
 * frame steps, and check the recorded signals and the pool counts. Collecting needs the Mining
 * state, so tests that expect a count switch to it first. Frame counts stand for time: the 0.5 s
 * burst ends between 44 and 47 frames, so a frame is about 0.011 s.
 */
#include "Quarrix/Mine/MineTestSupport.h"

#include "Project/Quarrix/Core/GameManager.h"
#include "Project/Quarrix/Core/GameSignals.h"
#include "Project/Quarrix/Mine/Pickups/CollectibleCurrency.h"

#include "Novu/UI/UISignals.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Camera.h"

#include <utility>
#include <vector>

namespace {

using namespace Project::Quarrix;
using engine::GameObject;
using engine::Vector3;

class CollectibleCurrencyTest : public quarrix_test::MineTest {
protected:
    // The base set-up goes first: renewing a cancelled global token clears OnCurrencyCollect,
    // which would drop a handler added earlier.
    void SetUp() override {
        MineTest::SetUp();
        GameObject* camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->transform().SetPosition({0, 0, -10});
        camera->AddComponent<engine::Camera>();
        GameSignals::OnCurrencyCollect.Add(engine::Delegate<void(int, CurrencyType)>::Keyed(
            this, [this](int amount, CurrencyType type) { collected.emplace_back(amount, type); }));
        UISignals::OnTextPopUpRequest.Add(
            engine::Delegate<void(TextPopUpArgs)>::Keyed(this, [this](TextPopUpArgs args) { popUps.push_back(args); }));
    }
    // The signals are static and the handlers capture this fixture, so they are cleared before the
    // base tears the stage down.
    void TearDown() override {
        GameSignals::OnCurrencyCollect.Clear();
        UISignals::OnTextPopUpRequest.Clear();
        MineTest::TearDown();
    }
    // The id must name a template with a CollectibleCurrency, as the component is used unchecked.
    // Initialize also runs on a reused copy; 2.0 is the size the pickup grows to.
    CollectibleCurrency* Spawn(const char* id, const Vector3& at) {
        const auto* original = engine::AssetDatabase::Load<GameObject>(id);
        GameObject* copy = engine::ObjectPool::Get(*original, at, engine::Quaternion::identity());
        auto* pickup = copy->GetComponent<CollectibleCurrency>();
        pickup->Initialize(2.0f);
        return pickup;
    }
    static const GameObject& Template(const char* id) { return *engine::AssetDatabase::Load<GameObject>(id); }

    std::vector<std::pair<int, CurrencyType>> collected;
    std::vector<TextPopUpArgs> popUps;
};

// 11 frames are roughly 0.12 s, near half way, and 23 frames just pass 0.25 s. The wide bounds at
// half way leave the easing curve open.
TEST_F(CollectibleCurrencyTest, GrowsInOverAQuarterSecond) {
    CollectibleCurrency* pickup = Spawn("templates/PickupGold", {1, -2, 0});
    EXPECT_EQ(pickup->transform().localScale(), Vector3::zero());
    Frames(11);
    const float midway = pickup->transform().localScale().x;
    EXPECT_GT(midway, 0.5f);
    EXPECT_LT(midway, 2.0f);
    Frames(12);
    EXPECT_FLOAT_EQ(pickup->transform().localScale().x, 2.0f);
}

TEST_F(CollectibleCurrencyTest, CollectedWhileMiningCountsOneAndShowsItsAmount) {
    GameManager::ChangeGameState(GameState::Mining);
    CollectibleCurrency* pickup = Spawn("templates/PickupGold", {1, -2, 0});
    Frames(30);
    pickup->Collect();
    // The count is raised at the end of the shrink, not on contact: after 10 frames the pickup is
    // still active and nothing has been counted.
    Frames(10);
    EXPECT_TRUE(pickup->gameObject().activeSelf());
    EXPECT_TRUE(collected.empty());
    EXPECT_TRUE(FramesUntil([&] { return !pickup->gameObject().activeSelf(); }, 20));
    // Amount is 5, yet the balance rises by one.
    ASSERT_EQ(collected.size(), 1u);
    EXPECT_EQ(collected[0], std::make_pair(1, CurrencyType::Gold));
    ASSERT_EQ(popUps.size(), 1u);
    EXPECT_EQ(popUps[0].Text, "+5");
    EXPECT_EQ(popUps[0].Color, economy->GetCurrencyColor(CurrencyType::Gold));
    EXPECT_FALSE(popUps[0].IsWorldSpace);
    // One unit right of the pickup, seen by the main camera.
    const Vector3 screen = engine::Camera::main()->WorldToScreenPoint(Vector3(2, -2, 0));
    EXPECT_NEAR(popUps[0].Position.x, screen.x, 1e-3f);
    EXPECT_NEAR(popUps[0].Position.y, screen.y, 1e-3f);
}

TEST_F(CollectibleCurrencyTest, SecondContactWhileShrinkingCountsNothing) {
    GameManager::ChangeGameState(GameState::Mining);
    CollectibleCurrency* pickup = Spawn("templates/PickupSilver", {0, 0, 0});
    Frames(30);
    pickup->Collect();
    // Five frames are well inside the shrink, which lasts more than 10. A second burst would
    // overlap the first and force the pool to make another, so CountAll would read 2.
    Frames(5);
    pickup->Collect();
    Frames(40);
    EXPECT_EQ(collected.size(), 1u);
    EXPECT_EQ(popUps.size(), 1u);
    EXPECT_EQ(engine::ObjectPool::CountAll(Template("templates/Burst")), 1u);
}

TEST_F(CollectibleCurrencyTest, AppearingAgainFromThePoolCanBeCollectedAgain) {
    GameManager::ChangeGameState(GameState::Mining);
    CollectibleCurrency* pickup = Spawn("templates/PickupGold", {0, 0, 0});
    pickup->Collect();
    Frames(40);
    GameManager::ChangeGameState(GameState::IdleArcade);
    GameManager::ChangeGameState(GameState::Mining);
    CollectibleCurrency* again = Spawn("templates/PickupGold", {0, 0, 0});
    // The pool returns the same object, so the collected flag from its first use has to be gone or
    // the second Collect would be ignored.
    EXPECT_EQ(again, pickup);
    EXPECT_FALSE(again->collected());
    again->Collect();
    Frames(40);
    EXPECT_EQ(collected.size(), 2u);
}

TEST_F(CollectibleCurrencyTest, TouchedAtTheBaseNothingHappens) {
    CollectibleCurrency* pickup = Spawn("templates/PickupGold", {0, 0, 0});
    Frames(30);
    pickup->Collect();
    Frames(40);
    EXPECT_TRUE(pickup->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(pickup->transform().localScale().x, 2.0f);
    EXPECT_TRUE(collected.empty());
    EXPECT_EQ(engine::ObjectPool::CountAll(Template("templates/Burst")), 0u);
}

TEST_F(CollectibleCurrencyTest, BurstPlaysInFrontOfThePickupForItsDuration) {
    GameManager::ChangeGameState(GameState::Mining);
    CollectibleCurrency* pickup = Spawn("templates/PickupGold", {3, -4, 0});
    pickup->Collect();
    // No frame runs between Collect and this search, so the burst has to start within the call.
    // Its z of -1 is one unit nearer the camera at z = -10.
    auto bursts = engine::World::Get().FindObjectsOfType<engine::ParticleSystem>();
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0]->transform().position(), Vector3(3, -4, -1));
    EXPECT_TRUE(bursts[0]->isPlaying());
    // The fixture's burst lasts 0.5 s: back in its pool after that.
    Frames(44);
    EXPECT_EQ(engine::ObjectPool::CountInactive(Template("templates/Burst")), 0u);
    Frames(3);
    EXPECT_EQ(engine::ObjectPool::CountInactive(Template("templates/Burst")), 1u);
}

TEST_F(CollectibleCurrencyTest, ReturnToTheBaseSendsEveryPickupToItsPool) {
    GameManager::ChangeGameState(GameState::Mining);
    // Three stages meet the return: one untouched, one 5 frames into its shrink and one already
    // collected. The gold pool ends with two inactive copies (waiting and gone), the silver pool
    // with one, and only gone is counted.
    CollectibleCurrency* waiting = Spawn("templates/PickupGold", {0, 0, 0});
    CollectibleCurrency* shrinking = Spawn("templates/PickupSilver", {1, 0, 0});
    CollectibleCurrency* gone = Spawn("templates/PickupGold", {2, 0, 0});
    gone->Collect();
    Frames(40);
    shrinking->Collect();
    Frames(5);
    GameManager::ChangeGameState(GameState::IdleArcade);
    EXPECT_FALSE(waiting->gameObject().activeSelf());
    EXPECT_FALSE(shrinking->gameObject().activeSelf());
    EXPECT_EQ(engine::ObjectPool::CountInactive(Template("templates/PickupGold")), 2u);
    EXPECT_EQ(engine::ObjectPool::CountInactive(Template("templates/PickupSilver")), 1u);
    // The shrink cut short by the return counts nothing, and a second return is harmless.
    Frames(40);
    GameManager::ChangeGameState(GameState::IdleArcade);
    EXPECT_EQ(collected.size(), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

} // namespace
