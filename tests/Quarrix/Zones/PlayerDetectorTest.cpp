/*
 * Checks how the player's detector turns trigger contacts into calls on whatever the touched
 * object offers. One target object carries a sell zone, a recording pickup and a recording payable
 * zone together, so a single contact shows which of them are called and in which order. The
 * recorders write to a shared list, while the sell zone is judged by its haptics, coins and
 * colour. Most tests call the trigger callbacks directly; the last one lets the physics engine
 * produce them.
 */
#include "ZoneFixture.h"

#include "Project/Quarrix/Mine/Pickups/ICollectible.h"
#include "Project/Quarrix/Zones/IUpgradeable.h"
#include "Project/Quarrix/Zones/MineEntrance.h"
#include "Project/Quarrix/Zones/PlayerDetector.h"
#include "Project/Quarrix/Zones/SellZone.h"
#include "Project/Quarrix/Zones/ZoneColors.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <gmock/gmock.h>

namespace zones_test {
namespace {

using ::testing::ElementsAre;

// Lives outside the fixture because the recording components are created by type and hold no
// reference to the test. SetUp clears it, or calls from an earlier test would be counted in the
// next.
std::vector<std::string> calls;

class RecordingPickup : public engine::Component, public ICollectible {
public:
    Project::Quarrix::CurrencyType CurrencyType() const override { return Project::Quarrix::CurrencyType::Gold; }
    void Collect() override { calls.push_back("Collect"); }
};

class RecordingZone : public engine::Component, public IUpgradeable {
public:
    Project::Quarrix::UpgradeType UpgradeType() const override { return Project::Quarrix::UpgradeType::Engine; }
    Project::Quarrix::CurrencyType CurrencyType() const override { return Project::Quarrix::CurrencyType::Coin; }
    // The first test reads the list without running a frame, so this body has to run during the
    // detector's own call. A task that was created but not started would leave "Interact" out.
    engine::Task<> Interact() override {
        calls.push_back("Interact");
        co_return;
    }
    void Disconnect() override { calls.push_back("Disconnect"); }
};

class PlayerDetectorTest : public ZoneFixture {
protected:
    PlayerDetector* detector = nullptr;
    engine::GameObject* target = nullptr;
    engine::Collider* targetCollider = nullptr;
    SellZone* sellZone = nullptr;

    void SetUp() override {
        ZoneFixture::SetUp();
        calls.clear();
        detector = player->gameObject().AddComponent<PlayerDetector>();
        detector->m_Player = player;
        // One object that offers everything the detector looks for.
        sellZone = MakeZone<SellZone>("Everything");
        target = &sellZone->gameObject();
        target->AddComponent<RecordingPickup>();
        target->AddComponent<RecordingZone>();
        targetCollider = target->AddComponent<engine::BoxCollider>();
        targetCollider->SetIsTrigger(true);
        // One Gold sells for ten Coin, so a balance of 10 proves that the sell zone ran and 0
        // proves that it did not.
        SetBalance(CurrencyType::Gold, 1.0f);
    }
};

TEST_F(PlayerDetectorTest, CallsEverythingTheTouchedObjectOffersPickupFirst) {
    detector->OnTriggerEnter(*targetCollider);
    EXPECT_THAT(calls, ElementsAre("Collect", "Interact"));
    EXPECT_EQ(HapticCount(engine::HapticPreset::LightImpact), 1); // the sell zone's entry haptic
    Frames(90);
    EXPECT_FLOAT_EQ(currency->GetCurrency(CurrencyType::Coin), 10.0f);

    // Emptied so that the exit is checked alone and not behind the two entry calls.
    calls.clear();
    detector->OnTriggerExit(*targetCollider);
    EXPECT_THAT(calls, ElementsAre("Disconnect"));
}

TEST_F(PlayerDetectorTest, WhileThePlayerWalksToOrFromAMineOnlyLeavingCounts) {
    // Entering is ignored as a whole in this state, pickup included. Leaving must still get
    // through, so that a zone entered earlier learns that the player has gone.
    player->SetInteractAllowed(false);
    detector->OnTriggerEnter(*targetCollider);
    Frames(90);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(engine::Haptics::Recorded().empty());
    EXPECT_FLOAT_EQ(currency->GetCurrency(CurrencyType::Coin), 0.0f);

    detector->OnTriggerExit(*targetCollider);
    EXPECT_THAT(calls, ElementsAre("Disconnect"));
}

TEST_F(PlayerDetectorTest, WithoutAPlayerTheZonesThatNeedOneAreSkippedWithAnError) {
    // Shares the object with the sell zone, which is why both error messages carry the name
    // 'Everything'.
    MineEntrance* entrance = target->AddComponent<MineEntrance>();
    entrance->m_IndicatorSR = target->GetComponent<engine::SpriteRenderer>();
    detector->m_Player = nullptr;
    detector->OnTriggerEnter(*targetCollider);
    // Pickups and payable zones need no player: the drill's detector collects with none.
    EXPECT_THAT(calls, ElementsAre("Collect", "Interact"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "the sell zone 'Everything' is skipped"), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "the mine entrance 'Everything' is skipped"), 1u);
    Frames(90);
    EXPECT_FLOAT_EQ(currency->GetCurrency(CurrencyType::Coin), 0.0f);
    // Still white after 90 frames: the skipped zone did not even begin to react.
    EXPECT_TRUE(Near(sellZone->m_SpriteRenderer->color(), engine::Color::white()));
}

TEST_F(PlayerDetectorTest, RealTriggerContactsEnterOnceAndExitOnce) {
    // The detector's trigger on a kinematic body walks through the zone's box.
    engine::SphereCollider* sphere = player->gameObject().AddComponent<engine::SphereCollider>();
    sphere->SetRadius(0.5f);
    sphere->SetIsTrigger(true);
    engine::Rigidbody* body = player->gameObject().AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, so the position set in the loop is the only thing that moves
    // the body.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    player->transform().SetPosition(engine::Vector3(-5.0f, 0.0f, 0.0f));
    target->GetComponent<engine::BoxCollider>()->SetSize(engine::Vector3(2.0f, 1.0f, 2.0f));
    // Without Gold there is nothing to sell, which keeps the sell zone's sale out of a test about
    // contacts.
    SetBalance(CurrencyType::Gold, 0.0f);

    // 200 steps of 0.05 carry the player from x = -5 to x = 5. Each step is far shorter than the
    // two-unit box is wide, so the sphere cannot jump over it and has left it again by the end.
    for (int i = 0; i < 200; ++i) {
        player->transform().SetPosition(player->transform().position() + engine::Vector3(0.05f, 0.0f, 0.0f));
        Frames(1);
    }
    // The sphere stays inside for many frames, yet each call appears once: remaining in contact
    // must not count as entering again.
    EXPECT_THAT(calls, ElementsAre("Collect", "Interact", "Disconnect"));
}

} // namespace
} // namespace zones_test
