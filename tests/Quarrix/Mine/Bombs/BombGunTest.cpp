/*
 * Drives a gun built from its content template through scripted stick and key input, then checks
 * the countdown, the volleys and the flight, blast and cuts of the bombs. Time advances only
 * through Frames, and the expected numbers assume steps of 1/90 s, so 0.2 s is 18 frames and a 0.5
 * s flight is 45. Shots and blasts are observed from outside, by counting pooled instances and
 * recorded haptic events. Those counts build up within a test, so the frame at which one is read
 * matters as much as its value.
 */
#include "Quarrix/Mine/MineTestSupport.h"

#include "Project/Quarrix/Core/GameManager.h"
#include "Project/Quarrix/Mine/Bombs/Bomb.h"
#include "Project/Quarrix/Mine/Bombs/BombGun.h"
#include "Project/Quarrix/Mine/Fuel/FuelController.h"
#include "Project/Quarrix/Mine/Terrain/DeformPlane.h"

#include "engine/content/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/Input.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/mesh/MeshBuilders.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/physics/MeshCollider.h"
#include "engine/pool/ObjectPool.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace Project::Quarrix;
using engine::GameObject;
using engine::Input;
using engine::Vector3;

// The result serves both as the source for Instantiate and as the key for pool counts, so the
// counts rely on the gun drawing from the same loaded template.
const GameObject& Template(const char* id) {
    return *engine::AssetDatabase::Load<GameObject>(id);
}

// Counts since SetUp cleared the log, not since the last call. In these tests LightImpact marks a
// barrel firing and Warning marks a bomb exploding.
std::size_t Count(engine::HapticPreset preset) {
    const auto& events = engine::Haptics::Recorded();
    return static_cast<std::size_t>(std::count_if(events.begin(), events.end(), [&](const engine::HapticEvent& e) {
        return e.kind == engine::HapticEventKind::Preset && e.preset == preset;
    }));
}

// Each test starts in the Mining state with an armed two-barrel gun and short, round settings that
// the frame counts are worked out from.
class BombGunTest : public quarrix_test::MineTest {
protected:
    void SetUp() override {
        MineTest::SetUp();
        // The recorded events are global, so without this an earlier test's shots would be counted
        // here.
        engine::Haptics::ClearRecorded();
        GameObject* stick = GameObject::Create("Joystick");
        joystick = stick->AddComponent<engine::OnScreenJoystick>();
        gun = engine::Instantiate(Template("templates/Gun"))->GetComponent<BombGun>();
        // These must be set before Initialize, which arms the countdown from Cooldown.
        settings.Cooldown = 3.0f;
        settings.Duration = 0.5f;
        settings.Radius = 1.0f;
        settings.Power = 0.1f;
        gun->Initialize(prefabs, settings, joystick);
        GameManager::ChangeGameState(GameState::Mining);
    }
    void TearDown() override {
        // The scripted stick is global input state; left pulled, it would run the countdown in the
        // next test.
        Input::SetScriptedStick({0, 0});
        MineTest::TearDown();
    }
    // Counts bomb instances the pool has made, whether flying or handed back, so a reused bomb
    // would not add to it. The tests that expect shots read it within 21 frames, before the first
    // 45-frame flight ends.
    std::size_t Fired() const { return engine::ObjectPool::CountAll(Template("templates/Bomb")); }
    // Holds the key for exactly one frame and releases it before returning, so a second call is a
    // fresh press. That frame already fires the first barrel, and later frame counts start after
    // it.
    void PressSpace() {
        Input::BeginFrame();
        Input::SetKey(engine::KeyCode::Space, true);
        Frames(1);
        Input::BeginFrame();
        Input::SetKey(engine::KeyCode::Space, false);
    }
    // Frames until the next volley starts (it resets the countdown); -1 when none within `limit`.
    int FramesToVolley(int limit) {
        for (int i = 1; i <= limit; ++i) {
            // The countdown only falls between volleys, so a rise over one frame can only be the
            // reset.
            const float before = gun->fireTime();
            Frames(1);
            if (gun->fireTime() > before)
                return i;
        }
        return -1;
    }

    engine::OnScreenJoystick* joystick = nullptr;
    BombGun* gun = nullptr;
    BombGunSettings settings;
};

TEST_F(BombGunTest, InitializeArmsTheGunWithAFullCooldown) {
    EXPECT_TRUE(gun->IsReady());
    EXPECT_FLOAT_EQ(gun->fireTime(), 3.0f);
    EXPECT_FLOAT_EQ(gun->bombSettings().Duration, 0.5f);
    ASSERT_EQ(gun->binds().size(), 2u);
    EXPECT_EQ(gun->binds()[0].Path.size(), 2u);
}

