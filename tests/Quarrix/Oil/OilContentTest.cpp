/*
 * Loads the real player settings and the Base scene and checks that their wiring and tuning fit
 * the oil loop. The first test walks the pump models of the level list, the second the drillers
 * placed in the scene with their tanks, triggers, paths and zones, and the third works out from
 * speed, path and amounts how long the first driller needs to fill the gauge.
 */
#include "EngineTest.h"

#include "Project/Quarrix/Oil/BlobEffect.h"
#include "Project/Quarrix/Oil/LiquidOil.h"
#include "Project/Quarrix/Oil/OilDriller.h"
#include "Project/Quarrix/Oil/OilDrillerListCheck.h"
#include "Project/Quarrix/Oil/OilDrillerModel.h"
#include "Project/Quarrix/Oil/OilTank.h"
#include "Project/Quarrix/Oil/OilTankDisplayer.h"
#include "Project/Quarrix/Oil/Path.h"
#include "Project/Quarrix/Oil/PathFollower.h"
#include "Project/Quarrix/Triggers/Trigger.h"
#include "Project/Quarrix/Upgrades/PlayerSettings.h"
#include "Project/Quarrix/Zones/UpgradeZone.h"

#include "engine/anim/AnimationClipPlayer.h"
#include "engine/content/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/PlayerPrefs.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace oil_test {
namespace {

using namespace Project::Quarrix;

class OilContentTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The store lives in memory and starts empty, so a level saved by another run cannot
        // decide what the drillers do.
        engine::PlayerPrefs::Open(":memory:");
        engine::PlayerPrefs::DeleteAll();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::PlayerPrefs::DeleteAll();
    }
    const PlayerSettings& Settings() {
        const auto* settings = engine::AssetDatabase::Load<PlayerSettings>("settings/PlayerSettings");
        // ASSERT macros cannot be used in a function that returns a value, so a missing asset is
        // raised as an exception, which fails the running test.
        if (!settings)
            throw std::runtime_error("settings/PlayerSettings did not load");
        return *settings;
    }
};

