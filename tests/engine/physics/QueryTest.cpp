/*
 * Checks the physics queries against shapes whose answers can be worked out by hand: raycasts,
 * sphere and box overlaps, closest points and bounds. Two parameterised fixtures run one test body
 * over a table of cases, where a case supplies a function that builds its collider and the result
 * expected in world space. The remaining tests place their own colliders and vary filters or
 * transforms. Apart from one test that steps first, the queries run right after the objects are
 * set up, so they must pick up colliders and transforms without a step.
 */
#include "PhysicsTestSupport.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <functional>

namespace {

using namespace engine;
using engine::testing::PhysicsTest;

// The tolerance applies to each axis, not to the length of the difference. A failure prints the
// whole vector and lets the test go on.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what << " " << actual;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what << " " << actual;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what << " " << actual;
}

// One target and one ray. The origin must lie outside the target with nothing behind it, because
// the test also casts the ray backwards and expects a miss.
struct RayCase {
    // Becomes the suffix of the test name, so it must be unique in the table and use letters and
    // digits.
    const char* name;
    std::function<Collider*(GameObject&)> build; // builds the target on an object at the origin
    Vector3 origin, direction;
    Vector3 point, normal;
    float distance;
};

class RaycastTest : public PhysicsTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastTest, HitsTheSurface) {
    const RayCase& c = GetParam();
    GameObject* target = GameObject::Create("Target");
    Collider* collider = c.build(*target);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(c.origin, c.direction, hit));
    EXPECT_EQ(hit.collider, collider);
    EXPECT_EQ(hit.transform(), &collider->transform());
    ExpectNear(hit.point, c.point, 2e-3f, "point");
    ExpectNear(hit.normal, c.normal, 2e-3f, "normal");
    EXPECT_NEAR(hit.distance, c.distance, 2e-3f);
    // Stopping 0.01 short of the surface must turn the hit into a miss. The margin is wider than
    // the 0.002 tolerance above, so an accepted distance error cannot blur the result.
    EXPECT_FALSE(Physics::Raycast(c.origin, c.direction, c.distance - 0.01f)) << "out of reach";
    EXPECT_FALSE(Physics::Raycast(c.origin, -c.direction)) << "behind the origin";
}

INSTANTIATE_TEST_SUITE_P(Shapes, RaycastTest,
                         ::testing::Values(RayCase{"Box",
                                                   [](GameObject& go) { return go.AddComponent<BoxCollider>(); },
                                                   {0, 5, 0},
                                                   {0, -1, 0},
                                                   {0, 0.5f, 0},
                                                   {0, 1, 0},
                                                   4.5f},
                                           RayCase{"ScaledOffsetBox",
                                                   [](GameObject& go) {
                                                       // Scale applies to the centre as well as the size:
                                                       // centre 1 * 3 = 3, half height 0.5 * 3 = 1.5, so
                                                       // the top is at 4.5 and the ray from 10 travels 5.5.
                                                       // The direction has length 2, which shows that
                                                       // distance is in world units, not in multiples of
                                                       // the direction.
                                                       go.transform().SetLocalScale({2, 3, 2});
                                                       auto* box = go.AddComponent<BoxCollider>();
                                                       box->SetCenter({0, 1, 0});
                                                       return box;
                                                   },
                                                   {0, 10, 0},
                                                   {0, -2, 0},
                                                   {0, 4.5f, 0},
                                                   {0, 1, 0},
                                                   5.5f},
                                           RayCase{"RotatedBox",
                                                   [](GameObject& go) {
                                                       // The turn puts an edge on top, at y 0.7071 above x
                                                       // 0. The ray comes down at x 0.2 so that a single
                                                       // face gives the normal; that face falls 1 for 1, so
                                                       // the hit is at 0.7071 - 0.2 = 0.5071.
                                                       go.transform().SetEulerAngles({0, 0, 45});
                                                       return go.AddComponent<BoxCollider>();
                                                   },
                                                   {0.2f, 5, 0},
                                                   {0, -1, 0},
                                                   {0.2f, 0.50710678f, 0},
                                                   {0.70710678f, 0.70710678f, 0},
                                                   4.49289322f},
                                           RayCase{"SphereScaledByLargestAxis",
                                                   [](GameObject& go) {
                                                       // The sphere stays round and takes the largest
                                                       // factor, 0.5 * 3 = 1.5. The ray runs along x, where
                                                       // the scale is 1, so a per-axis radius would give
                                                       // -0.5 instead.
                                                       go.transform().SetLocalScale({1, 3, 1});
                                                       return go.AddComponent<SphereCollider>();
                                                   },
                                                   {-5, 0, 0},
                                                   {1, 0, 0},
                                                   {-1.5f, 0, 0},
                                                   {-1, 0, 0},
                                                   3.5f},
                                           RayCase{"CapsuleAlongZ",
                                                   [](GameObject& go) {
                                                       auto* capsule = go.AddComponent<CapsuleCollider>();
                                                       // Direction 2 is the z axis. The height of 4
                                                       // includes both caps, so the near tip is at z -2 and
                                                       // the ray from -6 travels 4.
                                                       capsule->SetDirection(2);
                                                       capsule->SetHeight(4);
                                                       capsule->SetRadius(0.5f);
                                                       return capsule;
                                                   },
                                                   {0, 0, -6},
                                                   {0, 0, 1},
                                                   {0, 0, -2},
                                                   {0, 0, -1},
                                                   4.0f},
                                           RayCase{"DynamicBodyChild",
                                                   [](GameObject& go) {
                                                       // The body sits on the parent and the box on a child
                                                       // 2 along x, clear of the parent's small sphere. The
                                                       // hit must name the child's box and transform, not
                                                       // those of the object that carries the body.
                                                       go.AddComponent<Rigidbody>()->SetUseGravity(false);
                                                       GameObject* part = GameObject::Create("Part");
                                                       part->transform().SetParent(&go.transform());
                                                       part->transform().SetLocalPosition({2, 0, 0});
                                                       go.AddComponent<SphereCollider>()->SetRadius(0.25f);
                                                       auto* box = part->AddComponent<BoxCollider>();
                                                       return box;
                                                   },
                                                   {2, 5, 0},
                                                   {0, -1, 0},
                                                   {2, 0.5f, 0},
                                                   {0, 1, 0},
                                                   4.5f}),
                         [](const auto& tpi) { return std::string(tpi.param.name); });

