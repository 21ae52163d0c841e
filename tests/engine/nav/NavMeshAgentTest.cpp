/*
 * Drives one NavMeshAgent in frames of 1/60 s and checks how it speeds up, brakes, keeps to
 * walkable areas and reacts to Move, Warp, stopping and disabling. SetDestination only sets a
 * path, which is walked while Frames or FramesUntil run, whereas Move and Warp change the position
 * at once. Tests that add no area let the agent walk anywhere.
 */
#include "EngineTest.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshArea.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using engine::GameObject;
using engine::NavMeshAgent;
using engine::Vector3;

constexpr float kDt = 1.0f / 60.0f;

class NavMeshAgentTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* go = GameObject::Create("Worker");
        go->transform().SetPosition(Vector3(0, 1, 0));
        agent = go->AddComponent<NavMeshAgent>();
        agent->SetSpeed(2.0f);
        agent->SetAcceleration(4.0f);
    }
    engine::NavMeshArea* AddArea(const Vector3& center, const Vector3& size) {
        auto* area = GameObject::Create("Ground")->AddComponent<engine::NavMeshArea>();
        area->SetCenter(center);
        area->SetSize(size);
        return area;
    }
    Vector3 position() const { return agent->transform().position(); }

    NavMeshAgent* agent = nullptr;
};

