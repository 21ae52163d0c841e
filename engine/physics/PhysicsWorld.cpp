/*
 * Mirrors the scene's colliders and rigid bodies into Bullet, steps the simulation and turns
 * overlaps into trigger callbacks. Registering records an object and marks it dirty; Sync later
 * creates or updates the Bullet side, guided by dirty flags and remembered transform versions. A
 * solid collider attached to a registered body becomes part of that body's shape, while other
 * colliders with a shape get a static collision object of their own. Step runs in a fixed order:
 * Sync, pending forces, simulation, write-back to transforms, then a comparison of the new
 * touching pairs with the previous ones.
 */
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

namespace engine::physics_internal {
namespace {

// The broadphase's pair test: the filter groups, and never two colliders of one object or of one rigid body.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        // Both directions must agree. A kinematic body and a static collider are both in group 2
        // with mask 1 | 4 = 5, and 2 & 5 is 0, so they form no pair.
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        const auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
        const auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
        const auto* w0 = static_cast<const ObjectOwner*>(o0->getUserPointer());
        const auto* w1 = static_cast<const ObjectOwner*>(o1->getUserPointer());
        if (!w0 || !w1)
            return true;
        if (w0->gameObject == w1->gameObject)
            return false;
        // Two colliders without a body both hold null here; the first test keeps those equal nulls
        // from counting as one shared body.
        return !(w0->attached && w0->attached == w1->attached);
    }
};

// Bullet's damping factor d works as v *= (1 - d)^dt; drag as v *= 1 / (1 + drag * dt) per step.
btScalar DragToDamping(float drag, float dt) {
    // Also keeps the division by dt below away from zero.
    if (drag <= 0.0f || dt <= 0.0f)
        return 0.0f;
    // With drag 1 and dt 0.02, keep is 1.02^-50, about 0.372, so the damping is about 0.628. Over
    // one step Bullet then scales by 0.372^0.02, which is 1 / 1.02 as drag asks.
    const double keep =
        std::pow(1.0 + static_cast<double>(drag) * static_cast<double>(dt), -1.0 / static_cast<double>(dt));
    return static_cast<btScalar>(std::clamp(1.0 - keep, 0.0, 1.0));
}

// Compares within a tolerance, because a relative pose recomputed from two world poses differs by
// rounding even when nothing moved. Squared lengths are held against the squared tolerance, which
// saves the square roots.
bool SamePose(const btTransform& a, const btTransform& b) {
    constexpr btScalar kEpsilon = 1e-5f;
    if ((a.getOrigin() - b.getOrigin()).length2() > kEpsilon * kEpsilon)
        return false;
    for (int r = 0; r < 3; ++r)
        if ((a.getBasis()[r] - b.getBasis()[r]).length2() > kEpsilon * kEpsilon)
            return false;
    return true;
}

enum class TriggerKind { Enter, Stay, Exit };

const char* HookName(TriggerKind kind) {
    switch (kind) {
    case TriggerKind::Enter:
        return "OnTriggerEnter";
    case TriggerKind::Stay:
        return "OnTriggerStay";
    case TriggerKind::Exit:
        return "OnTriggerExit";
    }
    return "OnTrigger";
}

// Initialising this constant registers the hook as a side effect. The lambda looks the world up at
// each call, so the instance need not exist yet.
const int kFixedStepHook =
    AddFrameHook(FrameStage::FixedStep, 0, [] { PhysicsWorld::Get().Step(Time::fixedDeltaTime()); });
const int kShutdownListener = World::Get().AddShutdownListener([] { PhysicsWorld::Get().Reset(); });

} // namespace

// Runs after the pending values were applied and when the Bullet body is destroyed, so that no
// push acts twice or carries over to a later body.
void BodyState::ClearPending() {
    force = torque = impulse = torqueImpulse = btVector3(0, 0, 0);
    velocityChange = angularVelocityChange = acceleration = angularAcceleration = btVector3(0, 0, 0);
    hasPending = false;
}

PhysicsWorld& PhysicsWorld::Get() {
    // Never destroyed: colliders that outlive the world (static destruction at exit) may still unregister.
    static PhysicsWorld* instance = new PhysicsWorld();
    (void)kFixedStepHook;
    (void)kShutdownListener;
    return *instance;
}

// Leaves the Bullet pointers null. EnsureWorld fills them at the first registration, which is why
// methods that can run earlier test m_World.
PhysicsWorld::PhysicsWorld() = default;

