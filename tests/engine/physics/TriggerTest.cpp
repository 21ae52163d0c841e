/*
 * Runs small physics scenes and compares the enter, stay and exit trigger messages they deliver,
 * as text, with an expected list. Recorders attached through Record append to a shared Events
 * list, Step advances the simulation, and Take hands over what has gathered and leaves the list
 * empty for the next comparison. The table-driven scenarios share one zone and one mover. The
 * single tests build their own scenes for compound bodies, throwing or disabling handlers, falling
 * and sleeping bodies, and deformed mesh surfaces. List comparison is exact, so the order in which
 * objects and components receive a message is part of what is checked.
 */
#include "PhysicsTestSupport.h"

#include "engine/core/Log.h"
#include "engine/mesh/MeshBuilders.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <functional>
#include <stdexcept>

namespace {

using namespace engine;
using engine::testing::PhysicsTest;
using Events = std::vector<std::string>;

// A trigger box "Zone" at the origin and a small solid sphere "Mover" that scenarios push around.
struct Stage {
    // Plain pointers that own nothing. After a scenario destroys the mover, mover and
    // moverCollider dangle, so later steps of that scenario must not use them.
    GameObject* zone = nullptr;
    GameObject* mover = nullptr;
    BoxCollider* zoneCollider = nullptr;
    SphereCollider* moverCollider = nullptr;
};

// The zone is a 2 unit cube at the origin, reaching x = 1. At x = 5 the 0.25 radius mover starts
// at x = 4.75, so the two positions are clearly overlapping and clearly apart, with no borderline
// contact.
const Vector3 kInside{0.0f, 0.0f, 0.0f};
const Vector3 kOutside{5.0f, 0.0f, 0.0f};

// Fixture methods that call Step() get the inherited simulation step, because class scope hides
// this struct there.
struct Step {
    std::function<void(Stage&)> action; // runs before the step
    Events expected;                    // what the step delivers
};

// An aggregate filled by position in Scenarios(). kinematicMover must stay last with its default,
// since most rows leave it out and then get a mover without a rigid body.
struct Scenario {
    const char* name;
    Vector3 moverStart;
    std::vector<Step> steps;
    bool kinematicMover = false;
};

// Sets the position directly instead of applying a velocity, so the mover jumps between inside and
// outside without passing through positions in between.
void MoveTo(Stage& s, const Vector3& p) {
    s.mover->transform().SetPosition(p);
}
// Both sides hear of the pair, the zone first and then the mover. The name in brackets is the
// other object, so each list holds one message per side.
const Events kEnter{"Zone:Enter(Mover)", "Mover:Enter(Zone)"};
const Events kStay{"Zone:Stay(Mover)", "Mover:Stay(Zone)"};
const Events kExit{"Zone:Exit(Mover)", "Mover:Exit(Zone)"};
const Events kNone{};

// Each step's expectation covers just the messages since the previous step. Leaving by movement
// gives an Exit, while disabling, deactivating or destroying a participant ends the pair silently.
// Switching it back on while still overlapping starts over with Enter, not Stay. In
// DisableWhileInsideGivesNoExit the mover leaves while the zone is off, so enabling the zone again
// finds no overlap and delivers nothing.
std::vector<Scenario> Scenarios() {
    auto nothing = [](Stage&) {};
    auto in = [](Stage& s) { MoveTo(s, kInside); };
    auto out = [](Stage& s) { MoveTo(s, kOutside); };
    return {
        {"EnterStayExit", kOutside, {{in, kEnter}, {nothing, kStay}, {nothing, kStay}, {out, kExit}, {nothing, kNone}}},
        {"OverlapAtFirstStepIsEnter", kInside, {{nothing, kEnter}, {nothing, kStay}}},
        {"KinematicBodyMovedByCode", kOutside, {{in, kEnter}, {out, kExit}}, true},
        {"DisableWhileInsideGivesNoExit",
         kInside,
         {{nothing, kEnter},
          {[](Stage& s) { s.zoneCollider->SetEnabled(false); }, kNone},
          {out, kNone},
          {[](Stage& s) { s.zoneCollider->SetEnabled(true); }, kNone}}},
        {"ReEnableWhileInsideEntersAgain",
         kInside,
         {{nothing, kEnter},
          {[](Stage& s) { s.zoneCollider->SetEnabled(false); }, kNone},
          {[](Stage& s) { s.zoneCollider->SetEnabled(true); }, kEnter},
          {nothing, kStay}}},
        {"DeactivateObjectWhileInside",
         kInside,
         {{nothing, kEnter},
          {[](Stage& s) { s.mover->SetActive(false); }, kNone},
          {nothing, kNone},
          {[](Stage& s) { s.mover->SetActive(true); }, kEnter}}},
        {"OffAndOnBetweenTwoSteps",
         kInside,
         {{nothing, kEnter},
          {[](Stage& s) {
               // No step runs between the two calls, so the simulation never sees the collider
               // disabled. The expected Enter shows that the toggle itself forgets the pair; a
               // mere comparison of overlaps between steps would give Stay.
               s.moverCollider->SetEnabled(false);
               s.moverCollider->SetEnabled(true);
           },
           kEnter}}},
        {"TriggerMovedOntoResting",
         kOutside,
         {{[](Stage& s) { s.zone->transform().SetPosition(kOutside); }, kEnter}, {nothing, kStay}}},
        {"DestroyWhileInsideGivesNoExit",
         kInside,
         {{nothing, kEnter}, {[](Stage& s) { Object::DestroyImmediate(s.mover); }, Events{}}, {nothing, kNone}}},
    };
}

class TriggerScenarioTest : public PhysicsTest, public ::testing::WithParamInterface<Scenario> {};

// Builds the stage afresh for each scenario, then alternates action and simulation step. The zone
// is set up before the mover.
TEST_P(TriggerScenarioTest, DeliversExpectedEvents) {
    const Scenario& scenario = GetParam();
    Events events;
    Stage s;
    s.zone = GameObject::Create("Zone");
    s.zoneCollider = s.zone->AddComponent<BoxCollider>();
    s.zoneCollider->SetSize({2, 2, 2});
    s.zoneCollider->SetIsTrigger(true);
    Record(s.zone, events);
    s.mover = GameObject::Create("Mover");
    // The start position is set before the first step, so a mover that starts inside is already
    // overlapping when the simulation first looks, and that must count as an Enter.
    s.mover->transform().SetPosition(scenario.moverStart);
    s.moverCollider = s.mover->AddComponent<SphereCollider>();
    s.moverCollider->SetRadius(0.25f);
    if (scenario.kinematicMover)
        s.mover->AddComponent<Rigidbody>()->SetIsKinematic(true);
    Record(s.mover, events);

    for (std::size_t i = 0; i < scenario.steps.size(); ++i) {
        scenario.steps[i].action(s);
        Step();
        // Taking the list in each round keeps messages of one step from leaking into the next
        // comparison. The step index in the failure text points at the row entry that went wrong.
        EXPECT_EQ(Take(events), scenario.steps[i].expected) << "step " << i;
    }
}

// The scenario name becomes part of the test name, so it must be unique in the table and hold just
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Triggers, TriggerScenarioTest, ::testing::ValuesIn(Scenarios()),
                         [](const auto& tpi) { return std::string(tpi.param.name); });

