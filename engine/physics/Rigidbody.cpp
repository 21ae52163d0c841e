/*
 * Keeps the settings, stored velocities and pending forces of one body and passes them on to the
 * physics world. Setters store their value and flag the body through Changed, while AddForce and
 * AddTorque sum into BodyState for the next step. Velocities are read from the Bullet body when
 * there is one and from the stored members otherwise. OnEnable registers the body with the world
 * and OnDisable unregisters it.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsInternal.h"

#include <algorithm>

ENGINE_REGISTER_COMPONENT(engine::Rigidbody)

namespace engine {

using namespace physics_internal;

Rigidbody::Rigidbody() : m_State(std::make_unique<BodyState>()) {}

Rigidbody::~Rigidbody() {
    // A body destroyed while still registered has to leave the world before its state is freed.
    if (m_State->registered)
        PhysicsWorld::Get().Unregister(*this);
}

void Rigidbody::Changed() {
    PhysicsWorld::Get().MarkModeDirty(*this);
}

void Rigidbody::SetMass(float mass) {
    // The floor keeps a division by mass finite: SetMass(-2) stores 1e-7.
    m_Mass = std::max(mass, 1e-7f);
    Changed();
}
void Rigidbody::SetDrag(float drag) {
    m_Drag = std::max(drag, 0.0f);
    Changed();
}
void Rigidbody::SetAngularDrag(float drag) {
    m_AngularDrag = std::max(drag, 0.0f);
    Changed();
}
void Rigidbody::SetUseGravity(bool use) {
    // An unchanged value returns early, so the body is not marked dirty for nothing.
    if (m_UseGravity == use)
        return;
    m_UseGravity = use;
    Changed();
}
void Rigidbody::SetIsKinematic(bool kinematic) {
    if (m_IsKinematic == kinematic)
        return;
    m_IsKinematic = kinematic;
    // Going kinematic clears the stored velocities, so a later switch back to dynamic starts from
    // rest unless code sets new ones in between.
    if (kinematic) {
        m_Velocity = Vector3();
        m_AngularVelocity = Vector3();
    }
    Changed();
}

Vector3 Rigidbody::velocity() const {
    if (m_State->body)
        return FromBt(m_State->body->getLinearVelocity());
    return m_Velocity;
}

// The stored copy is written in every case, but the Bullet body only when it is dynamic. A
// velocity set before the body exists, or while it is kinematic, therefore waits in m_Velocity.
void Rigidbody::SetVelocity(const Vector3& velocity) {
    m_Velocity = velocity;
    if (m_State->body && !m_IsKinematic) {
        m_State->body->setLinearVelocity(ToBt(velocity));
        // Bullet does not move a sleeping body, so a non-zero velocity has to wake it; a zero one
        // lets it sleep on.
        if (velocity != Vector3())
            m_State->body->activate(true);
    }
}

Vector3 Rigidbody::angularVelocity() const {
    if (m_State->body)
        return FromBt(m_State->body->getAngularVelocity());
    return m_AngularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
    m_AngularVelocity = velocity;
    if (m_State->body && !m_IsKinematic) {
        m_State->body->setAngularVelocity(ToBt(velocity));
        if (velocity != Vector3())
            m_State->body->activate(true);
    }
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    // Each mode has its own sum because mass and step time enter differently. Calls add up: Force
    // (1, 0, 0) and then (0, 2, 0) leave (1, 2, 0) pending.
    BodyState& s = *m_State;
    const btVector3 f = ToBt(force);
    switch (mode) {
    case ForceMode::Force:
        s.force += f;
        break;
    case ForceMode::Acceleration:
        s.acceleration += f;
        break;
    case ForceMode::Impulse:
        s.impulse += f;
        break;
    case ForceMode::VelocityChange:
        s.velocityChange += f;
        break;
    }
    s.hasPending = true;
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    BodyState& s = *m_State;
    const btVector3 t = ToBt(torque);
    switch (mode) {
    case ForceMode::Force:
        s.torque += t;
        break;
    case ForceMode::Acceleration:
        s.angularAcceleration += t;
        break;
    case ForceMode::Impulse:
        s.torqueImpulse += t;
        break;
    case ForceMode::VelocityChange:
        s.angularVelocityChange += t;
        break;
    }
    s.hasPending = true;
}

void Rigidbody::Sleep() {
    if (!m_State->body || m_IsKinematic)
        return;
    // Both velocities are zeroed before the state changes, so the body does not resume its old
    // motion when something wakes it.
    m_State->body->setLinearVelocity(btVector3(0, 0, 0));
    m_State->body->setAngularVelocity(btVector3(0, 0, 0));
    m_State->body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (m_State->body)
        m_State->body->activate(true);
}

bool Rigidbody::IsSleeping() const {
    // False while there is no Bullet body.
    return m_State->body && m_State->body->getActivationState() == ISLAND_SLEEPING;
}

Vector3 Rigidbody::position() const {
    return transform().position();
}
Quaternion Rigidbody::rotation() const {
    return transform().rotation();
}
void Rigidbody::MovePosition(const Vector3& position) {
    transform().SetPosition(position);
}
void Rigidbody::MoveRotation(const Quaternion& rotation) {
    transform().SetRotation(rotation);
}

void Rigidbody::Serialize(Fields& fields) {
    Component::Serialize(fields);
    fields("m_Mass", m_Mass);
    fields("m_Drag", m_Drag);
    fields("m_AngularDrag", m_AngularDrag);
    fields("m_UseGravity", m_UseGravity);
    fields("m_IsKinematic", m_IsKinematic);
    // Reading fills the members without going through the setters, so the mass floor and the dirty
    // mark are applied here.
    if (fields.IsReading()) {
        m_Mass = std::max(m_Mass, 1e-7f);
        Changed();
    }
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Get().Register(*this);
}
void Rigidbody::OnDisable() {
    PhysicsWorld::Get().Unregister(*this);
}

} // namespace engine
