/*
 * Drives a drill assembled by hand with scripted stick and pointer input, and checks its movement,
 * fuel use, hops and verdict at the level end. SetUp wires the drill to the services of
 * RunFixture; a test then usually calls MakeAvailable and Touch, since the drill moves only in the
 * Mining state, on a built level and after a first touch. Simulated time runs at 90 frames a
 * second, which is where the frame counts come from. The last suite needs no world and checks how
 * DrillContainer picks parts by level.
 */
#include "Quarrix/Mine/Fuel/RunFixture.h"

#include "Project/Quarrix/Mine/Drill/Drill.h"
#include "Project/Quarrix/Mine/Drill/DrillContainer.h"
#include "Project/Quarrix/Mine/Drill/DrillFlamer.h"
#include "Project/Quarrix/Mine/Drill/DrillTip.h"
#include "Project/Quarrix/Mine/IMineGenerator.h"
#include "Project/Quarrix/Mine/Level.h"
#include "Project/Quarrix/Mine/LevelData.h"
#include "Project/Quarrix/Mine/RunEnd/HighScoreController.h"

#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/SphereCollider.h"
#include "engine/pool/ObjectPool.h"

#include <cmath>

namespace {

using namespace quarrix_testing;
using engine::Vector2;
using engine::Vector3;

// A mine generator whose terrain is built at once.
class InstantGenerator : public engine::Component, public IMineGenerator {
public:
    // The body awaits nothing, so generation finishes without needing frames to pass and a test
    // can count frames from the level start.
    engine::Task<> Generate(MineData&, PrefabContainer&, LevelContainer&) override { co_return; }
};

class DrillTest : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        Build();
        // Made in the template scene because it serves as the prefab that the pool copies. It does
        // not loop, and 0.1 s of emission plus 0.1 s of lifetime ends it within about 18 frames.
        digging = engine::GameObject::Create("Digging", &engine::World::Get().templateScene())
                      ->AddComponent<engine::ParticleSystem>();
        digging->main().looping = false;
        digging->main().playOnAwake = false;
        digging->main().duration = 0.1f;
        digging->main().startLifetime = 0.1f;
        prefabs->DiggingParticlePrefab = digging;
        // The prefab container holds only a raw pointer, so the fixture keeps the shared one for
        // as long as the drill may read it.
        parts = std::make_shared<DrillContainer>();
        prefabs->DrillContainer = parts.get();

        // Holds back waking until Release, so the drill wakes with its references set and its
        // dependencies injected. Components added after the release would wake without that.
        engine::WakeBatch batch;
        root = engine::GameObject::Create("Drill");
        machine = engine::GameObject::Create("Machine");
        machine->transform().SetParent(&root->transform(), false);
        engine::GameObject* tipObject = engine::GameObject::Create("Tip");
        tipObject->transform().SetParent(&machine->transform(), false);
        // The tip sits one unit below the machine, on the drilling axis, which is the machine's
        // minus up.
        tipObject->transform().SetLocalPosition({0.0f, -1.0f, 0.0f});
        auto* sphere = tipObject->AddComponent<engine::SphereCollider>();
        sphere->SetIsTrigger(true);
        sphere->SetRadius(0.3f);
        tip = tipObject->AddComponent<DrillTip>();
        cone = engine::GameObject::Create("Cone");
        cone->transform().SetParent(&machine->transform(), false);
        engine::GameObject* sparksObject = engine::GameObject::Create("Sparks");
        sparksObject->transform().SetParent(&root->transform(), false);
        sparks = sparksObject->AddComponent<engine::ParticleSystem>();
        sparks->main().playOnAwake = false;