btDiscreteDynamicsWorld& PhysicsWorld::EnsureWorld() {
    if (m_World)
        return *m_World;
    // Each object below is handed raw pointers to earlier ones, so they are built in dependency
    // order and the members must keep them alive as long as the world.
    m_Configuration = std::make_unique<btDefaultCollisionConfiguration>();
    m_Dispatcher = std::make_unique<btCollisionDispatcher>(m_Configuration.get());
    m_Broadphase = std::make_unique<btDbvtBroadphase>();
    m_Filter = std::make_unique<PairFilter>();
    m_Broadphase->getOverlappingPairCache()->setOverlapFilterCallback(m_Filter.get());
    m_Solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    m_World = std::make_unique<btDiscreteDynamicsWorld>(m_Dispatcher.get(), m_Broadphase.get(), m_Solver.get(),
                                                        m_Configuration.get());
    // Gravity set before the world existed takes effect here.
    m_World->setGravity(ToBt(m_Gravity));
    // Static colliders are updated in the broadphase when they move; only active objects are refreshed per step.
    m_World->setForceUpdateAllAabbs(false);
    return *m_World;
}

void PhysicsWorld::Reset() {
    // Loops over a copy, since Unregister erases from the member list. Bodies go first: that
    // clears their colliders' hosts, so unregistering the colliders afterwards rebuilds no
    // compounds.
    for (Rigidbody* body : std::vector<Rigidbody*>(m_Bodies))
        Unregister(*body);
    for (Collider* collider : std::vector<Collider*>(m_Colliders))
        Unregister(*collider);
    m_Touching.clear();
    // The world refers to the solver, broadphase and dispatcher, and the pair cache to the filter,
    // so users are freed before what they use.
    m_World.reset();
    m_Solver.reset();
    m_Broadphase.reset();
    m_Filter.reset();
    m_Dispatcher.reset();
    m_Configuration.reset();
    m_Gravity = Vector3(0.0f, -9.81f, 0.0f);
    m_QueriesHitTriggers = true;
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    m_Gravity = gravity;
    if (m_World)
        m_World->setGravity(ToBt(gravity));
}

btTransform PhysicsWorld::PoseOf(const Transform& transform) {
    btQuaternion rotation = ToBt(transform.rotation());
    // A zero quaternion has no direction, and normalising it would divide by zero, so it counts as
    // no rotation.
    if (rotation.length2() > 0)
        rotation.normalize();
    else
        rotation = btQuaternion::getIdentity();
    return btTransform(rotation, ToBt(transform.position()));
}

// Reads the offset stored by the last shape build, so the shape has to be built for the current
// scale before this is called.
btTransform PhysicsWorld::ShapePose(Collider& collider) {
    return PoseOf(collider.transform()) * collider.m_State->built.offset;
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int index) {
    if (!object)
        return nullptr;
    const auto* owner = static_cast<const ObjectOwner*>(object->getUserPointer());
    if (!owner)
        return nullptr;
    if (owner->collider)
        return owner->collider;
    if (!owner->body)
        return nullptr;
    const auto& children = owner->body->m_State->children;
    // RebuildCompound adds the shapes in the order of this list, so a compound's child index can
    // be used here directly.
    if (index >= 0 && static_cast<std::size_t>(index) < children.size())
        return children[static_cast<std::size_t>(index)];
    // A body with a single collider uses that shape directly, so the index may be -1 or mean
    // something other than a child; the first child is then the right answer.
    return children.empty() ? nullptr : children.front();
}

bool PhysicsWorld::Hits(const Collider& collider, int layerMask, QueryTriggerInteraction interaction) const {
    const GameObject& go = collider.gameObject();
    // Layers outside 0 to 31 have no bit in the mask and are not filtered. With
    // DefaultRaycastLayers (~4), layer 2 gives 4 & ~4 = 0 and is rejected, while layer 0 passes.
    if (go.layer() >= 0 && go.layer() < 32 && !((1u << go.layer()) & static_cast<unsigned>(layerMask)))
        return false;
    if (!collider.isTrigger())
        return true;
    switch (interaction) {
    case QueryTriggerInteraction::Ignore:
        return false;
    case QueryTriggerInteraction::Collide:
        return true;
    case QueryTriggerInteraction::UseGlobal:
        break;
    }
    return m_QueriesHitTriggers;
}

// ---- registration ----

void PhysicsWorld::Register(Collider& collider) {
    ColliderState& s = *collider.m_State;
    // A second registration does nothing, which keeps the collider from appearing twice in
    // m_Colliders.
    if (s.registered)
        return;
    EnsureWorld();
    s.registered = true;
    s.placementDirty = true;
    // Forgetting the version lets the transform count as moved at the next Sync. SyncCollider
    // compares scales just for moved transforms, so this is how a scale change made while
    // unregistered gets noticed.
    s.transformVersion = 0;
    s.parentSeen = nullptr;
    m_Colliders.push_back(&collider);
}

