/*
 * Runs small scenes forward and checks how bodies move, land, sleep and wake, and how they react
 * to forces, drag, kinematic motion and direct changes to their transforms. Expected values assume
 * a fixed step of 0.02 s, so 50 steps make one second. Step counts leave time for landing and
 * settling, so a different step length or damping would shift many of the numbers. Between steps,
 * tests write transforms and body settings directly, and the next step has to take them up.
 */
#include "PhysicsTestSupport.h"

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <cmath>
#include <functional>

namespace {

using namespace engine;
using engine::testing::PhysicsTest;

// A 20 x 1 x 20 floor whose top face is at y = 0.
GameObject* Floor() {
    // There is no Rigidbody here, so the floor is a static collider that pieces cannot push away.
    GameObject* floor = GameObject::Create("Floor");
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
    return floor;
}

// Looks at linear speed alone, so a body that spins in place counts as resting. Sleep is accepted
// as well because a settled body may be put to sleep by the simulation.
bool AtRest(const Rigidbody& body) {
    return body.IsSleeping() || body.velocity().magnitude() < 0.1f;
}

struct Piece {
    const char* name;
    std::function<void(GameObject&)> build;
    // Compared with the y of the object's transform, so for an offset collider it is the height of
    // the origin, not of the shape.
    float restHeight; // centre height when lying on the floor
};

class DropTest : public PhysicsTest, public ::testing::WithParamInterface<Piece> {};

TEST_P(DropTest, PieceDroppedFromTwoMetresRestsOnTheBoxWithinTwoSeconds) {
    Floor();
    GameObject* piece = GameObject::Create("Piece");
    piece->transform().SetPosition({0, 2, 0});
    GetParam().build(*piece);
    auto* body = piece->AddComponent<Rigidbody>();
    Step(); // it starts falling
    EXPECT_LT(body->velocity().y, 0.0f);
    // Landing takes about 0.6 s; by 2 s it must have settled where it lies.
    float lowest = piece->transform().position().y;
    // Starts at 1 because one step has already run, which makes 100 steps or 2 s in all. The
    // lowest height is tracked on the way, since a deep sink on landing could be corrected before
    // the final check.
    for (int step = 1; step < 100; ++step) {
        Step();
        lowest = std::min(lowest, piece->transform().position().y);
    }
    EXPECT_TRUE(AtRest(*body)) << "still moving at " << body->velocity().magnitude() << " after 2 s";
    EXPECT_NEAR(piece->transform().position().y, GetParam().restHeight, 0.02f);
    EXPECT_NEAR(piece->transform().position().x, 0.0f, 0.05f);
    EXPECT_GT(lowest, GetParam().restHeight - 0.06f) << "sank deep into the box on landing";
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, DropTest,
    ::testing::Values(Piece{"Box",
                            [](GameObject& go) {
                                go.AddComponent<BoxCollider>()->SetSize({0.4f, 0.3f, 0.4f});
                            },
                            0.15f},
                      Piece{"Sphere", [](GameObject& go) { go.AddComponent<SphereCollider>()->SetRadius(0.2f); }, 0.2f},
                      // The transform's scale applies: a unit box scaled to 0.5 x 0.2 x 0.5.
                      Piece{"ScaledBox",
                            [](GameObject& go) {
                                go.transform().SetLocalScale({0.5f, 0.2f, 0.5f});
                                go.AddComponent<BoxCollider>();
                            },
                            0.1f},
                      // A collider offset below the body's origin rests with the origin higher up.
                      Piece{"OffsetBox",
                            [](GameObject& go) {
                                auto* box = go.AddComponent<BoxCollider>();
                                // The collider's underside is 0.3 + 0.2 = 0.5 below the origin,
                                // which gives the rest height of 0.5.
                                box->SetSize({0.4f, 0.4f, 0.4f});
                                box->SetCenter({0, -0.3f, 0});
                            },
                            0.5f},
                      // A capsule along x lies on its side.
                      Piece{"CapsuleOnItsSide",
                            [](GameObject& go) {
                                auto* capsule = go.AddComponent<CapsuleCollider>();
                                capsule->SetRadius(0.15f);
                                capsule->SetHeight(0.8f);
                                capsule->SetDirection(0);
                            },
                            0.15f}),
    [](const auto& tpi) { return std::string(tpi.param.name); });

TEST_F(PhysicsTest, ThrownPilePiecesLandStackAndComeToRest) {
    Floor();
    // A deposit: a bin 1.2 x 1.2 inside, walls 1 high.
    GameObject* bin = GameObject::Create("Bin");
    // Wall centres are 0.7 out and walls are 0.2 thick, so the inner faces are at 0.6. The bin has
    // no bottom of its own; the pieces land on the floor.
    const Vector3 walls[] = {{0.7f, 0.5f, 0}, {-0.7f, 0.5f, 0}, {0, 0.5f, 0.7f}, {0, 0.5f, -0.7f}};
    for (const Vector3& p : walls) {
        GameObject* wall = GameObject::Create("Wall");
        wall->transform().SetParent(&bin->transform());
        wall->transform().SetPosition(p);
        // Walls moved out along x are thin in x and long in z, the other two the reverse. The
        // length of 1.6 makes them meet at the corners.
        wall->AddComponent<BoxCollider>()->SetSize(std::fabs(p.x) > 0 ? Vector3(0.2f, 1, 1.6f)
                                                                      : Vector3(1.6f, 1, 0.2f));
    }
    // Pieces arrive one after another on an arc from the side, as a wagon throws them.
    Random::InitState(7);
    std::vector<Rigidbody*> pieces;
    for (int i = 0; i < 30; ++i) {
        GameObject* piece = GameObject::Create("Piece");
        piece->transform().SetPosition({-2.0f, 2.0f, Random::Range(-0.3f, 0.3f)});
        // With a fixed seed the order of the draws matters. Values inside braces are evaluated
        // left to right, so the two angles cannot swap between compilers.
        piece->transform().SetEulerAngles({Random::Range(0.0f, 90.0f), Random::Range(0.0f, 90.0f), 0});
        piece->AddComponent<BoxCollider>()->SetSize({0.3f, 0.2f, 0.3f});
        auto* body = piece->AddComponent<Rigidbody>();
        // Leaving drag aside, a piece from y 2 with upward speed 2 is down at wall height, y 1,
        // after about 0.7 s. By then it has moved 1.5 to 1.8 along x, to between -0.53 and -0.18,
        // which is inside the opening.
        body->SetVelocity({Random::Range(2.1f, 2.6f), 2.0f, 0});
        body->AddTorque({0.0625f, 0.125f, 0.0825f}, ForceMode::Impulse);
        pieces.push_back(body);
        // 0.16 s between throws, so later pieces are on their way while earlier ones are still in
        // the air or landing.
        Step(8);
    }
    bool settled = false;
    for (int step = 0; step < 500 && !settled; ++step) {
        Step();
        // Starts over at each step: all pieces must be at rest at the same moment, not one after
        // another.
        settled = true;
        for (Rigidbody* body : pieces)
            settled = settled && AtRest(*body);
    }
    EXPECT_TRUE(settled) << "the pile did not settle within 10 s";
    float top = 0.0f;
    int inside = 0;
    for (Rigidbody* body : pieces) {
        const Vector3 p = body->transform().position();
        EXPECT_GT(p.y, 0.05f) << "a piece sank into the floor";
        // Adds 1 when the centre lies within the inner faces. More than 24 of the 30 must do so,
        // which leaves room for a few that bounce out.
        inside += std::fabs(p.x) < 0.6f && std::fabs(p.z) < 0.6f;
        top = std::max(top, p.y);
    }
    EXPECT_GT(inside, 24) << "most throws land in the bin";
    // A piece on the floor has its centre at most half its diagonal up, about 0.23, so a height
    // above 0.45 needs other support.
    EXPECT_GT(top, 0.45f) << "the pieces pile up";
}

struct ForceCase {
    const char* name;
    ForceMode mode;
    float linearChange;  // velocity change after one step from (10, 0, 0) on a 2 kg body
    float angularChange; // angular velocity change after one step from (1, 0, 0) on that body (inertia 0.2)
};

class ForceModeTest : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

// Gravity and angular drag are zero so that the applied force and torque account for the whole
// change. The last step catches a force that is not cleared: in Force mode the speed would then
// read 0.2, not 0.1.
TEST_P(ForceModeTest, ChangesVelocityAtTheNextStep) {
    Physics::SetGravity(Vector3());
    GameObject* go = GameObject::Create("Ball");
    go->AddComponent<SphereCollider>()->SetRadius(0.5f);
    auto* body = go->AddComponent<Rigidbody>();
    body->SetMass(2.0f);
    body->SetAngularDrag(0.0f);
    Step();
    body->AddForce({10, 0, 0}, GetParam().mode);
    body->AddTorque({1, 0, 0}, GetParam().mode);
    EXPECT_EQ(body->velocity(), Vector3()) << "forces wait for the step";
    Step();
    EXPECT_NEAR(body->velocity().x, GetParam().linearChange, 1e-4f);
    EXPECT_NEAR(body->angularVelocity().x, GetParam().angularChange, 1e-3f);
    Step();
    EXPECT_NEAR(body->velocity().x, GetParam().linearChange, 1e-4f) << "a force lasts one step";
}

INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{"Force", ForceMode::Force, 0.1f, 0.1f},
                                           ForceCase{"Acceleration", ForceMode::Acceleration, 0.2f, 0.02f},
                                           ForceCase{"Impulse", ForceMode::Impulse, 5.0f, 5.0f},
                                           ForceCase{"VelocityChange", ForceMode::VelocityChange, 10.0f, 1.0f}),
                         [](const auto& tpi) { return std::string(tpi.param.name); });

