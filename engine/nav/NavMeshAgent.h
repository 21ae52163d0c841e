#pragma once
// NavMeshAgent: walks its object straight towards a destination on the ground plane (x-z, at the agent's own
// height), accelerating to its speed, braking to arrive, turning to face the way it goes, and never leaving the
// walkable area (NavMesh). There is no avoidance of other agents.
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

// Kept for content and callers; agents never avoid each other whatever it says.
enum class ObstacleAvoidanceType { None, Low, Medium, Good, High };

class NavMeshAgent : public Component {
public:
    float speed() const noexcept { return m_Speed; }
    void SetSpeed(float speed) noexcept { m_Speed = speed; }
    // Degrees per second.
    float angularSpeed() const noexcept { return m_AngularSpeed; }
    void SetAngularSpeed(float degreesPerSecond) noexcept { m_AngularSpeed = degreesPerSecond; }
    float acceleration() const noexcept { return m_Acceleration; }
    void SetAcceleration(float acceleration) noexcept { m_Acceleration = acceleration; }
    // The agent stops this far from its destination.
    float stoppingDistance() const noexcept { return m_StoppingDistance; }
    void SetStoppingDistance(float distance) noexcept { m_StoppingDistance = distance; }
    // Slows down on the way in so it arrives without overshooting.
    bool autoBraking() const noexcept { return m_AutoBraking; }
    void SetAutoBraking(bool enabled) noexcept { m_AutoBraking = enabled; }
    ObstacleAvoidanceType obstacleAvoidanceType() const noexcept { return m_ObstacleAvoidanceType; }
    void SetObstacleAvoidanceType(ObstacleAvoidanceType type) noexcept { m_ObstacleAvoidanceType = type; }

    // Heads for `target` (clamped into the walkable area). False, and nothing changes, while the agent is not
    // active and enabled.
    bool SetDestination(const Vector3& target);
    Vector3 destination() const noexcept { return m_Destination; }
    // Whether it is on its way to a destination (false once arrived, after ResetPath or Warp).
    bool hasPath() const noexcept { return m_HasPath; }
    void ResetPath();
    // Ground distance to the last destination (0 when none was set).
    float remainingDistance() const;

    // Shifts the agent by `offset` on the ground plane (y unchanged), clamped to the walkable area; the path, if
    // any, goes on from there. Does not turn the agent.
    void Move(const Vector3& offset);
    // Teleports to `position` (clamped to the walkable area) and drops the path. False while not active and
    // enabled.
    bool Warp(const Vector3& position);

    // A stopped agent keeps its path but does not follow it.
    bool isStopped() const noexcept { return m_IsStopped; }
    void SetIsStopped(bool stopped);

    // The path-following velocity of the last frame (zero once arrived or stopped).
    Vector3 velocity() const noexcept { return m_Velocity; }

    void Update() override;
    void Serialize(Fields& fields) override;

private:
    float m_Speed = 3.5f;
    float m_AngularSpeed = 120.0f;
    float m_Acceleration = 8.0f;
    float m_StoppingDistance = 0.0f;
    bool m_AutoBraking = true;
    ObstacleAvoidanceType m_ObstacleAvoidanceType = ObstacleAvoidanceType::None;

    Vector3 m_Destination;
    bool m_HasDestination = false;
    bool m_HasPath = false;
    bool m_IsStopped = false;
    float m_CurrentSpeed = 0.0f;
    Vector3 m_Velocity;
};

} // namespace engine
