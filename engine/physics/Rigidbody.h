#pragma once
// A rigid body: moves its game object under gravity, forces and contacts, or (kinematic) follows its transform and
// pushes dynamic bodies. The colliders on its object and below it (that are not triggers and have no nearer rigid
// body) form its shape; its centre of mass is the object's origin.
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <memory>

namespace engine {

namespace physics_internal {
struct BodyState;
class PhysicsWorld;
} // namespace physics_internal

// How AddForce and AddTorque read their vector: a force (mass and step time apply), an acceleration (step time
// applies), an impulse (mass applies) or a change of velocity. All take effect at the next physics step.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const noexcept { return m_Mass; }
    // Clamped to at least 1e-7.
    void SetMass(float mass);
    float drag() const noexcept { return m_Drag; }
    void SetDrag(float drag);
    float angularDrag() const noexcept { return m_AngularDrag; }
    void SetAngularDrag(float drag);
    bool useGravity() const noexcept { return m_UseGravity; }
    void SetUseGravity(bool use);
    bool isKinematic() const noexcept { return m_IsKinematic; }
    void SetIsKinematic(bool kinematic);

    Vector3 velocity() const;
    void SetVelocity(const Vector3& velocity);
    // Radians per second, world axes.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& velocity);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // World axes.
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    Vector3 position() const;
    Quaternion rotation() const;
    // Moves the object's transform; the body follows at the next step.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    void Serialize(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics_internal::PhysicsWorld;
    void Changed();

    std::unique_ptr<physics_internal::BodyState> m_State;
    float m_Mass = 1.0f;
    float m_Drag = 0.0f;
    float m_AngularDrag = 0.05f;
    bool m_UseGravity = true;
    bool m_IsKinematic = false;
    // Velocities set by code, used while there is no Bullet body yet and when a kinematic body turns dynamic.
    Vector3 m_Velocity{};
    Vector3 m_AngularVelocity{};
};

} // namespace engine