// Three bodies share the run, placed 10 apart so that they do not touch: one under gravity, one
// coasting and one slowed by drag.
TEST_F(PhysicsTest, GravityDragAndVelocity) {
    GameObject* falling = GameObject::Create("Falling");
    falling->AddComponent<SphereCollider>();
    auto* fall = falling->AddComponent<Rigidbody>();
    GameObject* floating = GameObject::Create("Floating");
    floating->transform().SetPosition({10, 0, 0});
    floating->AddComponent<SphereCollider>();
    auto* coast = floating->AddComponent<Rigidbody>();
    coast->SetUseGravity(false);
    coast->SetVelocity({2, 0, 0});
    GameObject* dragged = GameObject::Create("Dragged");
    dragged->transform().SetPosition({-10, 0, 0});
    dragged->AddComponent<SphereCollider>();
    auto* drag = dragged->AddComponent<Rigidbody>();
    drag->SetUseGravity(false);
    drag->SetDrag(1.0f);
    drag->SetVelocity({2, 0, 0});

    Step(50);
    EXPECT_NEAR(fall->velocity().y, -9.81f, 1e-3f);
    // The exact fall is 4.905. Updating the speed before the position in 50 steps gives 5.003, so
    // the tolerance of 0.15 leaves room for stepping.
    EXPECT_NEAR(falling->transform().position().y, -0.5f * 9.81f, 0.15f);
    EXPECT_NEAR(floating->transform().position().x, 12.0f, 1e-3f);
    EXPECT_NEAR(coast->velocity().x, 2.0f, 1e-5f);
    // Drag 1 keeps 1 / (1 + 0.02) of the speed per step.
    EXPECT_NEAR(drag->velocity().x, 2.0f * std::pow(1.0f / 1.02f, 50.0f), 1e-3f);

    Physics::SetGravity({0, -1, 0});
    // Measured as a difference, since the body already falls at 9.81 when gravity changes; one
    // more second at 1 must add just 1.
    const float before = fall->velocity().y;
    Step(50);
    EXPECT_NEAR(fall->velocity().y - before, -1.0f, 1e-3f);
    EXPECT_EQ(Physics::gravity(), Vector3(0, -1, 0));
}