void PhysicsWorld::Unregister(Collider& collider) {
    ColliderState& s = *collider.m_State;
    if (!s.registered)
        return;
    // The pairs vanish from the touching set without an exit event. If the collider is registered
    // again and still overlaps at the next step, that reads as a new enter.
    DropPairs(collider);
    // A collider is in a body's shape or has its own object, not both, so at least one of these
    // two calls returns at once.
    Detach(collider);
    RemoveOwnObject(collider);
    s.registered = false;
    // Bullet let go of the shape in the calls above, so replaced data can be freed now and not
    // earlier.
    s.retired.clear();
    m_Colliders.erase(std::remove(m_Colliders.begin(), m_Colliders.end(), &collider), m_Colliders.end());
}

void PhysicsWorld::Register(Rigidbody& body) {
    BodyState& s = *body.m_State;
    if (s.registered)
        return;
    EnsureWorld();
    s.registered = true;
    s.modeDirty = true;
    s.compoundDirty = true;
    s.transformVersion = 0;
    m_Bodies.push_back(&body);
    // Colliders that have not moved would otherwise be skipped by SyncCollider and stay separate
    // static objects instead of joining this body.
    for (Collider* c : body.GetComponentsInChildren<Collider>(true))
        c->m_State->placementDirty = true;
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    BodyState& s = *body.m_State;
    if (!s.registered)
        return;
    // The colliders the body held are marked for placement here. Once the body no longer counts as
    // registered, the next Sync gives those still registered objects of their own.
    DestroyBody(body);
    s.registered = false;
    m_Bodies.erase(std::remove(m_Bodies.begin(), m_Bodies.end(), &body), m_Bodies.end());
}

// The three Mark methods just set a flag, so several changes before the next Sync cost one update.
void PhysicsWorld::MarkShapeDirty(Collider& collider) {
    collider.m_State->shapeDirty = true;
}
void PhysicsWorld::MarkPlacementDirty(Collider& collider) {
    collider.m_State->placementDirty = true;
}
void PhysicsWorld::MarkModeDirty(Rigidbody& body) {
    body.m_State->modeDirty = true;
}

void PhysicsWorld::DropPairs(const Collider& collider) {
    // Removal keeps the remaining pairs in order, which matters because Deliver runs a binary
    // search and set operations on this list.
    m_Touching.erase(std::remove_if(m_Touching.begin(), m_Touching.end(),
                                    [&](const Pair& p) { return p.a == &collider || p.b == &collider; }),
                     m_Touching.end());
}

// ---- placement ----

void PhysicsWorld::RemoveOwnObject(Collider& collider) {
    ColliderState& s = *collider.m_State;
    if (!s.object)
        return;
    if (m_World && s.object->getBroadphaseHandle()) {
        // Bodies resting on a solid that disappears must fall.
        if (!(s.object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE))
            RefreshPairs(*s.object, false, true);
        // Has to follow RefreshPairs, which finds the neighbours through the pairs that removal
        // drops, and to precede the reset, as the world holds a raw pointer to the object.
        m_World->removeCollisionObject(s.object.get());
    }
    s.object.reset();
}

void PhysicsWorld::Detach(Collider& collider) {
    ColliderState& s = *collider.m_State;
    Rigidbody* host = s.host;
    if (!host)
        return;
    s.host = nullptr;
    auto& children = host->m_State->children;
    children.erase(std::remove(children.begin(), children.end(), &collider), children.end());
    // Done at once so that the body stops pointing at the departing shape. If one of two colliders
    // leaves, the body switches from the compound to the remaining collider's own shape.
    RebuildCompound(*host);
}

void PhysicsWorld::PlaceOwnObject(Collider& collider) {
    ColliderState& s = *collider.m_State;
    const btTransform pose = ShapePose(collider);
    s.object->setWorldTransform(pose);
    s.object->setInterpolationWorldTransform(pose);
    // Bullet does not refresh the bounds of inactive objects by itself here, so without this call
    // a moved static collider would still be found at its old place.
    if (s.object->getBroadphaseHandle())
        m_World->updateSingleAabb(s.object.get());
}

void PhysicsWorld::RefreshPairs(btCollisionObject& object, bool clean, bool wake) {
    if (!m_World)
        return;
    btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (!proxy)
        return;
    btOverlappingPairCache* cache = m_World->getBroadphase()->getOverlappingPairCache();
    btBroadphasePairArray& pairs = cache->getOverlappingPairArray();
    // Walks the pairs of the whole world, so the cost grows with the scene and not with the
    // neighbours of this object.
    for (int i = 0; i < pairs.size(); ++i) {
        btBroadphasePair& pair = pairs[i];
        if (pair.m_pProxy0 != proxy && pair.m_pProxy1 != proxy)
            continue;
        // Cleaning frees the pair's collision algorithm with its cached contacts but leaves the
        // pair in the array, so the loop index stays valid.
        if (clean)
            cache->cleanOverlappingPair(pair, m_Dispatcher.get());
        if (wake) {
            btBroadphaseProxy* otherProxy = pair.m_pProxy0 == proxy ? pair.m_pProxy1 : pair.m_pProxy0;
            auto* other = static_cast<btCollisionObject*>(otherProxy->m_clientObject);
            if (!other->isStaticOrKinematicObject())
                other->activate(true);
        }
    }
}

