/*
 * Checks authored assets rather than hand-built objects: the drill template is loaded, handed to
 * the real factory through the container, and the result is compared with the parts it should have
 * picked. The second test loads the UI and particle templates and looks for the components and
 * references that run code reaches through them. Nothing here drives the drill; one simulated
 * frame is enough to see its resting state.
 */
#include "Quarrix/Mine/Fuel/RunFixture.h"

#include "Project/Quarrix/Core/MineDrillFactory.h"
#include "Project/Quarrix/Mine/Bombs/BombGun.h"
#include "Project/Quarrix/Mine/Drill/Drill.h"
#include "Project/Quarrix/Mine/Drill/DrillContainer.h"
#include "Project/Quarrix/Mine/Drill/DrillFactory.h"
#include "Project/Quarrix/Mine/Drill/DrillTip.h"
#include "Project/Quarrix/Mine/RunEnd/LevelCompletePanel.h"
#include "Project/Quarrix/Mine/RunEnd/MineSummary.h"
#include "Project/Quarrix/Mine/RunEnd/MineSummaryInitializer.h"

#include "engine/content/AssetDatabase.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/physics/Collider.h"

namespace {

using namespace quarrix_testing;

class DrillContentTest : public RunFixture {};

TEST_F(DrillContentTest, TheFactoryMakesTheAuthoredDrillWithThePartsOfTheSavedLevels) {
    auto* parts = engine::AssetDatabase::Load<DrillContainer>("templates/drill/DrillContainer");
    ASSERT_NE(parts, nullptr);
    ASSERT_NE(parts->GetDrill(), nullptr);
    // Saved before Build, so the store already holds it when the services are made. No other level
    // is saved, which is why the cone mesh below is expected from entry 0 while the drill mesh
    // comes from entry 1.
    engine::PlayerPrefs::SetInt("T__11", 1); // Engine level 1
    Build();
    // Level 1 has to be in the Engine list, or the saved level is clamped to the list's top.
    OneEntry(player->UpgradeData.UpgradeDataContainer.DrillSpeedUpgradeData, {0.0f, 0.0f});
    prefabs->DrillContainer = parts;
    // The factory gets the loaded template through a binding that applies to DrillFactory alone;
    // the prefab container above points at the same object.
    container->BindInstance(parts).WhenInjectedInto<DrillFactory>();
    container->BindFactory<MineDrillFactory, DrillFactory>();

    engine::Component* made = container->Resolve<MineDrillFactory>()->Create();
    auto* drill = dynamic_cast<Drill*>(made);
    ASSERT_NE(drill, nullptr);
    // The meshes are compared before any frame runs, so Create itself has to have fitted them.
    EXPECT_EQ(drill->m_DrillLoader.m_DrillMeshFilter->sharedMesh(), parts->GetDrillMesh(1));
    EXPECT_EQ(drill->m_DrillLoader.m_DrillConeMeshFilter->sharedMesh(), parts->GetDrillConeMesh(0));
    ASSERT_TRUE(drill->m_BombGun);
    EXPECT_FALSE(drill->m_BombGun->gameObject().activeSelf()) << "no bomb gun bought";
    EXPECT_FALSE(drill->m_BombGun->IsReady());
    Frames(1);
    EXPECT_FALSE(drill->m_DrillTip->collider()->enabled());
    EXPECT_TRUE(drill->m_DrillingSparks);
    EXPECT_FALSE(drill->m_DrillingSparks->isPlaying());
}

TEST_F(DrillContentTest, TheHudAndResultsTemplatesAreWired) {
    auto* gauge = engine::AssetDatabase::Load<engine::GameObject>("templates/ui/FuelGauge");
    ASSERT_NE(gauge, nullptr);
    auto* controller = gauge->GetComponent<FuelController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->FuelSlider);
    EXPECT_TRUE(controller->FuelText);
    EXPECT_TRUE(controller->GasolineIcon);

    auto* panel = engine::AssetDatabase::Load<engine::GameObject>("templates/ui/ResultsPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->GetComponent<LevelCompletePanel>(), nullptr);
    EXPECT_NE(panel->GetComponentInChildren<MineSummaryInitializer>(true), nullptr);

    auto* row = engine::AssetDatabase::Load<engine::GameObject>("templates/ui/ResultsRow");
    ASSERT_NE(row, nullptr);
    auto* summary = row->GetComponent<MineSummary>();
    ASSERT_NE(summary, nullptr);
    EXPECT_TRUE(summary->m_Icon);
    EXPECT_TRUE(summary->m_Count);

    auto* digging = engine::AssetDatabase::Load<engine::GameObject>("templates/drill/DiggingParticle");
    ASSERT_NE(digging, nullptr);
    ASSERT_NE(digging->GetComponent<engine::ParticleSystem>(), nullptr);
    // A looping system would not end by itself, and the drill's particle has to end to go back to
    // its pool.
    EXPECT_FALSE(digging->GetComponent<engine::ParticleSystem>()->main().looping);
}

} // namespace
