#pragma once
// Switching a rigid body's physics on (gravity, dynamic) or off (kinematic), with its motion stopped either way.
namespace engine {
class Rigidbody;
}

namespace Novu::Extensions::RigidbodyExtensions {

// In this order: gravity = `active`, velocity and angular velocity zero, kinematic = !`active`.
void Reset(engine::Rigidbody& rigidbody, bool active = true);

} // namespace Novu::Extensions::RigidbodyExtensions
