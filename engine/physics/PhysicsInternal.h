#pragma once
// Internal to engine/physics: the Bullet side of colliders and rigid bodies. Only physics sources include this
// header (it pulls in Bullet); the public headers forward-declare what they need.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

namespace physics_internal {

inline btVector3 ToBt(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}
inline Vector3 Abs(const Vector3& v) {
    return {v.x < 0 ? -v.x : v.x, v.y < 0 ? -v.y : v.y, v.z < 0 ? -v.z : v.z};
}

// Collision filter groups: solid static colliders (and kinematic bodies) never test against each other.
enum FilterGroup : int { kDynamicGroup = 1, kStaticGroup = 2, kTriggerGroup = 4 };

// What a Bullet collision object stands for (its user pointer).
struct ObjectOwner {
    Collider* collider = nullptr; // a collider's own object
    Rigidbody* body = nullptr;    // a rigid body (its shape is made of its solid colliders)
    const GameObject* gameObject = nullptr;
    const Rigidbody* attached = nullptr; // the body that moves the collider (pairs within one body are skipped)
};

// The shape a collider contributes, and where it sits in the collider's transform frame (scale applied).
struct ColliderShape {
    btCollisionShape* shape = nullptr;
    btTransform offset = btTransform::getIdentity();
};

struct ColliderState {
    ColliderShape built;
    std::unique_ptr<btCollisionShape> primitive; // primitive colliders own their shape here
    // The shape must be rebuilt, or its content changed in place (a mesh refresh) and contacts must be redone.
    bool shapeDirty = true;
    Vector3 builtScale{-1.0f, -1.0f, -1.0f};

    bool registered = false;
    bool placementDirty = true;
    Rigidbody* host = nullptr; // the body whose compound holds this collider
    std::unique_ptr<btCollisionObject> object;
    ObjectOwner owner;
    std::uint64_t transformVersion = 0;
    const Transform* parentSeen = nullptr;
    btTransform relative = btTransform::getIdentity(); // pose relative to the host, offset included
    // Bullet data replaced by a rebuild, kept until the world no longer points at it.
    std::vector<std::shared_ptr<void>> retired;
};

struct BodyState {
    // A body with one solid collider uses that collider's shape directly, its frame at the collider (Bullet runs
    // continuous collision only for convex shapes); several colliders make a compound in the transform's frame.
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<Collider*> children;                // compound child i is children[i]
    btTransform frame = btTransform::getIdentity(); // Bullet's body frame relative to the transform
    ObjectOwner owner;
    bool registered = false;
    bool compoundDirty = true;
    bool modeDirty = true;
    bool inWorld = false;
    int group = 0;
    std::uint64_t transformVersion = 0;
    const Transform* parentSeen = nullptr;

    // Applied at the next step (as the frame's forces are).
    btVector3 force{0, 0, 0}, torque{0, 0, 0};
    btVector3 impulse{0, 0, 0}, torqueImpulse{0, 0, 0};
    btVector3 velocityChange{0, 0, 0}, angularVelocityChange{0, 0, 0};
    btVector3 acceleration{0, 0, 0}, angularAcceleration{0, 0, 0};
    bool hasPending = false;
    void ClearPending();
};

// The one physics world. It steps Bullet at each fixed step, keeps static and kinematic colliders where their
// transforms are, writes dynamic bodies back to theirs and turns the touching set into trigger callbacks.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    // A collider's shape must be rebuilt or was changed in place.
    void MarkShapeDirty(Collider& collider);
    void MarkPlacementDirty(Collider& collider);
    // Rigid body settings (mass, kinematic, gravity, drag) changed.
    void MarkModeDirty(Rigidbody& body);

    // Brings Bullet up to date with the scene: shapes, placements, poses moved by code.
    void Sync();
    void Step(float dt);
    // Drops everything (world shutdown).
    void Reset();

    Vector3 gravity() const { return m_Gravity; }
    void SetGravity(const Vector3& gravity);
    bool queriesHitTriggers() const { return m_QueriesHitTriggers; }
    void SetQueriesHitTriggers(bool hit) { m_QueriesHitTriggers = hit; }

    btDiscreteDynamicsWorld* world() { return m_World.get(); }
    btDiscreteDynamicsWorld& EnsureWorld();

    // The collider behind a contact or query result on `object` (child `index` of a body's compound).
    static Collider* ColliderOf(const btCollisionObject* object, int index);
    // World pose of a collider's transform (unscaled).
    static btTransform PoseOf(const Transform& transform);
    // Places the shape of a collider that is not part of a compound; used by bounds queries as well.
    static btTransform ShapePose(Collider& collider);

    // Ensures the collider's shape is built for its current scale (registered or not).
    void BuildShape(Collider& collider);

    bool Hits(const Collider& collider, int layerMask, QueryTriggerInteraction interaction) const;

private:
    PhysicsWorld();
    struct Pair {
        Collider* a;
        Collider* b;
        std::uint64_t idA, idB;
        bool operator==(const Pair& o) const { return a == o.a && b == o.b; }
    };

    void SyncCollider(Collider& collider);
    void SyncBody(Rigidbody& body);
    void CreateBody(Rigidbody& body);
    void DestroyBody(Rigidbody& body);
    void ApplyMode(Rigidbody& body);
    void RebuildCompound(Rigidbody& body);
    void Detach(Collider& collider);
    void RemoveOwnObject(Collider& collider);
    void PlaceOwnObject(Collider& collider);
    // Forgets cached contacts of the object's pairs and wakes the bodies it touches.
    void RefreshPairs(btCollisionObject& object, bool clean, bool wake);
    void DropPairs(const Collider& collider);
    void CollectTouching(std::vector<Pair>& out);
    void Deliver(const std::vector<Pair>& previous);
    void WriteBack();
    void ApplyPending(Rigidbody& body, float dt);

    std::unique_ptr<btDefaultCollisionConfiguration> m_Configuration;
    std::unique_ptr<btCollisionDispatcher> m_Dispatcher;
    std::unique_ptr<btBroadphaseInterface> m_Broadphase;
    std::unique_ptr<btOverlapFilterCallback> m_Filter;
    std::unique_ptr<btSequentialImpulseConstraintSolver> m_Solver;
    std::unique_ptr<btDiscreteDynamicsWorld> m_World;

    std::vector<Collider*> m_Colliders;
    std::vector<Rigidbody*> m_Bodies;
    std::vector<Pair> m_Touching; // sorted by ids
    Vector3 m_Gravity{0.0f, -9.81f, 0.0f};
    bool m_QueriesHitTriggers = true;
    bool m_Stepping = false;
};

} // namespace physics_internal
} // namespace engine