// Three unit boxes stand in a column: Far at y 0, the trigger Near at 2 and Hidden at 4. The same
// ray from y 10 is cast through different filters, and the nearest box that passes them is the
// expected hit.
TEST_F(PhysicsTest, RaycastReportsTheNearestAndFilters) {
    GameObject* near = GameObject::Create("Near");
    near->transform().SetPosition({0, 2, 0});
    auto* trigger = near->AddComponent<BoxCollider>();
    trigger->SetIsTrigger(true);
    GameObject* far = GameObject::Create("Far");
    auto* solid = far->AddComponent<BoxCollider>();
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->transform().SetPosition({0, 4, 0});
    hidden->SetLayer(2); // ignored by the default raycast layers
    hidden->AddComponent<BoxCollider>();

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, trigger) << "triggers are hit by default";
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, Mathf::Infinity, Physics::DefaultRaycastLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider, solid);
    // A query without an interaction argument follows this global switch, so the next cast passes
    // the trigger and hits Far.
    Physics::SetQueriesHitTriggers(false);
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, solid);
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, Mathf::Infinity, Physics::AllLayers,
                                 QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider->gameObject().name(), "Hidden");
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, Mathf::Infinity, 1 << 2));
    EXPECT_EQ(hit.collider->gameObject().name(), "Hidden");

    // The ray below starts at 1.2, between Near's underside at 1.5 and Far's top at 0.5, so Far is
    // the one box in its path.
    solid->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 1.2f, 0}, {0, -1, 0}, 100.0f, Physics::DefaultRaycastLayers,
                                  QueryTriggerInteraction::Ignore))
        << "a disabled collider is not hit";
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, Vector3())) << "no direction, no ray";
}

// The step settles the box at the origin, and no step follows the move, so the queries themselves
// must bring the collider up to date. One ray proves the old place empty, the other the new place
// filled.
TEST_F(PhysicsTest, QueriesSeeTransformsMovedSinceTheStep) {
    GameObject* box = GameObject::Create("Box");
    box->AddComponent<BoxCollider>();
    Step();
    box->transform().SetPosition({10, 0, 0});
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}));
    EXPECT_TRUE(Physics::Raycast({10, 5, 0}, {0, -1, 0}));
    EXPECT_EQ(Physics::OverlapSphere({10, 0, 0}, 0.1f).size(), 1u);
}

// The queries probe gaps between shapes. On x, A ends at 0.5, B spans 0.9 to 1.9 and C starts at
// 2.5; the trigger on y and the body's box on z both start at 0.7. Results are compared as ordered
// lists, expected in the order the objects were created.
TEST_F(PhysicsTest, OverlapSphereAndBoxFindTouchingColliders) {
    auto make = [](const char* name, const Vector3& p) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(p);
        auto* c = go->AddComponent<SphereCollider>();
        c->SetRadius(0.5f);
        return c;
    };
    Collider* a = make("A", {0, 0, 0});
    Collider* b = make("B", {1.4f, 0, 0});
    Collider* c = make("C", {3, 0, 0});
    auto* trigger = make("T", {0, 1.2f, 0});
    trigger->SetIsTrigger(true);
    GameObject* bodyObject = GameObject::Create("Body");
    bodyObject->transform().SetPosition({0, 0, 1.2f});
    bodyObject->AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto* bodyCollider = bodyObject->AddComponent<BoxCollider>();

    // Covers x 0.4 to 1.0 and so reaches A and B; with radius 0.1 it covers 0.6 to 0.8 and fits in
    // the gap.
    EXPECT_EQ(Physics::OverlapSphere({0.7f, 0, 0}, 0.3f), (std::vector<Collider*>{a, b}));
    EXPECT_EQ(Physics::OverlapSphere({0.7f, 0, 0}, 0.1f), (std::vector<Collider*>{}));
    EXPECT_EQ(Physics::OverlapSphere({0, 0.6f, 0}, 0.2f), (std::vector<Collider*>{a, trigger}));
    EXPECT_EQ(Physics::OverlapSphere({0, 0.6f, 0}, 0.2f, Physics::AllLayers, QueryTriggerInteraction::Ignore),
              (std::vector<Collider*>{a}));
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0.6f}, 0.15f), (std::vector<Collider*>{a, bodyCollider}));
    // A thin box between A and B reaching into both; turned 90 degrees it points at C instead.
    EXPECT_EQ(Physics::OverlapBox({0.7f, 0, 0}, {0.3f, 0.05f, 0.05f}), (std::vector<Collider*>{a, b}));
    // The second argument holds half extents. Turned about y, the long z side lies along x from
    // 1.7 to 2.7 and reaches B and C; unturned, the box covers 2.15 to 2.25 and touches neither.
    EXPECT_EQ(Physics::OverlapBox({2.2f, 0, 0}, {0.05f, 0.05f, 0.5f}, Quaternion::Euler(0, 90, 0)),
              (std::vector<Collider*>{b, c}));
    EXPECT_EQ(Physics::OverlapBox({2.2f, 0, 0}, {0.05f, 0.05f, 0.5f}), (std::vector<Collider*>{}));
}