TEST_F(BombGunTest, CountsDownOnlyWhileTheStickIsPulledDown) {
    // Cooldown 3 and two barrels: 3 s of pulling to the first volley, then 3 + 2 x 0.2 s to each later one.
    Input::SetScriptedStick({0, -1});
    const int first = FramesToVolley(400);
    // 3 s is 270 frames; the tolerance allows two frames of rounding either way.
    EXPECT_NEAR(static_cast<float>(first) / 90.0f, 3.0f, 2.5f / 90.0f);
    EXPECT_FLOAT_EQ(gun->fireTime(), 3.4f);
    const int second = FramesToVolley(400);
    EXPECT_NEAR(static_cast<float>(second) / 90.0f, 3.4f, 2.5f / 90.0f);

    // Half way, the stick is released (or only pushed sideways): the countdown holds.
    Frames(150);
    // 150 frames use about 1.67 s of the 3.4 s, leaving about 1.73 s.
    const float left = gun->fireTime();
    Input::SetScriptedStick({1, 0});
    Frames(200);
    Input::SetScriptedStick({0, 0});
    Frames(200);
    EXPECT_FLOAT_EQ(gun->fireTime(), left);
    // Two volleys of two barrels; the second volley's last shot fell within the 150 frames above.
    EXPECT_EQ(Count(engine::HapticPreset::LightImpact), 4u);
    // A slight pull counts at the full rate: the frames before the pause and after it still add up
    // to 3.4 s.
    Input::SetScriptedStick({0, -0.3f});
    const int third = FramesToVolley(400);
    EXPECT_NEAR(static_cast<float>(third + 150) / 90.0f, 3.4f, 2.5f / 90.0f);
    // Only the third volley's first barrel has fired by now; its second is due 0.2 s later.
    EXPECT_EQ(Count(engine::HapticPreset::LightImpact), 5u);
}

TEST_F(BombGunTest, HoldsAtTheBase) {
    GameManager::ChangeGameState(GameState::IdleArcade);
    Input::SetScriptedStick({0, -1});
    // Longer than the 270 frames a full cooldown takes, so a running countdown would show.
    Frames(400);
    EXPECT_FLOAT_EQ(gun->fireTime(), 3.0f);
    PressSpace();
    EXPECT_EQ(Fired(), 0u);
}

TEST_F(BombGunTest, VolleyFiresEachBarrelAFifthOfASecondApart) {
    PressSpace();
    EXPECT_FLOAT_EQ(gun->fireTime(), 3.4f);
    ASSERT_EQ(Fired(), 1u);
    EXPECT_EQ(Count(engine::HapticPreset::LightImpact), 1u);
    // 16 frames are 0.178 s, just short of the second barrel's 0.2 s; the next three make 0.211 s,
    // just past it.
    Frames(16);
    EXPECT_EQ(Fired(), 1u);
    Frames(3);
    EXPECT_EQ(Fired(), 2u);
    EXPECT_EQ(Count(engine::HapticPreset::LightImpact), 2u);
    // Space does not wait for the countdown, and a second volley runs beside the first.
    PressSpace();
    EXPECT_EQ(Fired(), 3u);
}

TEST_F(BombGunTest, MuzzleFlashPlaysAtTheBarrelThenStopsAndGoesBack) {
    PressSpace();
    std::vector<engine::ParticleSystem*> flashes;
    for (engine::ParticleSystem* p : engine::World::Get().FindObjectsOfType<engine::ParticleSystem>())
        if (p->name() == "Flash")
            flashes.push_back(p);
    // Only one so far, as the second barrel's flash comes 18 frames later.
    ASSERT_EQ(flashes.size(), 1u);
    engine::ParticleSystem* flash = flashes[0];
    const engine::Transform* left = gun->binds()[0].Barrel.get();
    EXPECT_LT(Vector3::Distance(flash->transform().position(), left->position()), 1e-5f);
    // The absolute value is taken because a quaternion and its negative are the same rotation.
    EXPECT_GT(std::abs(engine::Quaternion::Dot(flash->transform().rotation(), left->rotation())), 0.99999f);
    EXPECT_TRUE(flash->isPlaying());
    // The fixture's flash loops in 0.3 s cycles: it is stopped after one and handed back.
    int frames = 0;
    while (flash->gameObject().activeSelf() && frames < 60) {
        EXPECT_TRUE(flash->isPlaying());
        Frames(1);
        ++frames;
    }
    // 0.3 s at 90 frames a second. The second barrel's flash, begun around frame 18, is still
    // playing, which is why just one is back in the pool.
    EXPECT_EQ(frames, 27);
    EXPECT_FALSE(flash->isPlaying());
    EXPECT_EQ(engine::ObjectPool::CountInactive(Template("templates/Flash")), 1u);
}

