/*
 * Connects a collider component to the physics world: enabling registers it, disabling or
 * destroying unregisters it, and changes are passed on as dirty marks. The state allocated in the
 * constructor is shared with the world and with derived classes, which keep their Bullet data
 * there or in their own members.
 */
#include "engine/physics/Collider.h"

#include "engine/content/Fields.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using physics_internal::PhysicsWorld;

Collider::Collider() : m_State(std::make_unique<physics_internal::ColliderState>()) {}

Collider::~Collider() {
    // Derived members are already gone at this point, so a class whose own members hold shapes has
    // to call ReleasePhysics in its own destructor.
    ReleasePhysics();
}

void Collider::ReleasePhysics() {
    if (m_State && m_State->registered)
        PhysicsWorld::Get().Unregister(*this);
}

void Collider::SetIsTrigger(bool trigger) {
    if (m_IsTrigger == trigger)
        return;
    m_IsTrigger = trigger;
    PhysicsWorld::Get().MarkPlacementDirty(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    return GetComponentInParent<Rigidbody>(true);
}

Bounds Collider::bounds() const {
    if (!isActiveAndEnabled())
        return Bounds();
    // Building needs a mutable collider, so this const query may create or update the shape.
    auto& self = const_cast<Collider&>(*this);
    PhysicsWorld::Get().BuildShape(self);
    // Without a shape the result is a zero-size box at the object's position.
    if (!m_State->built.shape)
        return Bounds(transform().position(), Vector3());
    btVector3 lo, hi;
    m_State->built.shape->getAabb(PhysicsWorld::ShapePose(self), lo, hi);
    Bounds box;
    box.SetMinMax(physics_internal::FromBt(lo), physics_internal::FromBt(hi));
    return box;
}

void Collider::Serialize(Fields& fields) {
    Component::Serialize(fields);
    bool trigger = m_IsTrigger;
    fields("m_IsTrigger", trigger);
    // Goes through the setter so that the world hears of a changed value.
    if (fields.IsReading())
        SetIsTrigger(trigger);
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Register(*this);
}
void Collider::OnDisable() {
    PhysicsWorld::Get().Unregister(*this);
}

void Collider::MarkShapeDirty() {
    PhysicsWorld::Get().MarkShapeDirty(*this);
}

} // namespace engine