// The sphere trigger, the solid box and the trigger box sit on one object and overlap completely,
// yet none may report another. The child's trigger overlaps them too and is tied to them through
// the rigid body on the parent.
TEST_F(PhysicsTest, NoEventsBetweenCollidersOfOneObject) {
    Events events;
    GameObject* go = GameObject::Create("Both");
    auto* trigger = go->AddComponent<SphereCollider>();
    trigger->SetIsTrigger(true);
    go->AddComponent<BoxCollider>();
    auto* second = go->AddComponent<BoxCollider>();
    second->SetIsTrigger(true);
    Record(go, events);
    // A child collider of the same rigid body is part of that body as well.
    GameObject* child = GameObject::Create("Child");
    child->transform().SetParent(&go->transform());
    child->AddComponent<SphereCollider>()->SetIsTrigger(true);
    // The body is added after all colliders, including the child's, so they must be assigned to it
    // although they existed first. Kinematic keeps the group from falling.
    go->AddComponent<Rigidbody>()->SetIsKinematic(true);
    Record(child, events);
    Step(3);
    // The streamed text is evaluated just when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(events.empty()) << events.front();
}

// The sphere sits on the child Part while the rigid body sits on its parent Body. The zone is told
// about the collider's object, Part, and on the other side the message goes to Part first and then
// to Body. Two recorders on the zone both hear it, in the order they were added.
TEST_F(PhysicsTest, EventsReachEveryComponentAndTheBodyObject) {
    Events events;
    GameObject* zone = GameObject::Create("Zone");
    zone->AddComponent<BoxCollider>()->SetIsTrigger(true);
    Record(zone, events, "first");
    Record(zone, events, "second");
    GameObject* body = GameObject::Create("Body");
    body->AddComponent<Rigidbody>()->SetUseGravity(false);
    Record(body, events, "body");
    GameObject* part = GameObject::Create("Part");
    part->transform().SetParent(&body->transform());
    part->AddComponent<SphereCollider>()->SetRadius(0.2f);
    Record(part, events, "part");
    Step();
    EXPECT_EQ(Take(events),
              (Events{"first:Enter(Part)", "second:Enter(Part)", "part:Enter(Zone)", "body:Enter(Zone)"}));
}