// Gravity is global, so a value set by a test must not outlive an engine reset.
TEST_F(PhysicsTest, GravityResetsAfterShutdown) {
    Physics::SetGravity({0, -1, 0});
    engine::testing::ResetEngine();
    EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
}

// The platform's top is at 0.25 and the crate's half height is 0.25, so the crate rests with its
// centre at 0.5.
TEST_F(PhysicsTest, KinematicBodyFollowsItsTransformAndCarriesDynamicOnes) {
    GameObject* platform = GameObject::Create("Platform");
    platform->AddComponent<BoxCollider>()->SetSize({4, 0.5f, 4});
    auto* lift = platform->AddComponent<Rigidbody>();
    lift->SetIsKinematic(true);
    GameObject* crate = GameObject::Create("Crate");
    crate->transform().SetPosition({0, 0.5f, 0});
    crate->AddComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    auto* body = crate->AddComponent<Rigidbody>();
    Step(50);
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.02f);
    EXPECT_EQ(platform->transform().position(), Vector3()) << "gravity does not move a kinematic body";
    // A kinematic body must ignore this impulse; the platform's exact final height of 1.0 shows
    // that it did.
    lift->AddForce({0, 100, 0}, ForceMode::Impulse);
    for (int i = 1; i <= 50; ++i) {
        // 0.02 per step is 1 m/s, slow enough for the crate to stay in contact as it is lifted.
        platform->transform().SetPosition({0, 0.02f * static_cast<float>(i), 0});
        Step();
    }
    EXPECT_NEAR(platform->transform().position().y, 1.0f, 1e-5f);
    EXPECT_NEAR(crate->transform().position().y, 1.5f, 0.05f) << "the crate rides up on the platform";
    EXPECT_FALSE(body->IsSleeping());
}

