// The authored drill carrier at the base: each part shows the mesh of its saved level, animates when its upgrade
// gains a level and swaps the mesh halfway, and ignores every other upgrade.
#include "Quarrix/support/QuarrixTest.h"

#include "Project/Quarrix/Core/GameSignals.h"
#include "Project/Quarrix/Core/PrefabContainer.h"
#include "Project/Quarrix/DrillCarrier/DrillCarrier.h"
#include "Project/Quarrix/Mine/Drill/DrillContainer.h"
#include "Project/Quarrix/Upgrades/PlayerSettings.h"

#include "engine/content/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/tween/Tweens.h"

#include <cmath>
#include <string>
#include <vector>

namespace Project::Quarrix {
namespace {

// Tolerance for poses that must be back at rest; checks taken in mid-animation pass wider ones of
// their own, such as 0.02 for a position.
constexpr float kEpsilon = 1e-4f;

// Saved upgrade levels for Build, in the order engine, nipper, gun: {0, 0, 3} sets just the gun to
// level 3, and {} leaves all three at 0.
struct Levels {
    int engine = 0;
    int nipper = 0;
    int gun = 0;
};

// Builds the carrier from its authored template with stand-alone meshes and settings, so that a
// test picks the saved levels and then steps frames to look at the pose.
class DrillCarrierTest : public Testing::QuarrixTest {
protected:
    // Everything the carrier depends on is filled in and bound first, and the template is
    // instantiated last, because the carrier takes its starting look from the saved levels as it
    // wakes. Call it once at the start of a test; the part accessors below need its result.
    void Build(const Levels& levels) {
        auto meshes = [this](const std::string& prefix) {
            std::vector<engine::Ref<engine::Mesh>> list;
            for (int i = 0; i < 3; ++i) {
                auto mesh = engine::Mesh::Create(prefix + std::to_string(i));
                // The list receives just a raw pointer, so m_Kept takes a copy of the handle to
                // hold the mesh after this pass of the loop ends.
                m_Kept.push_back(mesh);
                list.emplace_back(mesh.get());
            }
            return list;
        };
        parts = std::make_shared<DrillContainer>();
        parts->EngineMeshes = meshes("Engine");
        parts->HelixNipperMeshes = meshes("Nipper");
        parts->BombGunMeshes = meshes("Gun");
        auto prefabs = std::make_shared<PrefabContainer>();
        // Another raw pointer: the container has to outlive the prefabs object, which the
        // fixture's own member and m_Kept see to.
        prefabs->DrillContainer = parts.get();
        m_Kept.push_back(parts);

        auto settings = std::make_shared<PlayerSettings>();
        auto& lists = settings->UpgradeData.UpgradeDataContainer;
        // Four entries make indices 0 to 3 valid, enough for level 3, the highest these tests use.
        lists.DrillSpeedUpgradeData.UpgradeData.resize(4);
        lists.DrillPowerUpgradeData.UpgradeData.resize(4);
        lists.BombSettings.UpgradeData.resize(4);
        lists.SaveLevel(UpgradeType::Engine, levels.engine);
        lists.SaveLevel(UpgradeType::HelixNipper, levels.nipper);
        lists.SaveLevel(UpgradeType::BombGun, levels.gun);

        // Both bindings must be in place before Instantiate, which supplies the new carrier with
        // them.
        Di().BindInstance(prefabs);
        Di().BindInstance(settings);
        const auto* authored = engine::AssetDatabase::Load<DrillCarrier>("templates/base/DrillCarrier");
        ASSERT_NE(authored, nullptr);
        carrier = Di().Instantiate(*authored);
        ASSERT_NE(carrier, nullptr);
        // The accessors dereference these pointers without a check, so a template lacking a part
        // is reported here first.
        ASSERT_NE(carrier->gunPart(), nullptr);
        ASSERT_NE(carrier->enginePart(), nullptr);
        ASSERT_NE(carrier->nipperPart(), nullptr);
        ASSERT_NE(carrier->machinePart(), nullptr);
    }

    // Returns the pointer itself, so comparisons test for the very same mesh object rather than
    // equal contents. The part must have a MeshFilter.
    static engine::Mesh* MeshOf(engine::Transform* part) {
        return part->GetComponent<engine::MeshFilter>()->sharedMesh();
    }
    engine::Transform& Gun() { return *carrier->gunPart(); }
    engine::Transform& Engine() { return *carrier->enginePart(); }
    engine::Transform& Nipper() { return *carrier->nipperPart(); }
    engine::Transform& Machine() { return *carrier->machinePart(); }
    // Seconds of animation at the test's 90 frames per second.
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 90.0f))); }

    static void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected, const char* what) {
        EXPECT_NEAR(actual.x, expected.x, kEpsilon) << what;
        EXPECT_NEAR(actual.y, expected.y, kEpsilon) << what;
        EXPECT_NEAR(actual.z, expected.z, kEpsilon) << what;
    }
    // Angle between the current rotation and identity, the parts' resting rotation. It has no sign
    // or axis: a tilt of 30 degrees either way reads as 30.
    static float TurnFromRest(const engine::Transform& t) {
        return engine::Quaternion::Angle(t.localRotation(), engine::Quaternion::identity());
    }

    std::shared_ptr<DrillContainer> parts;
    // Not owned here. After the carrier's object is destroyed, neither this pointer nor the
    // accessors built on it may be used.
    DrillCarrier* carrier = nullptr;
};