void PhysicsWorld::BuildShape(Collider& collider) {
    ColliderState& s = *collider.m_State;
    // Bullet may be using a registered collider's shape, so it takes the full sync, which swaps
    // pointers before old data is freed. An unregistered one can be rebuilt in place below.
    if (s.registered) {
        SyncCollider(collider);
        return;
    }
    const Vector3 scale = collider.transform().lossyScale();
    if (!s.shapeDirty && scale == s.builtScale && s.built.shape)
        return;
    collider.BuildShape(s.built, scale);
    s.builtScale = scale;
    s.shapeDirty = false;
    s.retired.clear();
}

// Works in stages: rebuild the shape if needed, choose the body that should hold it, leave the old
// place, then join the body or update the collider's own object. The transform's version is stored
// at the end, so an unchanged collider returns early next time.
void PhysicsWorld::SyncCollider(Collider& collider) {
    ColliderState& s = *collider.m_State;
    const Transform& transform = collider.transform();
    const std::uint64_t version = transform.version();
    const bool moved = version != s.transformVersion || transform.parent() != s.parentSeen;
    const Vector3 scale = transform.lossyScale();
    const bool rescaled = moved && scale != s.builtScale;
    if (!s.placementDirty && !moved && !s.shapeDirty)
        return;

    // The previous primitive stays alive until nothing in Bullet points at it.
    std::unique_ptr<btCollisionShape> previousPrimitive;
    bool shapeChanged = false;
    if (s.shapeDirty || rescaled || !s.built.shape) {
        previousPrimitive = std::move(s.primitive);
        collider.BuildShape(s.built, scale);
        s.builtScale = scale;
        s.shapeDirty = false;
        shapeChanged = true;
    }

    // Triggers stay out of body shapes because the no-response flag belongs to a whole collision
    // object; merged in, a trigger would act as solid or make the body's solid parts pass through
    // things.
    Rigidbody* host = nullptr;
    if (!collider.isTrigger())
        if (Rigidbody* body = collider.attachedRigidbody(); body && body->m_State->registered)
            host = body;
    // A build may yield no shape; the collider then leaves its body and has no object until a
    // later build gives one.
    if (!s.built.shape)
        host = nullptr;

    if (host != s.host)
        Detach(collider);
    // Dirty placement removes the object even if it stays separate, because group, mask and flags
    // are set just at creation. A solid turned into a trigger needs a new one.
    if (s.object && (s.placementDirty || host || !s.built.shape))
        RemoveOwnObject(collider);

    if (s.built.shape && host) {
        btTransform relative = s.built.offset;
        // Takes the shape into the host's frame. With the host at x = 10, the collider at x = 12,
        // no rotation and an offset of (0, 1, 0), the result is (2, 1, 0).
        if (&host->transform() != &transform)
            relative = PoseOf(host->transform()).inverse() * PoseOf(transform) * s.built.offset;
        const bool joined = s.host != host;
        if (joined) {
            s.host = host;
            host->m_State->children.push_back(&collider);
        }
        // A child carried along by its body has a new version but the same relative pose, and
        // skips the costly rebuild. The stored pose changes just on a rebuild, so small drifts add
        // up until they pass the tolerance.
        if (joined || shapeChanged || !SamePose(relative, s.relative)) {
            s.relative = relative;
            RebuildCompound(*host);
        }
    } else if (s.built.shape) {
        if (!s.object) {
            s.object = std::make_unique<btCollisionObject>();
            s.object->setCollisionShape(s.built.shape);
            s.owner = ObjectOwner{&collider, nullptr, &collider.gameObject(), collider.attachedRigidbody()};
            // Bullet keeps this raw pointer, so the owner lives in the collider's state next to
            // the object.
            s.object->setUserPointer(&s.owner);
            const bool trigger = collider.isTrigger();
            int group = kStaticGroup;
            int mask = kDynamicGroup | kTriggerGroup;
            if (trigger) {
                s.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                            btCollisionObject::CF_NO_CONTACT_RESPONSE);
                // Bullet skips a pair when both objects are inactive. Staying active keeps a
                // trigger's overlaps with sleeping bodies and static colliders up to date.
                s.object->forceActivationState(DISABLE_DEACTIVATION);
                group = kTriggerGroup;
                mask = -1;
            } else {
                s.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
                // Inactive objects are left out of the per-step bounds refresh; PlaceOwnObject
                // updates the bounds when the collider moves.
                s.object->forceActivationState(ISLAND_SLEEPING);
            }
            const btTransform pose = ShapePose(collider);
            s.object->setWorldTransform(pose);
            s.object->setInterpolationWorldTransform(pose);
            // The pose is set first, because Bullet computes the object's bounds from it on
            // insertion.
            m_World->addCollisionObject(s.object.get(), group, mask);
            if (!trigger)
                RefreshPairs(*s.object, false, true);
        } else {
            // A shape changed in place keeps its pointer and needs no swap, but its contacts are
            // still cleaned below.
            if (shapeChanged && s.object->getCollisionShape() != s.built.shape)
                s.object->setCollisionShape(s.built.shape);
            s.owner.attached = collider.attachedRigidbody();
            PlaceOwnObject(collider);
            // Triggers recompute their contacts from scratch whenever they or their shape move; solids only when
            // their surface changed, and then the bodies lying on them wake up.
            const bool trigger = collider.isTrigger();
            // A solid that just moved keeps its cached contacts, yet the bodies near it are still
            // woken.
            if (shapeChanged || trigger)
                RefreshPairs(*s.object, true, !trigger);
            else
                RefreshPairs(*s.object, false, true);
        }
    }

    s.placementDirty = false;
    s.transformVersion = version;
    s.parentSeen = transform.parent();
    // By now Bullet points at the new shape or at none, so the replaced data can go.
    s.retired.clear();
}