TEST_F(OilContentTest, TheLevelListPassesItsChecksAndEveryPumpPlaysItsParticleFromItsClip) {
    const auto& list = Settings().UpgradeData.UpgradeDataContainer.OilDrillerUpgradeData;
    EXPECT_TRUE(list.UnlockRequired);
    EXPECT_THAT(OilDrillerListCheck::Problems(list, "settings/PlayerSettings"), ::testing::IsEmpty());
    for (std::size_t level = 0; level < list.UpgradeData.size(); ++level) {
        SCOPED_TRACE(level);
        const engine::GameObject* pump = list.UpgradeData[level].Model.get();
        ASSERT_NE(pump, nullptr);
        const auto* model = pump->GetComponent<OilDrillerModel>();
        ASSERT_NE(model, nullptr);
        EXPECT_TRUE(model->m_ParticleSystem);
        EXPECT_TRUE(model->m_ParticlePoint);
        ASSERT_NE(model->Animator(), nullptr);
        const auto* clip = pump->GetComponent<engine::AnimationClipPlayer>();
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->m_Length, 0.0f);
        EXPECT_TRUE(clip->m_Loop);
        bool callsParticle = false;
        // A single matching call among all event keys is enough. It has to target the model on
        // this very pump: a call bound to another pump's model does not count.
        for (const engine::AnimationEventKey& key : clip->m_Events)
            for (const engine::PersistentCall& call : key.event.persistentCalls())
                callsParticle |= call.method == "ParticleTrigger" && call.target.get() == model;
        EXPECT_TRUE(callsParticle);
        // An empty path is accepted without a lookup; any other path has to lead to an existing
        // child, or the track would have nothing to move.
        for (const engine::AnimationTrack& track : clip->m_Tracks)
            EXPECT_TRUE(track.path.empty() || pump->transform().Find(track.path)) << track.path;
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(OilContentTest, TheBaseHasThreeDrillersWithTanksTheirTriggersCollectAndZonesForTheSecondAndThird) {
    engine::AssetDatabase::LoadScene("scenes/Base");
    std::set<UpgradeType> ids;
    for (OilDriller* driller : engine::FindObjectsOfType<OilDriller>(true)) {
        SCOPED_TRACE(driller->gameObject().name());
        ids.insert(driller->OilDrillerID);
        OilTank* tank = driller->m_OilTank.get();
        ASSERT_NE(tank, nullptr);
        EXPECT_NE(tank->GetComponent<OilTankDisplayer>(), nullptr);
        EXPECT_NE(tank->GetComponentInChildren<LiquidOil>(true), nullptr);
        EXPECT_TRUE(driller->m_LevelUpParticle);

        const auto triggers = tank->GetComponentsInChildren<Trigger>(true);
        ASSERT_EQ(triggers.size(), 1u);
        const Trigger& trigger = *triggers.front();
        EXPECT_EQ(trigger.m_Tag, "Player");
        EXPECT_FALSE(trigger.m_MultiTriggerMode) << "one-time mode: every entry collects";
        EXPECT_FALSE(trigger.m_DisableAfterTriggered);
        ASSERT_EQ(trigger.m_Callbacks.persistentCalls().size(), 1u);
        EXPECT_EQ(trigger.m_Callbacks.persistentCalls()[0].method, "Collect");
        EXPECT_EQ(trigger.m_Callbacks.persistentCalls()[0].target.get(), tank) << "bound to its own tank";
        const auto* box = trigger.GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isTrigger());
        // The lowest point of the box is its object's height plus the centre's offset minus half
        // the size: at height 0, a centre at 0.55 and a size of 1 give 0.05, the smallest value
        // accepted.
        EXPECT_GE(trigger.transform().position().y + box->center().y - box->size().y / 2.0f, 0.05f);

        const auto effects = driller->GetComponentsInChildren<BlobEffect>(true);
        ASSERT_EQ(effects.size(), 1u);
        const BlobEffect& effect = *effects.front();
        ASSERT_TRUE(effect.m_Path);
        // A path of one point would complete a piece on every frame, so two points are the minimum
        // here.
        EXPECT_GE(effect.m_Path->count(), 2);
        EXPECT_GT(effect.m_Speed, 0.0f);
        EXPECT_FALSE(effect.BlobsDelay.empty());
        ASSERT_TRUE(effect.m_BlobPrefab);
        // With a distance of 0 or less the blob logs an error and stays idle.
        EXPECT_GT(effect.m_BlobPrefab->m_RePathThreshold, 0.0f);
        // Inside the drillers' part of the base and on its walkable floor.
        const engine::Vector3 at = driller->transform().position();
        EXPECT_GE(at.x, 6.0f);
        EXPECT_LE(at.x, 19.0f);
        EXPECT_GE(tank->transform().position().x, 6.0f);
    }
    EXPECT_EQ(ids, (std::set<UpgradeType>{UpgradeType::OilDrillerNo1, UpgradeType::OilDrillerNo2,
                                          UpgradeType::OilDrillerNo3}));

    std::map<UpgradeType, int> zones;
    // Indexing the map starts a missing type at 0, so the checks below also work for a type that
    // has no zone.
    for (UpgradeZone* zone : engine::FindObjectsOfType<UpgradeZone>(true))
        ++zones[zone->UpgradeType()];
    EXPECT_EQ(zones[UpgradeType::OilDrillerNo1], 0) << "the first driller is given";
    EXPECT_EQ(zones[UpgradeType::OilDrillerNo2], 1);
    EXPECT_EQ(zones[UpgradeType::OilDrillerNo3], 1);

    // The first driller gives itself level 1 shortly after the scene starts. The keys below are
    // written out, not built from UpgradeType, so a renumbered type, which would lose saved
    // levels, fails here.
    Frames(5);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("T__15", 0), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("T__16", 0), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

// The tuning promise: the free driller refills the base gauge within two minutes of play.
TEST_F(OilContentTest, TheFirstDrillerFillsTheGaugeWithinTwoMinutes) {
    engine::AssetDatabase::LoadScene("scenes/Base");
    const PlayerSettings& settings = Settings();
    for (OilDriller* driller : engine::FindObjectsOfType<OilDriller>(true)) {
        if (driller->OilDrillerID != UpgradeType::OilDrillerNo1)
            continue;
        const BlobEffect& effect = *driller->GetComponentsInChildren<BlobEffect>(true).front();
        float length = 0.0f;
        // Sums the legs between neighbouring points. The way back costs nothing, as a blob is put
        // on the first point at once after the last.
        for (int i = 0; i + 1 < effect.m_Path->count(); ++i)
            length += engine::Vector3::Distance(effect.m_Path->GetPathPoint(i).position(),
                                                effect.m_Path->GetPathPoint(i + 1).position());
        const float lap = length / effect.m_Speed;
        // Index 0 is the locked state, so the first working level is at 1.
        const auto& level1 = settings.UpgradeData.UpgradeDataContainer.OilDrillerUpgradeData.UpgradeData.at(1);
        const float gauge = settings.FuelCapacity();
        // Each blob delivers once per lap. For example, 10 units at speed 1 with 5 blobs of 2
        // litres give a lap of 10 s and 1 litre per second.
        const float litresPerSecond = level1.Amount * static_cast<float>(effect.BlobsDelay.size()) / lap;
        // Nothing arrives during the first lap, so it is added: the example needs 10 s plus 20 s
        // for a gauge of 20, just the lower limit of 30. The start delays are left out of this
        // estimate.
        const float fill = lap + gauge / litresPerSecond;
        EXPECT_GE(level1.TankCapacity, gauge) << "one tank fills the gauge";
        EXPECT_LE(fill, 120.0f);
        EXPECT_GE(fill, 30.0f) << "not so fast that the tank never matters";
        return;
    }
    FAIL() << "no first driller";
}

} // namespace
} // namespace oil_test
