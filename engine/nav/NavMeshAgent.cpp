/*
 * Moves an agent in a straight line over the ground, one step per Update. SetDestination stores a
 * clamped target and raises m_HasPath; Update then adjusts the speed, moves, clamps, turns and
 * finally calls ResetPath on arrival. Stopping only pauses this, since the path flag stays up.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavMesh.h"

#include <algorithm>
#include <array>
#include <cmath>

template <> struct engine::EnumNames<engine::ObstacleAvoidanceType> {
    static constexpr std::array<engine::EnumEntry, 5> entries{
        {{0, "None"}, {1, "Low"}, {2, "Medium"}, {3, "Good"}, {4, "High"}}};
};

ENGINE_REGISTER_COMPONENT(engine::NavMeshAgent)

namespace engine {
namespace {
// Closer than this on the ground counts as arrived.
constexpr float kArrived = 1e-4f;

Vector3 Flat(const Vector3& v) {
    return Vector3(v.x, 0.0f, v.z);
}
} // namespace

// The current speed is kept, so a new target given on the move does not restart the acceleration.
bool NavMeshAgent::SetDestination(const Vector3& target) {
    if (!isActiveAndEnabled())
        return false;
    m_Destination = NavMesh::ClampToWalkable(target);
    m_HasDestination = true;
    m_HasPath = true;
    return true;
}

// m_HasDestination stays set, so remainingDistance still measures to the last target.
void NavMeshAgent::ResetPath() {
    m_HasPath = false;
    m_CurrentSpeed = 0.0f;
    m_Velocity = Vector3::zero();
}

float NavMeshAgent::remainingDistance() const {
    if (!m_HasDestination)
        return 0.0f;
    return Flat(m_Destination - transform().position()).magnitude();
}

void NavMeshAgent::Move(const Vector3& offset) {
    const Vector3 position = transform().position();
    const Vector3 moved(position.x + offset.x, position.y, position.z + offset.z);
    transform().SetPosition(NavMesh::ClampToWalkable(moved));
}

bool NavMeshAgent::Warp(const Vector3& position) {
    if (!isActiveAndEnabled())
        return false;
    transform().SetPosition(NavMesh::ClampToWalkable(position));
    ResetPath();
    return true;
}

void NavMeshAgent::SetIsStopped(bool stopped) {
    m_IsStopped = stopped;
    if (stopped) {
        m_CurrentSpeed = 0.0f;
        m_Velocity = Vector3::zero();
    }
}

void NavMeshAgent::Update() {
    if (!m_HasPath || m_IsStopped) {
        m_Velocity = Vector3::zero();
        return;
    }
    const float dt = Time::deltaTime();
    // Without elapsed time nothing moves, and the division by dt below would fail.
    if (dt <= 0.0f)
        return;
    Transform& t = transform();
    const Vector3 position = t.position();
    const Vector3 toTarget = Flat(m_Destination - position);
    const float distance = toTarget.magnitude();
    const float travel = distance - m_StoppingDistance;
    // The distance test also protects the division that makes the direction when the agent stands
    // on its target.
    if (distance <= kArrived || travel <= 0.0f) {
        ResetPath();
        return;
    }
    // Accelerate towards the speed, or towards the speed from which it can still brake to a stop in time.
    float wanted = m_Speed;
    // Braking from speed v at rate a takes v * v / (2 * a), so the highest speed that still stops
    // in time is sqrt(2 * a * travel). With acceleration 8 and 0.25 left that is 2, below the
    // default speed of 3.5.
    if (m_AutoBraking && m_Acceleration > 0.0f)
        wanted = std::min(wanted, std::sqrt(2.0f * m_Acceleration * travel));
    m_CurrentSpeed = Mathf::MoveTowards(m_CurrentSpeed, wanted, m_Acceleration * dt);
    const Vector3 direction = toTarget / distance;
    const float step = m_CurrentSpeed * dt;
    // The last step is cut to the remaining travel, so the agent does not pass the stopping
    // distance.
    const bool arrives = step >= travel;
    Vector3 next = position + direction * (arrives ? travel : step);
    next.y = position.y;
    next = NavMesh::ClampToWalkable(next);
    t.SetPosition(next);
    // Measured from the clamped position, so an agent held back by the edge of an area reports its
    // real movement.
    m_Velocity = (next - position) / dt;
    if (m_AngularSpeed > 0.0f && step > 0.0f)
        t.SetRotation(
            Quaternion::RotateTowards(t.rotation(), Quaternion::LookRotation(direction), m_AngularSpeed * dt));
    if (arrives)
        ResetPath(); // at rest on arrival
}

// Only settings are serialized; the destination, path and current speed are run-time state.
void NavMeshAgent::Serialize(Fields& fields) {
    fields("m_Speed", m_Speed);
    fields("m_AngularSpeed", m_AngularSpeed);
    fields("m_Acceleration", m_Acceleration);
    fields("m_StoppingDistance", m_StoppingDistance);
    fields("m_AutoBraking", m_AutoBraking);
    fields("m_ObstacleAvoidanceType", m_ObstacleAvoidanceType);
}

} // namespace engine
