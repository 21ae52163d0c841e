#pragma once
// The base of every collider: a shape on a game object that rigid bodies collide with, or (isTrigger) a volume
// that reports what enters, stays in and leaves it. The object's transform places it and its scale scales it;
// disabling the collider or deactivating the object takes it out of the physics scene.
#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

#include <memory>

namespace engine {

class Rigidbody;
namespace physics_internal {
struct ColliderShape;
struct ColliderState;
class PhysicsWorld;
} // namespace physics_internal

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const noexcept { return m_IsTrigger; }
    void SetIsTrigger(bool trigger);
    // The rigid body that moves this collider: the nearest one on this object or above it.
    Rigidbody* attachedRigidbody() const;
    // World-space box around the collider; empty while it is disabled or its object inactive.
    virtual Bounds bounds() const;
    // The point of the collider nearest to `point` (world space); `point` itself when it lies inside.
    virtual Vector3 ClosestPoint(const Vector3& point) const = 0;

    void Serialize(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    // Builds (or updates) the Bullet shape for the transform's lossy scale `scale`. Engine-internal.
    virtual void BuildShape(physics_internal::ColliderShape& out, const Vector3& scale) = 0;
    // The size, centre or mesh changed: the shape is rebuilt before the next step or query.
    void MarkShapeDirty();
    // Takes the collider out of the physics scene for good (destructors of colliders that own Bullet data).
    void ReleasePhysics();
    physics_internal::ColliderState& state() const { return *m_State; }

private:
    friend class physics_internal::PhysicsWorld;
    std::unique_ptr<physics_internal::ColliderState> m_State;
    bool m_IsTrigger = false;
};

} // namespace engine