// ---- rigid bodies ----

void PhysicsWorld::CreateBody(Rigidbody& body) {
    BodyState& s = *body.m_State;
    s.compound = std::make_unique<btCompoundShape>(false);
    // There is no motion state, so poses are set on the body and read back from it directly. The
    // inertia is filled in by RebuildCompound.
    btRigidBody::btRigidBodyConstructionInfo info(body.m_Mass, nullptr, s.compound.get());
    s.body = std::make_unique<btRigidBody>(info);
    s.owner = ObjectOwner{nullptr, &body, &body.gameObject(), &body};
    s.body->setUserPointer(&s.owner);
    const btTransform pose = PoseOf(body.transform());
    s.body->setWorldTransform(pose);
    s.body->setInterpolationWorldTransform(pose);
    s.body->setLinearVelocity(ToBt(body.m_Velocity));
    s.body->setAngularVelocity(ToBt(body.m_AngularVelocity));
    s.transformVersion = body.transform().version();
    s.parentSeen = body.transform().parent();
    s.inWorld = false;
    s.group = 0;
    // Leaves adding the body to the world to ApplyMode. In Sync that happens after the colliders
    // have joined, so the body enters with its real shape.
    s.modeDirty = true;
    RebuildCompound(body);
}

void PhysicsWorld::DestroyBody(Rigidbody& body) {
    BodyState& s = *body.m_State;
    // Clears the links directly, as Detach would change this list during the loop and rebuild a
    // compound about to be freed.
    for (Collider* c : s.children) {
        c->m_State->host = nullptr;
        c->m_State->placementDirty = true;
    }
    s.children.clear();
    if (s.body && s.inWorld && m_World)
        m_World->removeRigidBody(s.body.get());
    s.inWorld = false;
    s.body.reset();
    s.compound.reset();
    s.frame = btTransform::getIdentity();
    s.ClearPending();
}

void PhysicsWorld::RebuildCompound(Rigidbody& body) {
    BodyState& s = *body.m_State;
    if (!s.compound) {
        s.compoundDirty = true;
        return;
    }
    while (s.compound->getNumChildShapes() > 0)
        s.compound->removeChildShapeByIndex(s.compound->getNumChildShapes() - 1);
    btCollisionShape* shape = s.compound.get();
    btTransform frame = btTransform::getIdentity();
    // The Bullet body then sits at the collider. With the transform at (0, 5, 0) and a relative
    // pose of (0, 1, 0), Bullet's body is at (0, 6, 0), and WriteBack undoes the frame to get (0,
    // 5, 0) again.
    if (s.children.size() == 1 && s.children.front()->m_State->built.shape) {
        shape = s.children.front()->m_State->built.shape;
        frame = s.children.front()->m_State->relative;
    } else {
        for (Collider* c : s.children) {
            ColliderState& cs = *c->m_State;
            if (cs.built.shape)
                s.compound->addChildShape(cs.relative, cs.built.shape);
        }
    }
    s.compoundDirty = false;
    if (!s.body)
        return;
    // Keep the transform where it is while the body's frame moves under it.
    const btTransform pose = PoseOf(body.transform()) * frame;
    s.frame = frame;
    s.body->setCollisionShape(shape);
    s.body->setWorldTransform(pose);
    s.body->setInterpolationWorldTransform(pose);
    // Kinematic bodies keep the zero mass given by ApplyMode; setting a real mass here would undo
    // it.
    if (!body.m_IsKinematic) {
        btVector3 inertia(0, 0, 0);
        // An empty compound leaves the inertia at zero, which Bullet takes as no turning under
        // torque.
        if (shape != s.compound.get() || s.compound->getNumChildShapes() > 0)
            shape->calculateLocalInertia(body.m_Mass, inertia);
        s.body->setMassProps(body.m_Mass, inertia);
        s.body->updateInertiaTensor();
    }
    if (s.inWorld) {
        m_World->updateSingleAabb(s.body.get());
        // Cached contact points are stored in the old body frame and would be wrong under the new
        // one.
        RefreshPairs(*s.body, true, false);
        s.body->activate(true);
    }
}