TEST_F(BombGunTest, AfterTheFuelRanOutNothingFires) {
    FuelController::OnFuelEmpty().Invoke();
    EXPECT_FALSE(gun->IsReady());
    Input::SetScriptedStick({0, -1});
    Frames(400);
    PressSpace();
    EXPECT_EQ(Fired(), 0u);
}

TEST_F(BombGunTest, DeactivatedGunIsHiddenAndUnready) {
    gun->Deactivate();
    EXPECT_FALSE(gun->IsReady());
    EXPECT_FALSE(gun->gameObject().activeSelf());
}

TEST_F(BombGunTest, DestroyedGunNoLongerListensToTheGauge) {
    engine::Object::Destroy(&gun->gameObject());
    // Destruction takes effect with the frame, and only then can the gun have dropped its handler
    // from the shared event.
    Frames(1);
    EXPECT_EQ(FuelController::OnFuelEmpty().Count(), 0u);
}

// ---- bombs ----

TEST_F(BombGunTest, BombFliesItsPathAndExplodesAtTheEnd) {
    PressSpace();
    const auto bombs = engine::World::Get().FindObjectsOfType<Bomb>();
    ASSERT_EQ(bombs.size(), 1u);
    Bomb* bomb = bombs[0];
    EXPECT_TRUE(bomb->IsAlive());
    const engine::Transform& left = *gun->binds()[0].Barrel;
    const Vector3 end = gun->binds()[0].Path[1]->position();
    Frames(22);
    // Half way along the curve, well away from both ends.
    EXPECT_GT(Vector3::Distance(bomb->transform().position(), left.position()), 0.5f);
    EXPECT_GT(Vector3::Distance(bomb->transform().position(), end), 0.5f);
    EXPECT_EQ(Count(engine::HapticPreset::Warning), 0u);
    // 46 frames in all, one past the 45-frame flight. The second bomb left 18 frames later and is
    // still in the air, so a single Warning is expected.
    Frames(24);
    EXPECT_FALSE(bomb->gameObject().activeSelf());
    EXPECT_EQ(Count(engine::HapticPreset::Warning), 1u);
    // It ended within the random spread of the last point.
    const Vector3 landed = bomb->transform().position();
    EXPECT_LE(std::abs(landed.x - end.x), 0.2f + 1e-4f);
    EXPECT_LE(std::abs(landed.y - end.y), 0.2f + 1e-4f);
    EXPECT_LE(std::abs(landed.z - end.z), 0.2f + 1e-4f);
    // The explosion plays there for its duration (1 s in the fixture), then goes back.
    const GameObject& explosion = Template("templates/Explosion");
    ASSERT_EQ(engine::ObjectPool::CountAll(explosion), 1u);
    EXPECT_EQ(engine::ObjectPool::CountInactive(explosion), 0u);
    // Two frames more than the 1 s explosion. The second bomb's explosion starts during this wait
    // and outlasts it, so only one instance is back.
    Frames(92);
    EXPECT_EQ(engine::ObjectPool::CountInactive(explosion), 1u);
}

TEST_F(BombGunTest, SinglePointPathEndsNearThatPoint) {
    PressSpace();
    // Past the 18 frames the second barrel waits, so both bombs exist; the one at index 1 is taken
    // as the second barrel's.
    Frames(19);
    const auto bombs = engine::World::Get().FindObjectsOfType<Bomb>(true);
    ASSERT_EQ(bombs.size(), 2u);
    Bomb* right = bombs[1];
    const Vector3 target = gun->binds()[1].Path[0]->position();
    Frames(50);
    EXPECT_FALSE(right->gameObject().activeSelf());
    // The random spread is up to 0.2 on each axis.
    EXPECT_LE(Vector3::Distance(right->transform().position(), target), 0.2f * 1.7321f + 1e-4f);
    // Shows that the bomb travelled, rather than ending where it started.
    EXPECT_GT(Vector3::Distance(right->transform().position(), gun->binds()[1].Barrel->position()), 1.0f);
}