struct ClosestCase {
    const char* name;
    std::function<Collider*(GameObject&)> build;
    Vector3 query, expected;
};

class ClosestPointTest : public PhysicsTest, public ::testing::WithParamInterface<ClosestCase> {};

// A point outside must land on the surface, while a point already inside must come back unchanged.
TEST_P(ClosestPointTest, FindsTheNearestPoint) {
    GameObject* go = GameObject::Create("Shape");
    Collider* collider = GetParam().build(*go);
    ExpectNear(collider->ClosestPoint(GetParam().query), GetParam().expected, 1e-4f, "closest");
}

// The capsule cases rest on the default radius 0.5 and height 2 along y. The straight side runs to
// |y| = 0.5, so a query at y 0.3 keeps its height, and the tip of the cap is at y 1.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ClosestPointTest,
    ::testing::Values(
        ClosestCase{
            "BoxFace", [](GameObject& go) { return go.AddComponent<BoxCollider>(); }, {3, 0.2f, 0}, {0.5f, 0.2f, 0}},
        ClosestCase{"BoxCorner",
                    [](GameObject& go) { return go.AddComponent<BoxCollider>(); },
                    {3, 3, -3},
                    {0.5f, 0.5f, -0.5f}},
        ClosestCase{"InsideBoxIsThePoint",
                    [](GameObject& go) { return go.AddComponent<BoxCollider>(); },
                    {0.1f, -0.2f, 0.3f},
                    {0.1f, -0.2f, 0.3f}},
        ClosestCase{"ScaledRotatedBox",
                    [](GameObject& go) {
                        go.transform().SetPosition({1, 0, 0});
                        go.transform().SetEulerAngles({0, 90, 0});
                        // Scale 4 makes the half length 2, and the 90 degree turn lays that axis
                        // along world z, so the nearest point to z 5 is the end face at z 2.
                        go.transform().SetLocalScale({4, 1, 1});
                        return go.AddComponent<BoxCollider>();
                    },
                    {1, 0, 5},
                    {1, 0, 2}},
        ClosestCase{"Sphere",
                    [](GameObject& go) {
                        auto* s = go.AddComponent<SphereCollider>();
                        s->SetCenter({0, 1, 0});
                        return s;
                    },
                    {0, 1, 3},
                    {0, 1, 0.5f}},
        ClosestCase{"CapsuleSide",
                    [](GameObject& go) { return go.AddComponent<CapsuleCollider>(); },
                    {2, 0.3f, 0},
                    {0.5f, 0.3f, 0}},
        ClosestCase{
            "CapsuleCap", [](GameObject& go) { return go.AddComponent<CapsuleCollider>(); }, {0, 4, 0}, {0, 1, 0}}),
    [](const auto& tpi) { return std::string(tpi.param.name); });

TEST_F(PhysicsTest, BoundsFollowTheTransformAndEmptyWhenDisabled) {
    GameObject* go = GameObject::Create("Box");
    go->transform().SetPosition({1, 2, 3});
    go->transform().SetEulerAngles({0, 45, 0});
    // Scale 2 gives half sides of 1. Turned 45 degrees about y, the box reaches its half diagonal,
    // sqrt(2) = 1.4142, along x and z and stays at 1 along y.
    go->transform().SetLocalScale({2, 2, 2});
    auto* box = go->AddComponent<BoxCollider>();
    const Bounds b = box->bounds();
    ExpectNear(b.center, {1, 2, 3}, 1e-4f, "centre");
    ExpectNear(b.extents, {1.41421356f, 1.0f, 1.41421356f}, 1e-3f, "extents");
    box->SetEnabled(false);
    EXPECT_EQ(box->bounds().extents, Vector3());
}

} // namespace