        drill = root->AddComponent<Drill>();
        flamer = root->AddComponent<DrillFlamer>();
        drill->m_DrillMachine = &machine->transform();
        drill->m_DrillingSparks = sparks;
        drill->m_DrillTip = tip;
        drill->m_DrillCone = cone;
        drill->m_Power = 0.5f;
        container->InjectGameObject(*root);
        batch.Release();
        // Lets the drill pass its first frame, so tests begin with a drill that has started and
        // switched its tip off.
        Frames(1);
    }

    void TearDown() override {
        // The scripted stick is global input state; left set, it would steer the drill of the next
        // test.
        engine::Input::SetScriptedStick({});
        RunFixture::TearDown();
    }

    // A level of `length` whose terrain is built at once; raises the level start.
    void StartLevel(float length) {
        // Kept in a member because InitializeLevel is handed a reference to it, and the drill asks
        // for the length long after this helper returns.
        levelData = std::make_shared<LevelData>();
        levelData->Length = length;
        engine::WakeBatch batch;
        engine::GameObject* levelObject = engine::GameObject::Create("Level");
        levelObject->AddComponent<InstantGenerator>();
        level = levelObject->AddComponent<Level>();
        container->InjectGameObject(*levelObject);
        batch.Release();
        // Comes after the release, so the level is already injected and awake when it calls on its
        // generator.
        level->InitializeLevel(*levelData);
    }

    void MakeAvailable(float length = 10.0f) {
        StartLevel(length);
        GameManager::ChangeGameState(GameState::Mining);
        // At 90 frames a second 100 frames are about 1.1 s, so the refresh is over before a test
        // sets or measures fuel.
        Frames(100); // the gauge's refresh takes 1 s
        ASSERT_TRUE(drill->isAvailable());
    }

    // The pointer is down for exactly one frame. The release is only set here and is seen by the
    // next frame a test runs.
    void Touch() {
        engine::Input::SetPointer(true, {200.0f, 200.0f});
        Frames(1);
        engine::Input::SetPointer(false, {200.0f, 200.0f});
    }

    // Negative y is the pull that drives the drill down, positive x a push to the right.
    void Stick(Vector2 value) { engine::Input::SetScriptedStick(value); }

    std::shared_ptr<DrillContainer> parts;
    std::shared_ptr<LevelData> levelData;
    engine::ParticleSystem* digging = nullptr;
    engine::GameObject* root = nullptr;
    engine::GameObject* machine = nullptr;
    engine::GameObject* cone = nullptr;
    engine::ParticleSystem* sparks = nullptr;
    DrillTip* tip = nullptr;
    Drill* drill = nullptr;
    DrillFlamer* flamer = nullptr;
    Level* level = nullptr;
};

TEST_F(DrillTest, IsCreatedUnavailableWaitingForATouchWithItsTipOff) {
    EXPECT_FALSE(drill->isAvailable());
    EXPECT_TRUE(drill->startCheck());
    EXPECT_FALSE(tip->collider()->enabled());
    // The tip takes the radius of RunSettings, not the 0.3 of its collider, and the power set on
    // the drill in SetUp.
    EXPECT_FLOAT_EQ(tip->m_Radius, 1.0f);
    EXPECT_FLOAT_EQ(tip->m_Power, 0.5f);
    EXPECT_EQ(HighScoreController::Instance()->m_Player.get(), &root->transform());
}

TEST_F(DrillTest, BecomesAvailableOnlyInMiningOnceTheTerrainIsBuilt) {
    GameManager::ChangeGameState(GameState::Mining);
    Frames(10);
    EXPECT_FALSE(drill->isAvailable()) << "no level built yet";
    StartLevel(12.0f);
    EXPECT_FLOAT_EQ(drill->levelLength(), 12.0f);
    Frames(1);
    EXPECT_TRUE(drill->isAvailable());
    // No frame runs between the state change and the check, so the drill has to react to the
    // change itself.
    GameManager::ChangeGameState(GameState::IdleArcade);
    EXPECT_FALSE(drill->isAvailable());
}

// Until the touch, neither a pull nor a sideways push may change the height, and the pull must
// burn nothing. Sparks follow the pull alone: they stop once the stick points sideways.
TEST_F(DrillTest, BeforeTheFirstTouchThePullOnlySparksSpinsAndSteers) {
    MakeAvailable();
    const float fuelBefore = fuel->m_Fuel;
    const engine::Quaternion coneBefore = cone->transform().localRotation();
    Stick({0.0f, -1.0f});
    Frames(10);
    EXPECT_FLOAT_EQ(root->transform().position().y, 0.0f);
    EXPECT_FLOAT_EQ(fuel->m_Fuel, fuelBefore);
    EXPECT_TRUE(sparks->isPlaying());
    EXPECT_FALSE(cone->transform().localRotation() == coneBefore);

    Stick({1.0f, 0.0f});
    Frames(5);
    EXPECT_FALSE(sparks->isPlaying());
    EXPECT_LT(machine->transform().up().x, -0.1f) << "a push to the right leans the drilling axis (minus up) right";
    EXPECT_FLOAT_EQ(root->transform().position().y, 0.0f);
}