TEST_F(BombGunTest, BombTurnsToItsBarrelAndSpins) {
    PressSpace();
    Bomb* bomb = engine::World::Get().FindObjectsOfType<Bomb>()[0];
    const engine::Quaternion before = bomb->transform().rotation();
    const float dt = 1.0f / 90.0f;
    Frames(1, dt);
    // Multiplying on the right turns the bomb about its own axes, at 50, 125 and 500 degrees a
    // second; one frame adds about 0.56, 1.39 and 5.56 degrees.
    const engine::Quaternion expected = before * engine::Quaternion::Euler(50 * dt, 125 * dt, 500 * dt);
    EXPECT_GT(std::abs(engine::Quaternion::Dot(bomb->transform().rotation(), expected)), 0.99999f);
}

// Three chunks in a row facing the camera; a bomb flies across their surfaces.
TEST_F(BombGunTest, BombCutsEveryChunkItEntersOnce) {
    std::vector<DeformPlane*> planes;
    for (int i = 0; i < 3; ++i) {
        GameObject* chunk = GameObject::Create("Chunk" + std::to_string(i));
        // The planes are 4 wide, so they meet edge to edge and cover x from -2 to 10.
        chunk->transform().SetPosition({4.0f * static_cast<float>(i), 0, 0});
        chunk->transform().SetEulerAngles({-90, 0, 0});
        chunk->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::MeshBuilders::Plane(4, 4, 16, 16));
        chunk->AddComponent<engine::MeshCollider>();
        chunk->AddComponent<TerrainChunk>();
        planes.push_back(chunk->AddComponent<DeformPlane>());
    }
    GameObject* far = GameObject::Create("Far");
    far->transform().SetPosition({0, 20, 0});
    GameObject* a = GameObject::Create("A");
    a->transform().SetPosition({5, 0, 0});
    GameObject* b = GameObject::Create("B");
    // One unit beyond the last chunk's edge at 10, so the 0.2 spread cannot end the flight short
    // of crossing all three.
    b->transform().SetPosition({11, 0, 0});
    BombBinds binds;
    binds.Barrel = &far->transform();
    binds.Path = {&a->transform(), &b->transform()};
    BombGunSettings cut = settings;
    cut.Duration = 1.0f;
    cut.Power = 0.02f; // shallow: the bomb keeps touching what it cut, so each chunk is entered once
    Frames(1);

    std::vector<std::uint64_t> before;
    for (DeformPlane* p : planes)
        before.push_back(p->GetComponent<engine::MeshFilter>()->sharedMesh()->changeCount());
    // The cost of one cut in change counts, measured on a chunk of its own.
    planes[0]->DeformThisPlane({100, 100, 100}, 0, 0);
    // One cut may raise the count by more than one, so the cost is measured with a cut of zero
    // radius and power, far from the chunk.
    const std::uint64_t perCut = planes[0]->GetComponent<engine::MeshFilter>()->sharedMesh()->changeCount() - before[0];
    // Takes the measuring cut out of the first chunk's baseline, leaving only what the bomb does.
    before[0] += perCut;

    GameObject* bombObject =
        engine::ObjectPool::Get(Template("templates/Bomb"), {-1, 0, 0}, engine::Quaternion::identity());
    Bomb* bomb = bombObject->GetComponent<Bomb>();
    // Start on the surface left of the first chunk's centre.
    bomb->transform().SetPosition({-1, 0, 0});
    bomb->Fire(binds, cut, nullptr);
    Frames(100);
    for (std::size_t i = 0; i < planes.size(); ++i) {
        const auto now = planes[i]->GetComponent<engine::MeshFilter>()->sharedMesh()->changeCount();
        // Equality catches both failures: a missed chunk gives 0 and a chunk cut twice gives
        // double.
        EXPECT_EQ(now - before[i], perCut) << "chunk " << i;
    }
    // The cut is at the bomb's position with the gun level's radius and power.
    float deepest = 0.0f;
    // Vertices are in the plane's own space, where y is the surface normal, so digging makes y
    // negative whatever the chunk's rotation.
    for (const Vector3& v : planes[1]->GetComponent<engine::MeshFilter>()->sharedMesh()->vertices())
        deepest = std::min(deepest, v.y);
    EXPECT_LT(deepest, -0.01f);
    // A single cut goes no deeper than Power, 0.02; the small extra is for float rounding.
    EXPECT_GE(deepest, -0.02f - 1e-6f);
}

} // namespace