class Throwing : public Component {
public:
    void OnTriggerEnter(Collider&) override { throw std::runtime_error("boom"); }
};

// Throwing is added before the zone's recorder, so the recorder is reached just when the exception
// is caught around the single handler. The mover's message must survive as well, and the log must
// name both the handler and the exception text.
TEST_F(PhysicsTest, FailingHandlerIsLoggedAndOthersStillRun) {
    Events events;
    GameObject* zone = GameObject::Create("Zone");
    zone->AddComponent<BoxCollider>()->SetIsTrigger(true);
    zone->AddComponent<Throwing>();
    Record(zone, events);
    GameObject* mover = GameObject::Create("Mover");
    mover->AddComponent<SphereCollider>();
    Record(mover, events);
    Step();
    EXPECT_EQ(Take(events), kEnter);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "OnTriggerEnter"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
}

// A handler that switches the other collider off stops that pair's remaining deliveries.
class Disarmer : public Component {
public:
    void OnTriggerEnter(Collider& other) override { other.SetEnabled(false); }
};

// Disarmer runs first on the zone and disables the mover's collider in the middle of the delivery.
// That must cancel the zone's own later recorder as well as the mover's message.
TEST_F(PhysicsTest, HandlerDisablingTheOtherColliderDropsThePair) {
    Events events;
    GameObject* zone = GameObject::Create("Zone");
    zone->AddComponent<BoxCollider>()->SetIsTrigger(true);
    zone->AddComponent<Disarmer>();
    Record(zone, events);
    GameObject* mover = GameObject::Create("Mover");
    auto* collider = mover->AddComponent<SphereCollider>();
    Record(mover, events);
    Step();
    // The zone's recorder comes after the disarmer, so nobody hears of the pair.
    EXPECT_EQ(Take(events), kNone);
    EXPECT_FALSE(collider->enabled());
    // Enabling the collider forms a new pair, which reaches Disarmer as another Enter. The result
    // is silence again, this time without any Stay from the earlier contact.
    collider->SetEnabled(true);
    Step();
    EXPECT_EQ(Take(events), kNone) << "the disarmer switched it off again on the fresh enter";
}

// The box spans y from -0.5 to 0.5 and the sphere has radius 0.2, so contact lasts while the
// centre is between 0.7 and -0.7. Starting at y = 3, the body must enter once, stay for at least
// one step and leave once.
TEST_F(PhysicsTest, FallingBodyPassesThroughTrigger) {
    Events events;
    GameObject* zone = GameObject::Create("Zone");
    auto* box = zone->AddComponent<BoxCollider>();
    box->SetSize({4, 1, 4});
    box->SetIsTrigger(true);
    Record(zone, events);
    GameObject* piece = GameObject::Create("Piece");
    piece->transform().SetPosition({0, 3, 0});
    piece->AddComponent<SphereCollider>()->SetRadius(0.2f);
    piece->AddComponent<Rigidbody>();
    Record(piece, events);
    Step(100);
    int enters = 0, exits = 0, stays = 0;
    for (const auto& e : events) {
        // The comparison binds tighter than the addition, so each matching message adds 1.
        // Messages recorded on the piece's side are ignored.
        enters += e == "Zone:Enter(Piece)";
        stays += e == "Zone:Stay(Piece)";
        exits += e == "Zone:Exit(Piece)";
    }
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
    EXPECT_GT(stays, 0);
    EXPECT_LT(piece->transform().position().y, -3.0f) << "a trigger does not stop the body";
}

