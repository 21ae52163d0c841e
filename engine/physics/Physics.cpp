/*
 * Answers raycasts and overlap tests against the shared physics world and forwards the global
 * settings to it. Each query syncs the world first, then runs a Bullet test with a callback that
 * filters twice: per broadphase proxy, and again per reported hit, because a body's compound can
 * hold several colliders. Overlap results are deduplicated and sorted by instance ID, and a
 * raycast keeps the nearest accepted hit.
 */
#include "engine/physics/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsInternal.h"

#include <algorithm>
#include <cmath>

namespace engine {

using namespace physics_internal;

namespace {

// The collision object's user pointer must hold an ObjectOwner or null; the cast cannot check
// this.
const ObjectOwner* OwnerOf(const btBroadphaseProxy* proxy) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return static_cast<const ObjectOwner*>(object->getUserPointer());
}

// Rejects an own-object collider early; children of a body's compound are filtered per hit.
bool MayHit(const PhysicsWorld& world, const btBroadphaseProxy* proxy, int layerMask,
            QueryTriggerInteraction interaction) {
    const ObjectOwner* owner = OwnerOf(proxy);
    if (!owner)
        return false;
    // An object with its own collider can be decided here, for layer and trigger setting together.
    if (owner->collider)
        return world.Hits(*owner->collider, layerMask, interaction);
    // A body's object passes unfiltered, because which child would be hit is not known yet.
    return owner->body != nullptr;
}

// Collects the closest hit that passes the filter, along with the collider it belongs to.
struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
    RayCallback(const btVector3& from, const btVector3& to, const PhysicsWorld& world, int layerMask,
                QueryTriggerInteraction interaction)
        : ClosestRayResultCallback(from, to), m_PhysicsWorld(world), m_LayerMask(layerMask),
          m_Interaction(interaction) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return MayHit(m_PhysicsWorld, proxy, m_LayerMask, m_Interaction);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // For a body's compound, Bullet reports the child's index as the triangle index.
        const int index = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        Collider* collider = PhysicsWorld::ColliderOf(result.m_collisionObject, index);
        // Returning the current fraction unchanged leaves the ray at its present length, so a
        // filtered-out collider does not hide one behind it.
        if (!collider || !m_PhysicsWorld.Hits(*collider, m_LayerMask, m_Interaction))
            return m_closestHitFraction;
        // The base class shortens the ray with each accepted hit, so later results are nearer and
        // the last collider stored matches the final hit point.
        hit = collider;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    const PhysicsWorld& m_PhysicsWorld;
    int m_LayerMask;
    QueryTriggerInteraction m_Interaction;
    Collider* hit = nullptr;
};

// Gathers each collider touching the probe once, however many contact points Bullet reports for
// it.
struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    OverlapCallback(const btCollisionObject& probe, const PhysicsWorld& world, int layerMask,
                    QueryTriggerInteraction interaction)
        : m_Probe(probe), m_PhysicsWorld(world), m_LayerMask(layerMask), m_Interaction(interaction) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return MayHit(m_PhysicsWorld, proxy, m_LayerMask, m_Interaction);
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                             const btCollisionObjectWrapper* wrap1, int, int index1) override {
        // Bullet may also report points that are close but still apart; a distance of 0 or less
        // means touching or penetrating.
        if (point.getDistance() > 0)
            return 0;
        // The probe can arrive on either side of the pair, and the child index must be taken from
        // the same side as the other object.
        const bool firstIsProbe = wrap0->getCollisionObject() == &m_Probe;
        const btCollisionObject* other = firstIsProbe ? wrap1->getCollisionObject() : wrap0->getCollisionObject();
        Collider* collider = PhysicsWorld::ColliderOf(other, firstIsProbe ? index1 : index0);
        if (collider && m_PhysicsWorld.Hits(*collider, m_LayerMask, m_Interaction) &&
            std::find(found.begin(), found.end(), collider) == found.end())
            found.push_back(collider);
        // This callback leaves its result in found and has no use for the return value.
        return 0;
    }

    const btCollisionObject& m_Probe;
    const PhysicsWorld& m_PhysicsWorld;
    int m_LayerMask;
    QueryTriggerInteraction m_Interaction;
    std::vector<Collider*> found;
};