void PhysicsWorld::ApplyMode(Rigidbody& body) {
    BodyState& s = *body.m_State;
    btRigidBody& b = *s.body;
    const bool kinematic = body.m_IsKinematic;
    const int group = kinematic ? kStaticGroup : kDynamicGroup;
    const int mask = kinematic ? (kDynamicGroup | kTriggerGroup) : -1;
    // Read before the flags are rewritten below, since it decides whether stored velocities are
    // restored.
    const bool wasKinematic = b.isKinematicObject();
    // Bullet fixes group and mask when a body is added, so changing between kinematic (2, mask 5)
    // and dynamic (1, mask -1) takes a removal and a new add.
    if (s.inWorld && group != s.group) {
        m_World->removeRigidBody(&b);
        s.inWorld = false;
    }
    if (kinematic) {
        // (A zero mass marks the body static; the flags below undo that.)
        b.setMassProps(0, btVector3(0, 0, 0));
        b.setLinearVelocity(btVector3(0, 0, 0));
        b.setAngularVelocity(btVector3(0, 0, 0));
        b.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        if (wasKinematic) {
            // Motion a kinematic body was given by its transform is not carried into free flight.
            b.setLinearVelocity(ToBt(body.m_Velocity));
            b.setAngularVelocity(ToBt(body.m_AngularVelocity));
        }
        // Forced, because the plain setter ignores a change away from DISABLE_DEACTIVATION, the
        // state a kinematic body was in.
        b.forceActivationState(ACTIVE_TAG);
        b.setDeactivationTime(0);
    }
    int flags = b.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (kinematic)
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    b.setCollisionFlags(flags);
    b.updateInertiaTensor();
    const float dt = Time::fixedDeltaTime();
    b.setDamping(DragToDamping(body.m_Drag, dt), DragToDamping(body.m_AngularDrag, dt));
    b.setSleepingThresholds(0.1f, 0.2f);
    const int bodyFlags = b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
    b.setFlags(body.m_UseGravity ? bodyFlags : (bodyFlags | BT_DISABLE_WORLD_GRAVITY));
    // The flags must be final by now: Bullet puts a body flagged static to sleep when it is added
    // and leaves it out of the simulated ones.
    if (!s.inWorld) {
        m_World->addRigidBody(&b, group, mask);
        s.inWorld = true;
        s.group = group;
    }
    // Set after the add, which can itself write the world's gravity to the body.
    b.setGravity(body.m_UseGravity ? ToBt(m_Gravity) : btVector3(0, 0, 0));
    s.modeDirty = false;
    // Mass and inertia come from the compound.
    RebuildCompound(body);
    // Small fast pieces would otherwise pass through thin floors within one step.
    btVector3 lo, hi;
    b.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 extent = hi - lo;
    const btScalar smallest = std::max<btScalar>(0.0f, std::min({extent.x(), extent.y(), extent.z()}));
    // A smallest extent of 0.2 gives a motion threshold of 0.05 per step and a swept sphere of
    // radius 0.09. A threshold of 0 turns continuous collision off, as for kinematic bodies and
    // shapes without extent.
    b.setCcdMotionThreshold(kinematic || smallest <= 0 ? 0 : smallest * 0.25f);
    b.setCcdSweptSphereRadius(smallest * 0.45f);
}

