#include "Novu/Extensions/RigidbodyExtensions.h"

#include "engine/physics/Rigidbody.h"

namespace Novu::Extensions::RigidbodyExtensions {

void Reset(engine::Rigidbody& rigidbody, bool active) {
    rigidbody.SetUseGravity(active);
    rigidbody.SetVelocity(engine::Vector3::zero());
    rigidbody.SetAngularVelocity(engine::Vector3::zero());
    rigidbody.SetIsKinematic(!active);
}

} // namespace Novu::Extensions::RigidbodyExtensions