// The floor's top is at y = 0 and the half unit piece starts with its centre at 0.25, so it rests
// from the beginning and can fall asleep.
TEST_F(PhysicsTest, SleepingBodyInsideATriggerStaysInside) {
    Events events;
    GameObject* floor = GameObject::Create("Floor");
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({10, 1, 10});
    GameObject* zone = GameObject::Create("Zone");
    auto* box = zone->AddComponent<BoxCollider>();
    box->SetSize({2, 2, 2});
    box->SetIsTrigger(true);
    Record(zone, events);
    GameObject* piece = GameObject::Create("Piece");
    piece->transform().SetPosition({0, 0.25f, 0});
    piece->AddComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    auto* body = piece->AddComponent<Rigidbody>();
    Step(150);
    // Without a sleeping body the final comparison would prove nothing, so the test stops here.
    // The messages gathered while it settled are then thrown away.
    ASSERT_TRUE(body->IsSleeping());
    Take(events);
    Step();
    // Triggers report static colliders too: the zone also sits in the floor.
    EXPECT_EQ(Take(events), (Events{"Zone:Stay(Floor)", "Zone:Stay(Piece)"}));
}

// Sphere triggers resting on a plane mesh: digging under one makes it leave, raising the surface into another makes
// that one enter. Every refresh path must see the new surface at the next step.
class MeshTriggerTest : public PhysicsTest, public ::testing::WithParamInterface<MeshColliderRefresh> {};

// Low has its centre at 0.2 and radius 0.3, so it reaches -0.1, below the flat surface at 0. High
// reaches down to 0.3 and hangs free.
TEST_P(MeshTriggerTest, DeformedSurfaceIsSeenAtTheNextStep) {
    Events events;
    auto shared = MeshBuilders::Plane(8, 8, 16, 16);
    GameObject* ground = GameObject::Create("Ground");
    auto* filter = ground->AddComponent<MeshFilter>();
    filter->SetSharedMesh(shared);
    auto* collider = ground->AddComponent<MeshCollider>();
    // The mode is set before the first mesh is assigned, so both the flat and the deformed surface
    // are taken in under it.
    collider->SetRefreshMode(GetParam());
    collider->SetSharedMesh(filter->sharedMesh());

    auto makeProbe = [&](const char* name, const Vector3& p) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(p);
        auto* sphere = go->AddComponent<SphereCollider>();
        sphere->SetRadius(0.3f);
        sphere->SetIsTrigger(true);
        Record(go, events);
        return go;
    };
    makeProbe("Low", {-2, 0.2f, 0});
    makeProbe("High", {2, 0.6f, 0});
    Step();
    EXPECT_EQ(Take(events), (Events{"Low:Enter(Ground)"}));

    Mesh* mesh = filter->mesh();
    std::vector<Vector3> vertices = mesh->vertices();
    for (Vector3& v : vertices) {
        // The two centres are 4 units apart and each circle has radius 1.5, so no vertex is moved
        // twice. Under Low the surface drops to -1, away from its lowest point at -0.1; under High
        // it rises to 0.5, above its lowest point at 0.3.
        if (Vector3::Distance(v, {-2, 0, 0}) < 1.5f)
            v.y -= 1.0f;
        if (Vector3::Distance(v, {2, 0, 0}) < 1.5f)
            v.y += 0.5f;
    }
    mesh->SetVertices(vertices);
    mesh->RecalculateNormals();
    // Assigning the mesh again after the edit is what presents the new vertices to the collider,
    // and one step later both changes must be reported.
    collider->SetSharedMesh(mesh);
    Step();
    EXPECT_EQ(Take(events), (Events{"Low:Exit(Ground)", "High:Enter(Ground)"}));
    EXPECT_EQ(shared->vertices()[0].y, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Refresh, MeshTriggerTest,
                         ::testing::Values(MeshColliderRefresh::Automatic, MeshColliderRefresh::Refit,
                                           MeshColliderRefresh::Rebuild),
                         [](const auto& tpi) {
                             switch (tpi.param) {
                             case MeshColliderRefresh::Automatic:
                                 return "HeightField";
                             case MeshColliderRefresh::Refit:
                                 return "Refit";
                             case MeshColliderRefresh::Rebuild:
                                 return "Rebuild";
                             }
                             // Reached just for a value outside the listed cases; without it the
                             // lambda would run off its end there.
                             return "Unknown";
                         });

} // namespace