// Common path of the overlap queries. The shape is only borrowed, so it must outlive the call; the
// probe is a temporary that is never added to the world.
std::vector<Collider*> Overlap(btCollisionShape& shape, const btTransform& pose, int layerMask,
                               QueryTriggerInteraction interaction) {
    PhysicsWorld& physics = PhysicsWorld::Get();
    if (!physics.world())
        return {};
    // Must precede the test, or it would run against poses from before the latest transform
    // changes.
    physics.Sync();
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    OverlapCallback callback(probe, physics, layerMask, interaction);
    physics.world()->contactTest(&probe, callback);
    // Makes the order independent of the order in which Bullet visits pairs.
    std::sort(callback.found.begin(), callback.found.end(),
              [](const Collider* a, const Collider* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    return callback.found;
}

// A zero quaternion has no direction and normalising it would divide by zero, so it counts as no
// rotation.
btQuaternion Normalised(const Quaternion& q) {
    btQuaternion r = ToBt(q);
    if (r.length2() <= 0)
        return btQuaternion::getIdentity();
    return r.normalized();
}

} // namespace

// These settings live in the one shared world, so a change affects every later user of it.
Vector3 Physics::gravity() {
    return PhysicsWorld::Get().gravity();
}
void Physics::SetGravity(const Vector3& gravity) {
    PhysicsWorld::Get().SetGravity(gravity);
}
bool Physics::queriesHitTriggers() {
    return PhysicsWorld::Get().queriesHitTriggers();
}
void Physics::SetQueriesHitTriggers(bool hit) {
    PhysicsWorld::Get().SetQueriesHitTriggers(hit);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction interaction) {
    // Cleared first, so a miss never leaves an earlier result in the caller's struct.
    hit = RaycastHit();
    PhysicsWorld& physics = PhysicsWorld::Get();
    const Vector3 unit = direction.normalized();
    // The negated comparison also turns away a NaN distance; a zero direction gives no ray to
    // cast.
    if (!physics.world() || unit == Vector3() || !(maxDistance > 0.0f))
        return false;
    // Comes before the bounds are read, as they must cover the current poses.
    physics.Sync();
    // An endless ray ends where the scene does: a short segment keeps Bullet's float hit fraction precise.
    btVector3 lo, hi;
    physics.world()->getBroadphase()->getBroadphaseAabb(lo, hi);
    const btVector3 from = ToBt(origin);
    btScalar reach = 0;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of corner choose low or high per axis: 5 is binary 101, giving high x,
        // low y, high z.
        const btVector3 p((corner & 1) ? hi.x() : lo.x(), (corner & 2) ? hi.y() : lo.y(),
                          (corner & 4) ? hi.z() : lo.z());
        reach = std::max(reach, (p - from).length());
    }
    // No point of the scene box lies beyond its farthest corner, so the cut loses nothing; the
    // extra unit keeps a surface at that corner off the very end of the segment. With the corner
    // at 5, an infinite maxDistance gives length 6, while a maxDistance of 2 stays 2.
    const float length = std::min(maxDistance, static_cast<float>(reach) + 1.0f);
    const btVector3 to = ToBt(origin + unit * length);
    RayCallback callback(from, to, physics, layerMask, interaction);
    physics.world()->rayTest(from, to, callback);
    if (!callback.hasHit() || !callback.hit)
        return false;
    hit.point = FromBt(callback.m_hitPointWorld);
    hit.normal = FromBt(callback.m_hitNormalWorld).normalized();
    // The fraction refers to the shortened segment, not maxDistance: 0.5 on a length of 6 is a
    // distance of 3.
    hit.distance = callback.m_closestHitFraction * length;
    hit.collider = callback.hit;
    return true;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction interaction) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, interaction);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                              QueryTriggerInteraction interaction) {
    // A zero or negative radius becomes a tiny sphere, so the query acts almost as a point test.
    btSphereShape shape(std::max(radius, 1e-5f));
    return Overlap(shape, btTransform(btQuaternion::getIdentity(), ToBt(center)), layerMask, interaction);
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask,
                                           QueryTriggerInteraction interaction) {
    // Negative extents are mirrored and flat ones given a sliver of thickness, so the box always
    // has volume.
    const Vector3 half = Vector3::Max(Abs(halfExtents), Vector3(1e-5f, 1e-5f, 1e-5f));
    btBoxShape shape(ToBt(half));
    // Bullet carves the margin out of the box's half extents, so it has to stay below the smallest
    // one: half extents of 1, 0.02, 1 get 0.01, while a unit box keeps 0.04.
    shape.setMargin(std::min(0.04f, 0.5f * std::min({half.x, half.y, half.z})));
    return Overlap(shape, btTransform(Normalised(orientation), ToBt(center)), layerMask, interaction);
}

// Raycasts and overlaps already do this themselves.
void Physics::SyncTransforms() {
    PhysicsWorld::Get().Sync();
}

} // namespace engine