TEST_F(PhysicsTest, ResetModesLikePooledPieces) {
    Floor();
    GameObject* piece = GameObject::Create("Piece");
    piece->transform().SetPosition({0, 3, 0});
    piece->AddComponent<BoxCollider>()->SetSize({0.3f, 0.3f, 0.3f});
    auto* body = piece->AddComponent<Rigidbody>();
    // Frozen: gravity off, velocities zero, kinematic.
    body->SetUseGravity(false);
    body->SetVelocity(Vector3());
    body->SetAngularVelocity(Vector3());
    body->SetIsKinematic(true);
    Step(20);
    EXPECT_EQ(piece->transform().position(), Vector3(0, 3, 0));
    // Carried while frozen: moved by code, it must not fly off with that motion when released.
    for (int i = 0; i < 10; ++i) {
        // Moves at 0.1 per step, or 5 m/s, a speed the released body must not inherit.
        piece->transform().SetPosition({0.1f * static_cast<float>(i), 3, 0});
        Step();
    }
    // Active: gravity on, velocities zero, not kinematic; then thrown.
    body->SetUseGravity(true);
    body->SetVelocity(Vector3());
    body->SetAngularVelocity(Vector3());
    body->SetIsKinematic(false);
    // The torque waits for the step while the velocity is set at once, so neither call may cancel
    // the other. The next step checks z, which gravity does not alter.
    body->AddTorque({0.0625f, 0.125f, 0.0825f}, ForceMode::Impulse);
    body->SetVelocity({0, 2, 1});
    Step();
    EXPECT_NEAR(body->velocity().z, 1.0f, 1e-4f);
    EXPECT_GT(body->angularVelocity().magnitude(), 0.1f);
    Step(150);
    EXPECT_TRUE(AtRest(*body));
    EXPECT_NEAR(piece->transform().position().y, 0.15f, 0.02f);
}

TEST_F(PhysicsTest, TeleportingADynamicBodyMovesIt) {
    Floor();
    GameObject* piece = GameObject::Create("Piece");
    piece->transform().SetPosition({0, 0.25f, 0});
    piece->AddComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    auto* body = piece->AddComponent<Rigidbody>();
    Step(150);
    // Sleep is the precondition: the move must both wake the body and replace its pose. A height
    // below 2 after one step shows that gravity already acts again.
    ASSERT_TRUE(body->IsSleeping());
    piece->transform().SetPosition({3, 2, 3});
    Step();
    EXPECT_FALSE(body->IsSleeping());
    EXPECT_NEAR(piece->transform().position().x, 3.0f, 1e-4f);
    EXPECT_LT(piece->transform().position().y, 2.0f);
}

TEST_F(PhysicsTest, SleepingBodyFallsWhenItsSupportGoes) {
    GameObject* floor = Floor();
    GameObject* piece = GameObject::Create("Piece");
    piece->transform().SetPosition({0, 0.25f, 0});
    piece->AddComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    auto* body = piece->AddComponent<Rigidbody>();
    Step(150);
    ASSERT_TRUE(body->IsSleeping());
    // Nothing touches the sleeping body itself; losing its support has to wake it. In 0.6 s it can
    // fall about 1.8, far past the -0.5 checked.
    floor->SetActive(false);
    Step(30);
    EXPECT_LT(piece->transform().position().y, -0.5f);
}

TEST_F(PhysicsTest, RemovingTheRigidbodyLeavesAStaticCollider) {
    Floor();
    GameObject* piece = GameObject::Create("Piece");
    piece->transform().SetPosition({0, 2, 0});
    piece->AddComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    auto* body = piece->AddComponent<Rigidbody>();
    Step(10);
    const float y = piece->transform().position().y;
    // The body pointer is invalid from here on, so the height was read first and later checks go
    // through the piece. After 0.2 s of falling it hangs in the air and must stay exactly there.
    Object::DestroyImmediate(body);
    Step(10);
    EXPECT_EQ(piece->transform().position().y, y);
    // A body dropped on it now lands on it.
    GameObject* ball = GameObject::Create("Ball");
    ball->transform().SetPosition({0, y + 1.0f, 0});
    ball->AddComponent<SphereCollider>()->SetRadius(0.1f);
    ball->AddComponent<Rigidbody>();
    Step(100);
    EXPECT_NEAR(ball->transform().position().y, y + 0.25f + 0.1f, 0.02f);
}

} // namespace