void PhysicsWorld::SyncBody(Rigidbody& body) {
    BodyState& s = *body.m_State;
    if (!s.body)
        CreateBody(body);
    // ApplyMode ends in RebuildCompound, so a dirty compound needs its own branch just when the
    // mode is unchanged.
    if (s.modeDirty)
        ApplyMode(body);
    else if (s.compoundDirty)
        RebuildCompound(body);
    const Transform& transform = body.transform();
    const std::uint64_t version = transform.version();
    // WriteBack stores the version after its own write, so motion from the simulation is not
    // mistaken for a move by code.
    if (version != s.transformVersion || transform.parent() != s.parentSeen) {
        const btTransform pose = PoseOf(transform) * s.frame;
        s.body->setWorldTransform(pose);
        // A kinematic body keeps its old interpolation pose: Bullet derives its velocity from the
        // difference between the two poses, which is how it pushes and carries others.
        if (!body.m_IsKinematic) {
            // Moved by code: a teleport.
            s.body->setInterpolationWorldTransform(pose);
            s.body->activate(true);
        }
        if (s.inWorld)
            m_World->updateSingleAabb(s.body.get());
        s.transformVersion = version;
        s.parentSeen = transform.parent();
    }
}

void PhysicsWorld::ApplyPending(Rigidbody& body, float dt) {
    BodyState& s = *body.m_State;
    if (!s.hasPending)
        return;
    // A kinematic body takes no pushes, but its pending values are still cleared below instead of
    // waiting for it to become dynamic.
    if (s.body && !body.m_IsKinematic) {
        btRigidBody& b = *s.body;
        // Impulses are divided by mass and velocity changes are not: an impulse of 6 on mass 2
        // adds 3. An acceleration of 10 with dt 0.02 adds 0.2 whatever the mass.
        b.setLinearVelocity(b.getLinearVelocity() + s.impulse * b.getInvMass() + s.velocityChange +
                            s.acceleration * dt);
        b.setAngularVelocity(b.getAngularVelocity() + b.getInvInertiaTensorWorld() * s.torqueImpulse +
                             s.angularVelocityChange + s.angularAcceleration * dt);
        b.applyCentralForce(s.force);
        b.applyTorque(s.torque);
        b.activate(true);
    }
    s.ClearPending();
}

void PhysicsWorld::Sync() {
    // Bullet's objects must not change while it is simulating. Trigger handlers run after the flag
    // is cleared, so a Sync from one of them does its work.
    if (!m_World || m_Stepping)
        return;
    // Bodies first: colliders join the compound of a body that exists.
    for (Rigidbody* body : m_Bodies)
        if (!body->m_State->body)
            CreateBody(*body);
    for (Collider* collider : m_Colliders)
        SyncCollider(*collider);
    // Runs last so that mode, mass and continuous collision settings are derived from the final
    // set of colliders.
    for (Rigidbody* body : m_Bodies)
        SyncBody(*body);
}

void PhysicsWorld::WriteBack() {
    for (Rigidbody* body : m_Bodies) {
        BodyState& s = *body->m_State;
        // A sleeping body has not moved, and skipping it leaves its transform's version unchanged.
        if (!s.body || !s.inWorld || body->m_IsKinematic || !s.body->isActive())
            continue;
        const btTransform pose = s.body->getWorldTransform() * s.frame.inverse();
        Transform& transform = body->transform();
        transform.SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
        s.transformVersion = transform.version();
        s.parentSeen = transform.parent();
    }
}

// ---- the step and trigger callbacks ----

void PhysicsWorld::Step(float dt) {
    if (!m_World) {
        m_Touching.clear();
        return;
    }
    Sync();
    for (Rigidbody* body : m_Bodies)
        ApplyPending(*body, dt);
    m_Stepping = true;
    // Zero substeps makes Bullet advance once by exactly dt instead of gathering time into steps
    // of its own.
    m_World->stepSimulation(dt, 0);
    m_Stepping = false;
    // Done before the callbacks, so handlers see the poses after the step.
    WriteBack();

    std::vector<Pair> current;
    CollectTouching(current);
    std::vector<Pair> previous = std::move(m_Touching);
    // The new set is in place before delivery, so a handler that unregisters a collider edits the
    // set that later events are checked against.
    m_Touching = std::move(current);
    Deliver(previous);
}

void PhysicsWorld::CollectTouching(std::vector<Pair>& out) {
    const int count = m_Dispatcher->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* manifold = m_Dispatcher->getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = manifold->getBody0();
        const btCollisionObject* o1 = manifold->getBody1();
        if (o0->hasContactResponse() && o1->hasContactResponse())
            continue; // a solid contact, not a trigger overlap
        for (int j = 0; j < manifold->getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold->getContactPoint(j);
            // Bullet also keeps points of shapes that are near but still apart; a positive
            // distance is such a gap and not a touch.
            if (point.getDistance() > 0)
                continue;
            Collider* a = ColliderOf(o0, point.m_index0);
            Collider* b = ColliderOf(o1, point.m_index1);
            if (!a || !b || a == b)
                continue;
            std::uint64_t idA = a->GetInstanceID();
            std::uint64_t idB = b->GetInstanceID();
            // Puts the lower id first, so ids (7, 3) and (3, 7) both become (3, 7) and compare as
            // one pair.
            if (idB < idA) {
                std::swap(a, b);
                std::swap(idA, idB);
            }
            out.push_back(Pair{a, b, idA, idB});
        }
    }
    auto byIds = [](const Pair& x, const Pair& y) { return x.idA != y.idA ? x.idA < y.idA : x.idB < y.idB; };
    std::sort(out.begin(), out.end(), byIds);
    // One pair can have several contact points; sorting has put its copies side by side for unique
    // to drop.
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