TEST_F(DrillCarrierTest, WakingAtLevelZeroAnimatesTheEngineAndTheNipperAndHidesTheGun) {
    Build({});
    EXPECT_FALSE(Gun().gameObject().activeSelf());
    // 0.25 s is 22.5 frames, which lround takes up to 23; the checks below catch the engine and
    // nipper in mid-change.
    Seconds(0.25f);
    EXPECT_NEAR(Engine().localPosition().y, 1.0f, 0.02f) << "lifted";
    EXPECT_NEAR(TurnFromRest(Machine()), 30.0f, 0.5f) << "tilted while the nipper changes";
    EXPECT_GT(Nipper().localScale().x, 1.3f);

    // Brings the total to 23 + 144 = 167 frames, about 1.86 s, by which time every part must have
    // settled.
    Seconds(1.6f);
    EXPECT_EQ(MeshOf(&Engine()), parts->GetDrillMesh(0));
    EXPECT_EQ(MeshOf(&Nipper()), parts->GetDrillConeMesh(0));
    ExpectNear(Engine().localPosition(), engine::Vector3::zero(), "engine back at rest");
    ExpectNear(Engine().localScale(), engine::Vector3::one(), "engine scale");
    ExpectNear(Nipper().localScale(), engine::Vector3::one(), "nipper scale");
    EXPECT_NEAR(TurnFromRest(Nipper()), 0.0f, 0.05f);
    EXPECT_NEAR(TurnFromRest(Machine()), 0.0f, 0.05f);
    EXPECT_FALSE(Gun().gameObject().activeSelf());
    ExpectNear(Gun().localPosition(), engine::Vector3::zero(), "a hidden gun stays where it was authored");
    ExpectNear(Gun().localScale(), engine::Vector3::one(), "gun scale");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

// At level 1 the gun appears with its mesh already set, in three stages: it grows at the back
// offset, slides forward to its mount, then punches its scale.
TEST_F(DrillCarrierTest, WakingAtGunLevelOneGrowsTheGunBehindItsMountThenPlacesIt) {
    Build({0, 0, 1});
    EXPECT_TRUE(Gun().gameObject().activeSelf());
    EXPECT_EQ(MeshOf(&Gun()), parts->GetDrillBombGunMesh(1));
    ExpectNear(Gun().localScale(), engine::Vector3::zero(), "starts at scale 0");
    ExpectNear(Gun().localPosition(), engine::Vector3(0, 0, DrillCarrier::kBombGunBackOffset), "a quarter unit back");
    Seconds(0.25f);
    EXPECT_NEAR(Gun().localPosition().z, DrillCarrier::kBombGunBackOffset, 0.02f) << "grown in place";
    EXPECT_NEAR(Gun().localScale().x, 1.0f, 0.05f);
    // 24 more frames, 47 in all, reach the end of the slide.
    Seconds(0.27f);
    ExpectNear(Gun().localPosition(), engine::Vector3::zero(), "slid forward");
    Seconds(0.2f);
    // A punch swings to both sides of 1, so the distance from 1 is tested, not the direction.
    EXPECT_GT(std::abs(Gun().localScale().x - 1.0f), 0.01f) << "punching";
    EXPECT_FLOAT_EQ(Gun().localScale().z, 1.0f) << "the punch leaves the depth alone";
    Seconds(0.5f);
    ExpectNear(Gun().localScale(), engine::Vector3::one(), "the punch ends at rest");
}

// From level 3 the gun wakes at full view and changes its mesh at the back of a slide, unlike
// level 1, where it grows from nothing.
TEST_F(DrillCarrierTest, WakingAtGunLevelThreeSlidesBackSwapsToTheThirdMeshAndReturns) {
    Build({0, 0, 3});
    EXPECT_TRUE(Gun().gameObject().activeSelf());
    Seconds(0.25f);
    EXPECT_NEAR(Gun().localPosition().z, DrillCarrier::kBombGunBackOffset, 0.02f) << "slid back";
    EXPECT_NE(MeshOf(&Gun()), parts->BombGunMeshes[2].get()) << "swapped once it is back, not before";
    // The two checks around this step pin the swap between frame 23 and frame 25.
    Frames(2);
    EXPECT_EQ(MeshOf(&Gun()), parts->BombGunMeshes[2].get());
    Seconds(1.0f);
    ExpectNear(Gun().localPosition(), engine::Vector3::zero(), "back in place");
    ExpectNear(Gun().localScale(), engine::Vector3::one(), "gun scale");
}

TEST_F(DrillCarrierTest, PurchasesOfTheDrillPartsSwapTheirMeshesAndOtherUpgradesDoNothing) {
    Build({0, 0, 1});
    // Lets the waking animations finish; otherwise the IsTweening checks below would see those
    // instead of a reaction to the signal.
    Seconds(2.0f);
    for (UpgradeType other :
         {UpgradeType::Fuel, UpgradeType::Worker, UpgradeType::OilDrillerNo1, UpgradeType::OilDrillerNo3}) {
        GameSignals::OnUpgrade.Invoke(other, 5.0f, 2);
        EXPECT_FALSE(engine::Tweens::IsTweening(&Engine()));
        EXPECT_FALSE(engine::Tweens::IsTweening(&Nipper()));
        EXPECT_FALSE(engine::Tweens::IsTweening(&Gun()));
        EXPECT_FALSE(engine::Tweens::IsTweening(&Machine()));
    }

    // The last argument is the new level. The three parts change together but to different levels
    // or meshes, so an upgrade routed to the wrong part would show.
    GameSignals::OnUpgrade.Invoke(UpgradeType::Engine, 0.5f, 1);
    GameSignals::OnUpgrade.Invoke(UpgradeType::HelixNipper, 0.5f, 2);
    GameSignals::OnUpgrade.Invoke(UpgradeType::BombGun, 1.0f, 2);
    Seconds(0.2f);
    EXPECT_EQ(MeshOf(&Engine()), parts->GetDrillMesh(0)) << "the mesh changes halfway, not at once";
    EXPECT_EQ(MeshOf(&Gun()), parts->GetDrillBombGunMesh(1));
    Seconds(2.0f);
    EXPECT_EQ(MeshOf(&Engine()), parts->GetDrillMesh(1));
    EXPECT_EQ(MeshOf(&Nipper()), parts->GetDrillConeMesh(2));
    // Reads the array directly, so the mapping is checked without the container's lookup: level 2
    // is index 1, level 3 is index 2.
    EXPECT_EQ(MeshOf(&Gun()), parts->BombGunMeshes[1].get()) << "level 2 shows the second gun mesh";
    ExpectNear(Engine().localPosition(), engine::Vector3::zero(), "engine at rest");
    ExpectNear(Gun().localPosition(), engine::Vector3::zero(), "gun at rest");
    ExpectNear(Gun().localScale(), engine::Vector3::one(), "gun scale");
    EXPECT_NEAR(TurnFromRest(Machine()), 0.0f, 0.05f);
}

TEST_F(DrillCarrierTest, TwoQuickGunPurchasesLeaveTheGunAtItsRestingScale) {
    Build({0, 0, 1});
    Seconds(2.0f);
    // The second purchase's punch starts while the first one's is still swinging.
    GameSignals::OnUpgrade.Invoke(UpgradeType::BombGun, 1.0f, 2);
    // The second purchase comes 18 frames after the first, while the first animation is still
    // running.
    Seconds(0.2f);
    GameSignals::OnUpgrade.Invoke(UpgradeType::BombGun, 1.0f, 3);
    Seconds(0.48f);
    // Proves that the two animations really overlap, 61 frames after the first purchase; without
    // it the final checks could pass on two separate punches.
    ASSERT_GT(std::abs(Gun().localScale().x - 1.0f), 0.01f) << "the first punch swings as the second slides in";
    Seconds(1.5f);
    // A punch that took the swinging scale it found as its resting one would end away from 1.
    ExpectNear(Gun().localScale(), engine::Vector3::one(), "gun scale");
    ExpectNear(Gun().localPosition(), engine::Vector3::zero(), "gun position");
    EXPECT_EQ(MeshOf(&Gun()), parts->BombGunMeshes[2].get());
}

TEST_F(DrillCarrierTest, ADestroyedCarrierNoLongerListensAndItsAnimationsEndQuietly) {
    Build({1, 1, 1});
    // 27 frames in, the waking animations are still under way when the object goes.
    Seconds(0.3f);
    // Destroys at once, so the carrier is already gone when the signal is raised on the next line.
    engine::World::Get().DestroyImmediate(&carrier->gameObject());
    GameSignals::OnUpgrade.Invoke(UpgradeType::Engine, 1.0f, 2);
    // Gives any animation left over from the carrier time to run and log an error if it touched a
    // destroyed part.
    Seconds(2.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0u);
}

} // namespace
} // namespace Project::Quarrix