TEST_F(DrillTest, AfterTheTouchAPullDrivesDownAtFullSpeedAndBurnsByThePull) {
    MakeAvailable();
    Touch();
    EXPECT_FALSE(drill->startCheck());
    EXPECT_TRUE(tip->collider()->enabled());
    const float fuelBefore = fuel->m_Fuel;
    // Half a pull scales the fuel but not the speed: 2 units a second for 90 frames gives 2 units
    // of depth, while 1 litre a second times 0.5 gives half a litre. The tolerances leave room for
    // one frame more or less, 2/90 = 0.022 units and 0.5/90 = 0.006 litres.
    Stick({0.0f, -0.5f});
    Frames(90);
    EXPECT_NEAR(root->transform().position().y, -2.0f, 0.03f) << "speed 2 for 1 s, whatever the pull";
    EXPECT_NEAR(fuelBefore - fuel->m_Fuel, 0.5f, 0.01f) << "rate 1 at half pull for 1 s";
}

TEST_F(DrillTest, ABiteHopsForAFifthOfASecondAndIgnoresBitesMeanwhile) {
    MakeAvailable();
    Touch();
    Frames(1);
    const Vector3 before = root->transform().position();
    const float fuelBefore = fuel->m_Fuel;
    // Invokes the tip's callback directly, so no terrain or physics contact is needed. The hop
    // begins inside the call: the state, tip, heat and fuel are checked before another frame.
    tip->HitCallback.Invoke();
    EXPECT_TRUE(drill->isJumping());
    EXPECT_FALSE(tip->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(flamer->m_TargetHeat, -1.0f);
    EXPECT_LT(fuel->m_Fuel, fuelBefore) << "a hop burns one frame at full pedal";

    // A bite during the hop changes neither the heat nor the hop.
    Frames(1);
    const float heat = flamer->m_TargetHeat;
    // The tip is inactive during a hop, so the handler is called directly to show that the drill
    // itself turns the second bite away.
    drill->OnHit();
    EXPECT_FLOAT_EQ(flamer->m_TargetHeat, heat);

    Stick({0.0f, -1.0f});
    Frames(14); // 15 of the hop's 18 frames
    EXPECT_TRUE(drill->isJumping());
    // That makes 19 frames since the bite, one past the end of the hop. A driven frame covers only
    // about 0.022 units, so most of the drop of over 0.09 must happen during the hop.
    Frames(4);
    EXPECT_FALSE(drill->isJumping());
    EXPECT_TRUE(tip->gameObject().activeSelf());
    EXPECT_LT(root->transform().position().y, before.y - 0.09f);
    EXPECT_EQ(engine::ObjectPool::CountAll(digging->gameObject()), 1u) << "one digging particle per hop";
}

TEST_F(DrillTest, TheDiggingParticleGoesBackToItsPoolWhenItEndsOrWhenTheDrillGoes) {
    MakeAvailable();
    Touch();
    drill->OnHit();
    // 60 frames are 0.67 s, well past the 0.2 s the particle can last, so it has ended and
    // returned by itself.
    Frames(60);
    EXPECT_EQ(engine::ObjectPool::CountInactive(digging->gameObject()), 1u);

    drill->OnHit();
    ASSERT_EQ(engine::ObjectPool::CountInactive(digging->gameObject()), 0u);
    // Three frames are 0.033 s, less than the particle's 0.1 s duration, so its return here can
    // only come from the drill being destroyed.
    engine::Object::Destroy(root);
    Frames(3);
    EXPECT_EQ(engine::ObjectPool::CountInactive(digging->gameObject()), 1u);
}

TEST_F(DrillTest, ADriveThatEmptiesTheGaugeStopsTheDrillAndTheSparksHalfASecondLater) {
    MakeAvailable();
    Touch();
    // A full pull burns 1/90 = 0.011 litres a frame, so the first frame leaves about 0.009 and the
    // second empties the gauge.
    fuel->m_Fuel = 0.02f;
    Stick({0.0f, -1.0f});
    Frames(3);
    EXPECT_FALSE(drill->isAvailable());
    EXPECT_TRUE(sparks->isPlaying());
    const float y = root->transform().position().y;
    // Half a second is 45 frames. Emptied in frame 2, the gauge is 43 frames past empty here and
    // 49 after the next six, so the two checks lie on either side of the moment the sparks stop.
    Frames(42);
    EXPECT_TRUE(sparks->isPlaying());
    Frames(6);
    EXPECT_FALSE(sparks->isPlaying());
    EXPECT_FLOAT_EQ(root->transform().position().y, y);
}

TEST_F(DrillTest, AHopThatEmptiesTheGaugeLeavesTheDrillAvailable) {
    MakeAvailable();
    Touch();
    // The hop burns about 0.011 litres, more than is left. Unlike an emptying drive, this must not
    // make the drill unavailable.
    fuel->m_Fuel = 0.001f;
    drill->OnHit();
    EXPECT_TRUE(fuel->isFuelEmpty());
    // Outlasts the 18 frames of the hop, yet these 30 and the 10 below stay short of the 45 after
    // which an empty gauge ends the level.
    Frames(30);
    EXPECT_TRUE(drill->isAvailable());
    Stick({0.0f, -1.0f});
    const float y = root->transform().position().y;
    Frames(10);
    EXPECT_LT(root->transform().position().y, y) << "still drivable until the return to the base";
}

struct DepthCase {
    float y;
    float length;
    bool success;
};

class DrillDepthTest : public DrillTest, public ::testing::WithParamInterface<DepthCase> {};

// Neither Mining nor a touch is needed: the level start supplies the length, the position supplies
// the depth, and the end signal alone brings the verdict.
TEST_P(DrillDepthTest, SucceedsOnlyDeeperThanTheLevel) {
    int successes = 0;
    GameSignals::LevelSuccessSignal.Add(engine::Delegate<void()>::Keyed(this, [&] { ++successes; }));
    StartLevel(GetParam().length);
    root->transform().SetPosition({0.0f, GetParam().y, 0.0f});
    GameSignals::LevelEndSignal.Invoke();
    EXPECT_EQ(successes, GetParam().success ? 1 : 0);
    EXPECT_EQ(log.Contains("Level Success!"), GetParam().success);
}

INSTANTIATE_TEST_SUITE_P(Table, DrillDepthTest,
                         ::testing::Values(DepthCase{-10.0f, 10.0f, false}, DepthCase{-10.5f, 10.0f, true},
                                           DepthCase{-3.0f, 10.0f, false}, DepthCase{0.0f, 0.0f, false},
                                           DepthCase{-0.1f, 0.0f, true}));

TEST_F(DrillTest, TheSuccessMessageNamesDepthAndLength) {
    StartLevel(10.0f);
    root->transform().SetPosition({0.0f, -12.5f, 0.0f});
    GameSignals::LevelEndSignal.Invoke();
    // The depth is written as a positive number although the drill's y is -12.5.
    EXPECT_TRUE(log.Contains("Level Success! 12.5 / 10"));
}

// The gun list is read one place lower than the level: level 1 takes entry 0 and level 2 entry 1.
// Level 0 has no such entry and falls back to the last one, also 1. Engine meshes and cone factors
// use the level itself, so level 7 ends at entry 2 and at 1.5.
struct PartCase {
    int level;
    int engineIndex; // -1: none
    int gunIndex;
    float coneScale;
};

class DrillContainerTest : public ::testing::TestWithParam<PartCase> {};

TEST_P(DrillContainerTest, TakesTheEntryOfTheLevelOrTheLast) {
    DrillContainer c;
    // The container lists hold raw pointers, so this vector keeps the meshes alive. They are told
    // apart by address only.
    std::vector<std::shared_ptr<engine::Mesh>> meshes;
    for (int i = 0; i < 3; ++i)
        meshes.push_back(std::make_shared<engine::Mesh>());
    // The lists differ in length, so each getter has to fall back on the size of its own list:
    // level 2 is still inside this one but past the end of the cone factors.
    c.EngineMeshes = {meshes[0].get(), meshes[1].get(), meshes[2].get()};
    c.BombGunMeshes = {meshes[0].get(), meshes[1].get()};
    c.DrillConeScaleFactors = {1.0f, 1.5f};
    const PartCase& p = GetParam();
    EXPECT_EQ(c.GetDrillMesh(p.level), meshes[static_cast<std::size_t>(p.engineIndex)].get());
    EXPECT_EQ(c.GetDrillBombGunMesh(p.level), meshes[static_cast<std::size_t>(p.gunIndex)].get());
    EXPECT_FLOAT_EQ(c.GetDrillConeScaleFactor(p.level), p.coneScale);
    EXPECT_EQ(c.GetDrillConeMesh(p.level), nullptr) << "an empty list has no entry";
}

INSTANTIATE_TEST_SUITE_P(Table, DrillContainerTest,
                         ::testing::Values(PartCase{0, 0, 1, 1.0f}, PartCase{1, 1, 0, 1.5f}, PartCase{2, 2, 1, 1.5f},
                                           PartCase{7, 2, 1, 1.5f}));

} // namespace