void PhysicsWorld::Deliver(const std::vector<Pair>& previous) {
    // Has to match the order used in CollectTouching, as the set operations and the search below
    // expect both lists sorted this way.
    auto byIds = [](const Pair& x, const Pair& y) { return x.idA != y.idA ? x.idA < y.idA : x.idB < y.idB; };
    struct Event {
        TriggerKind kind;
        // Held as Ref because a handler may destroy a collider while events wait; live reads them
        // again and tests for null.
        Ref<Collider> a, b;
    };
    std::vector<Event> events;
    std::vector<Pair> exits, enters, stays;
    // If the previous pairs were P and Q and the current ones are Q and R, then P exits, R enters
    // and Q stays.
    std::set_difference(previous.begin(), previous.end(), m_Touching.begin(), m_Touching.end(),
                        std::back_inserter(exits), byIds);
    std::set_difference(m_Touching.begin(), m_Touching.end(), previous.begin(), previous.end(),
                        std::back_inserter(enters), byIds);
    std::set_intersection(m_Touching.begin(), m_Touching.end(), previous.begin(), previous.end(),
                          std::back_inserter(stays), byIds);
    // Leaving one trigger and entering another in the same step reads as exit first.
    for (const Pair& p : exits)
        events.push_back({TriggerKind::Exit, p.a, p.b});
    for (const Pair& p : enters)
        events.push_back({TriggerKind::Enter, p.a, p.b});
    for (const Pair& p : stays)
        events.push_back({TriggerKind::Stay, p.a, p.b});

    // A pair stays deliverable while both colliders live and are in the scene, and (enter, stay) while it is still
    // touching: a handler that disables a collider drops its remaining events.
    auto live = [&](const Event& e) -> bool {
        Collider* a = e.a.get();
        Collider* b = e.b.get();
        if (!a || !b || !a->m_State->registered || !b->m_State->registered)
            return false;
        // An exiting pair is by definition absent from m_Touching, so the search below would
        // reject it.
        if (e.kind == TriggerKind::Exit)
            return true;
        const std::uint64_t ia = a->GetInstanceID(), ib = b->GetInstanceID();
        const Pair key{a, b, ia, ib};
        auto it = std::lower_bound(m_Touching.begin(), m_Touching.end(), key, byIds);
        return it != m_Touching.end() && it->a == a && it->b == b;
    };
    auto send = [&](const Event& e, Collider& self, Collider& other) {
        // The collider's own object hears the event first, then its body's object if that is a
        // different one.
        std::vector<GameObject*> targets{&self.gameObject()};
        if (Rigidbody* body = self.attachedRigidbody(); body && &body->gameObject() != targets.front())
            targets.push_back(&body->gameObject());
        for (GameObject* go : targets) {
            const auto components = go->components();
            for (const auto& component : components) {
                // Tested before each component, as the handler just run may have disabled or
                // destroyed either collider.
                if (!live(e))
                    return;
                if (component->IsDestroyed() || !component->hasWoken())
                    continue;
                // Caught per component, so one failing handler is logged and the remaining ones
                // still get the event.
                try {
                    switch (e.kind) {
                    case TriggerKind::Enter:
                        component->OnTriggerEnter(other);
                        break;
                    case TriggerKind::Stay:
                        component->OnTriggerStay(other);
                        break;
                    case TriggerKind::Exit:
                        component->OnTriggerExit(other);
                        break;
                    }
                } catch (const std::exception& error) {
                    Log::Error(std::string(HookName(e.kind)) + " of " + component->TypeName() + " on '" +
                                   component->name() + "' failed: " + error.what(),
                               component.get());
                } catch (...) {
                    Log::Error(std::string(HookName(e.kind)) + " of " + component->TypeName() + " on '" +
                                   component->name() + "' failed with an unknown exception",
                               component.get());
                }
            }
        }
    };
    for (const Event& e : events) {
        if (!live(e))
            continue;
        send(e, *e.a.get(), *e.b.get());
        // The first send may have ended the pair, and the next call dereferences both colliders.
        if (!live(e))
            continue;
        send(e, *e.b.get(), *e.a.get());
    }
}

} // namespace engine::physics_internal
