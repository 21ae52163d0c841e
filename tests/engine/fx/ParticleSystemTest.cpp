/*
 * Steps particle systems through fixed frames and checks counts, clocks and positions. Make
 * returns a system on an inactive object, so a test can set up its modules before SetActive(true)
 * starts it; from there Frames moves time on. Expected numbers follow from the frame count times
 * kDt. The long lifetime given by Make keeps particles from dying where a test counts emissions,
 * and tests about ageing shorten it.
 */
#include "EngineTest.h"

#include "engine/content/AssetDatabase.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::GameObject;
using engine::ParticleSystem;
using engine::Vector3;

// One frame at 60 per second, so 60 frames make one second of simulated time.
constexpr float kDt = 1.0f / 60.0f;

class ParticleSystemTest : public engine::testing::EngineTest {
protected:
    // A long-lived looping emitter (particles outlive the test) unless a test changes it.
    ParticleSystem* Make(const char* name = "Fx", bool playOnAwake = true) {
        GameObject* go = GameObject::Create(name);
        // Deactivated before the component is added; otherwise a playOnAwake system could start
        // before the test has set it up.
        go->SetActive(false);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->main().startLifetime = 100.0f;
        ps->main().playOnAwake = playOnAwake;
        return ps;
    }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateFromTheFirstFrameAfterItIsEnabled) {
    ParticleSystem* ps = Make();
    ps->emission().rateOverTime = 10.0f;
    EXPECT_FALSE(ps->isPlaying());
    ps->gameObject().SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    // 120 frames are 2 s, which at 10 per second gives 20 particles. The margin of one allows for
    // rounding in the summed frame times.
    Frames(120, kDt);
    EXPECT_NEAR(ps->particleCount(), 20, 1);
    EXPECT_NEAR(ps->time(), 2.0f, 1e-3f);
}

TEST_F(ParticleSystemTest, BurstsFireOncePerCycle) {
    ParticleSystem* ps = Make();
    ps->emission().rateOverTime = 0.0f;
    ps->main().duration = 1.0f;
    // Each entry is a time within the cycle and a count, so a full cycle of 1 s emits 5 + 3 = 8.
    ps->emission().bursts = {{0.0f, 5}, {0.5f, 3}};
    ps->gameObject().SetActive(true);
    Frames(1, kDt);
    EXPECT_EQ(ps->particleCount(), 5);
    Frames(32, kDt); // 0.55 s
    EXPECT_EQ(ps->particleCount(), 8);
    // 126 frames in total: two cycles of 8 plus the opening burst of 5 make 21, none having died.
    Frames(93, kDt); // 2.1 s: two whole cycles and the start of a third
    EXPECT_EQ(ps->particleCount(), 21);
}

TEST_F(ParticleSystemTest, ANonLoopingSystemPlaysUntilItsLastParticleDies) {
    ParticleSystem* ps = Make();
    ps->main().looping = false;
    ps->main().duration = 1.0f;
    ps->main().startLifetime = 0.5f;
    ps->emission().rateOverTime = 20.0f;
    ps->gameObject().SetActive(true);
    // Emission ends at 1 s, while particles born in the last half second are still alive: the
    // system counts as playing but no longer as emitting.
    Frames(63, kDt); // 1.05 s
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_GT(ps->particleCount(), 0);
    ASSERT_TRUE(FramesUntil([&] { return !ps->isPlaying(); }, 200, kDt));
    EXPECT_TRUE(ps->isStopped());
    // The last particle is born near 1 s and lives 0.5 s, so the end comes near 1.5 s.
    EXPECT_NEAR(engine::Time::time(), 1.5f, 0.05f);
    // Play starts it again from the beginning.
    ps->Play();
    EXPECT_TRUE(ps->isEmitting());
    Frames(1, kDt);
    // Equal to a single frame, so the clock restarted rather than carrying on from the first run.
    EXPECT_NEAR(ps->time(), kDt, 1e-5f);
}