TEST_F(NavMeshAgentTest, WalksStraightOnTheGroundAcceleratingToItsSpeedAndArrivesExactly) {
    ASSERT_TRUE(agent->SetDestination(Vector3(10, 5, 0)));
    EXPECT_TRUE(agent->hasPath());
    // The destination lies 4 higher than the agent, yet 10 remain: height does not count towards
    // the distance.
    EXPECT_FLOAT_EQ(agent->remainingDistance(), 10.0f);

    Frames(15, kDt); // a quarter of a second: speed 1
    EXPECT_NEAR(agent->velocity().magnitude(), 1.0f, 0.01f);
    // 75 frames are 1.25 s, and speed 2 is reached after 2 / 4 = 0.5 s, so the speed is capped by
    // now.
    Frames(60, kDt);
    EXPECT_NEAR(agent->velocity().magnitude(), 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(position().y, 1.0f); // the agent's own height, not the destination's
    EXPECT_FLOAT_EQ(position().z, 0.0f);
    // It has turned to face where it goes.
    EXPECT_NEAR(agent->transform().forward().x, 1.0f, 1e-4f);

    float furthest = 0.0f;
    // 75 frames have already run, so the start is set back by as much to time the walk from its
    // first frame.
    const float started = engine::Time::time() - 75 * kDt;
    ASSERT_TRUE(FramesUntil(
        [&] {
            // The largest x of the whole walk is kept, as the final position alone would hide an
            // overshoot that was corrected later.
            furthest = std::max(furthest, position().x);
            return !agent->hasPath();
        },
        1000, kDt));
    EXPECT_LE(furthest, 10.0f); // braking: no overshoot
    EXPECT_EQ(position(), Vector3(10, 1, 0));
    EXPECT_EQ(agent->velocity(), Vector3::zero());
    EXPECT_FLOAT_EQ(agent->remainingDistance(), 0.0f);
    // 0.5 s to reach 2 units/s, 0.5 s to brake, 4 units/s... about 5.5 s all in.
    const float took = engine::Time::time() - started;
    // Speeding up and braking cover 0.5 units each, which leaves 9 units at speed 2, or 4.5 s,
    // between the two half seconds.
    EXPECT_GT(took, 5.3f);
    EXPECT_LT(took, 5.9f);
}

TEST_F(NavMeshAgentTest, StopsAtItsStoppingDistance) {
    agent->SetStoppingDistance(1.5f);
    agent->SetDestination(Vector3(0, 1, 6));
    ASSERT_TRUE(FramesUntil([&] { return !agent->hasPath(); }, 1000, kDt));
    EXPECT_NEAR(agent->remainingDistance(), 1.5f, 1e-4f);
    EXPECT_NEAR(position().z, 4.5f, 1e-4f);
}

TEST_F(NavMeshAgentTest, NeverLeavesTheWalkableArea) {
    AddArea(Vector3(0, 0, 0), Vector3(10, 0, 10));
    agent->SetDestination(Vector3(20, 1, 2));
    // The area reaches from -5 to 5 in x and z, so x 20 is held at 5 and z 2 is kept.
    EXPECT_EQ(agent->destination(), Vector3(5, 1, 2));
    ASSERT_TRUE(FramesUntil([&] { return !agent->hasPath(); }, 2000, kDt));
    EXPECT_TRUE(engine::Vector3::Approximately(position(), Vector3(5, 1, 2)));

    agent->Move(Vector3(100, 7, 1));
    EXPECT_EQ(position(), Vector3(5, 1, 3)); // y untouched, x held at the edge
    // Warp takes the given height, unlike Move, and clamps only x and z.
    ASSERT_TRUE(agent->Warp(Vector3(-30, 2, -30)));
    EXPECT_EQ(position(), Vector3(-5, 2, -5));

    // A second area widens the ground; the nearest walkable point wins.
    AddArea(Vector3(20, 0, 0), Vector3(10, 0, 10));
    // The areas end at x 5 and begin again at x 15: 12 is 3 from the second and 7 from the first,
    // while 7 is 2 from the first.
    EXPECT_EQ(engine::NavMesh::ClampToWalkable(Vector3(12, 0, 0)), Vector3(15, 0, 0));
    EXPECT_EQ(engine::NavMesh::ClampToWalkable(Vector3(7, 0, 0)), Vector3(5, 0, 0));
    EXPECT_TRUE(engine::NavMesh::IsWalkable(Vector3(22, 0, 4)));
}

TEST_F(NavMeshAgentTest, DisabledAreasDoNotCount) {
    engine::NavMeshArea* area = AddArea(Vector3(0, 0, 0), Vector3(2, 0, 2));
    area->SetEnabled(false);
    // With the only area disabled, movement is unrestricted rather than blocked.
    EXPECT_FALSE(engine::NavMesh::HasWalkableArea());
    agent->Move(Vector3(50, 0, 0));
    EXPECT_EQ(position(), Vector3(50, 1, 0));
}

TEST_F(NavMeshAgentTest, AStoppedAgentHoldsItsPathUntilReleased) {
    agent->SetDestination(Vector3(4, 1, 0));
    // Half a second brings the agent to full speed, so the stop below halts a moving agent.
    Frames(30, kDt);
    agent->SetIsStopped(true);
    const Vector3 held = position();
    Frames(30, kDt);
    EXPECT_EQ(position(), held);
    EXPECT_EQ(agent->velocity(), Vector3::zero());
    EXPECT_TRUE(agent->hasPath());
    // Move still works while stopped, and does not turn the agent.
    const engine::Quaternion facing = agent->transform().rotation();
    agent->Move(Vector3(0, 0, 1));
    EXPECT_EQ(position(), held + Vector3(0, 0, 1));
    EXPECT_EQ(agent->transform().rotation(), facing);

    // The kept path is resumed from the moved position, without a new SetDestination.
    agent->SetIsStopped(false);
    ASSERT_TRUE(FramesUntil([&] { return !agent->hasPath(); }, 1000, kDt));
    EXPECT_TRUE(engine::Vector3::Approximately(position(), Vector3(4, 1, 0)));
}

TEST_F(NavMeshAgentTest, WarpDropsThePathAndAnInactiveAgentRefuses) {
    agent->SetDestination(Vector3(4, 1, 0));
    Frames(10, kDt);
    ASSERT_TRUE(agent->Warp(Vector3(-2, 0, 3)));
    EXPECT_EQ(position(), Vector3(-2, 0, 3));
    EXPECT_FALSE(agent->hasPath());
    Frames(10, kDt);
    EXPECT_EQ(position(), Vector3(-2, 0, 3));

    agent->SetEnabled(false);
    EXPECT_FALSE(agent->SetDestination(Vector3(1, 0, 1)));
    EXPECT_FALSE(agent->Warp(Vector3(9, 9, 9)));
    EXPECT_EQ(position(), Vector3(-2, 0, 3));
}

} // namespace