TEST_F(ParticleSystemTest, StopLetsParticlesAgeOutUnlessAskedToClear) {
    ParticleSystem* ps = Make();
    ps->main().startLifetime = 0.5f;
    ps->emission().rateOverTime = 30.0f;
    ps->gameObject().SetActive(true);
    // Half a second at 30 per second makes about 15 particles, with hardly any old enough to have
    // died.
    Frames(30, kDt);
    const int alive = ps->particleCount();
    ASSERT_GT(alive, 10);
    ps->Stop();
    // False at once although particles remain, unlike a system that runs out by itself, which
    // counts as playing until the last one dies.
    EXPECT_FALSE(ps->isPlaying());
    Frames(1, kDt);
    EXPECT_LE(ps->particleCount(), alive); // none added
    EXPECT_GT(ps->particleCount(), 0);
    // 32 frames since Stop, about 0.53 s, exceed the lifetime of 0.5 s, so even the newest
    // particle is gone.
    Frames(31, kDt);
    EXPECT_EQ(ps->particleCount(), 0);

    ps->Play();
    Frames(10, kDt);
    ASSERT_GT(ps->particleCount(), 0);
    ps->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, MaxParticlesCapsTheCount) {
    ParticleSystem* ps = Make();
    ps->main().maxParticles = 7;
    ps->emission().bursts = {{0.0f, 50}};
    ps->gameObject().SetActive(true);
    // The rate is left at its default, so the cap must hold against later emission as well as the
    // burst of 50.
    Frames(30, kDt);
    EXPECT_EQ(ps->particleCount(), 7);
}

TEST_F(ParticleSystemTest, ParticlesLeaveTheirShapeAtTheStartSpeed) {
    ParticleSystem* sphere = Make("Sphere");
    sphere->shape().shapeType = ParticleSystem::ShapeType::Sphere;
    sphere->shape().radius = 2.0f;
    sphere->main().startSpeed = 3.0f;
    sphere->emission().bursts = {{0.0f, 200}};
    // Shape type, start speed, colour and size keep their defaults, which the checks on this
    // system pin down.
    ParticleSystem* cone = Make("Cone");
    cone->shape().radius = 0.5f;
    cone->shape().angle = 30.0f;
    cone->emission().bursts = {{0.0f, 200}};
    sphere->gameObject().SetActive(true);
    cone->gameObject().SetActive(true);
    Frames(1, kDt);
    ASSERT_EQ(sphere->particleCount(), 200);
    for (const auto& p : sphere->particles()) {
        // Particles have already moved for one frame, so this steps back to the point of birth.
        const Vector3 start = p.position - p.velocity * kDt;
        EXPECT_LE(start.magnitude(), 2.0f + 1e-4f);
        EXPECT_NEAR(p.velocity.magnitude(), 3.0f, 1e-4f);
        // The emitter sits at the origin, so start is also the direction from the centre; a
        // positive product means moving away from it.
        EXPECT_GT(Vector3::Dot(start, p.velocity), 0.0f); // outwards
    }
    ASSERT_EQ(cone->particleCount(), 200);
    for (const auto& p : cone->particles()) {
        EXPECT_LE(Vector3::Angle(Vector3::forward(), p.velocity), 30.0f + 1e-3f);
        EXPECT_NEAR(p.velocity.magnitude(), 5.0f, 1e-4f);
        EXPECT_EQ(p.color, engine::Color::white());
        EXPECT_EQ(p.size, 1.0f);
    }
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayWhereTheyWereEmitted) {
    for (auto space : {ParticleSystem::SimulationSpace::World, ParticleSystem::SimulationSpace::Local}) {
        const bool world = space == ParticleSystem::SimulationSpace::World;
        SCOPED_TRACE(world ? "world" : "local");
        ParticleSystem* ps = Make();
        ps->main().simulationSpace = space;
        // Without speed or radius the particle sits exactly on the emitter, so positions can be
        // compared without a tolerance.
        ps->main().startSpeed = 0.0f;
        ps->shape().radius = 0.0f;
        ps->emission().bursts = {{0.0f, 1}};
        ps->transform().SetPosition(Vector3(10, 0, 0));
        ps->gameObject().SetActive(true);
        Frames(1, kDt);
        ps->transform().SetPosition(Vector3(20, 0, 0));
        Frames(1, kDt);
        ASSERT_EQ(ps->particleCount(), 1);
        // Emitted at x = 10, after which the emitter moves to 20. In world space the particle
        // stays at 10; in local space its position is relative to the emitter and reads 0.
        EXPECT_EQ(ps->particles()[0].position, world ? Vector3(10, 0, 0) : Vector3(0, 0, 0));
        GameObject::DestroyImmediate(&ps->gameObject());
    }
}

TEST_F(ParticleSystemTest, PlayAndStopReachChildSystemsWhenAsked) {
    // With playOnAwake off, activation starts nothing, so the playing states below come from the
    // Play and Stop calls.
    ParticleSystem* parent = Make("Parent", false);
    ParticleSystem* child = Make("Child", false);
    child->transform().SetParent(&parent->transform(), false);
    parent->gameObject().SetActive(true);
    child->gameObject().SetActive(true);
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    // False limits the call to this system; calls without an argument include the children.
    parent->Stop(false);
    EXPECT_FALSE(parent->isPlaying());
    EXPECT_TRUE(child->isPlaying());
    parent->Stop();
    EXPECT_FALSE(child->isPlaying());
    parent->Play(false);
    EXPECT_FALSE(child->isPlaying());
}

TEST_F(ParticleSystemTest, DeactivationStopsAndClearsAndReactivationReplays) {
    ParticleSystem* ps = Make();
    ps->gameObject().SetActive(true);
    Frames(30, kDt);
    ASSERT_GT(ps->particleCount(), 0);
    ps->gameObject().SetActive(false);
    EXPECT_TRUE(ps->isStopped());
    ps->gameObject().SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    // Checked before another frame runs, so it must be exactly 0: the clock restarted instead of
    // resuming from 0.5 s.
    EXPECT_EQ(ps->time(), 0.0f);
}

TEST_F(ParticleSystemTest, AuthoredModulesLoadAndCopy) {
    const std::string oldRoot = engine::AssetDatabase::root();
    engine::AssetDatabase::SetRoot(QUARRIX_SOURCE_DIR "/tests/engine/fx/fixtures");
    GameObject* sparks = engine::AssetDatabase::Load<GameObject>("templates/Sparks");
    ASSERT_NE(sparks, nullptr);
    auto* ps =
        engine::Instantiate(*sparks, Vector3(0, 0, 5), engine::Quaternion::identity())->GetComponent<ParticleSystem>();
    // The copy no longer needs the fixture root, so the process-wide setting goes back before its
    // modules are checked.
    engine::AssetDatabase::SetRoot(oldRoot);
    ASSERT_NE(ps, nullptr);
    EXPECT_EQ(ps->main().duration, 0.5f);
    EXPECT_FALSE(ps->main().looping);
    EXPECT_EQ(ps->main().maxParticles, 50);
    EXPECT_EQ(ps->main().simulationSpace, ParticleSystem::SimulationSpace::World);
    EXPECT_EQ(ps->shape().shapeType, ParticleSystem::ShapeType::Sphere);
    ASSERT_EQ(ps->emission().bursts.size(), 2u);
    EXPECT_EQ(ps->emission().bursts[1].count, 4);
    EXPECT_FALSE(ps->isPlaying()); // playOnAwake is off

    ps->Play();
    ASSERT_TRUE(FramesUntil([&] { return !ps->isPlaying(); }, 200, kDt));
    // The last burst (0.25 s) lives 0.25 s, as long as the emission lasts: done just after 0.5 s.
    EXPECT_GE(engine::Time::time(), 0.5f);
    // The upper bound leaves 0.06 s, a little over three frames, for the step in which the last
    // particle is removed.
    EXPECT_LT(engine::Time::time(), 0.56f);
    // Neither loading the template nor playing the copy may log a warning.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

} // namespace
