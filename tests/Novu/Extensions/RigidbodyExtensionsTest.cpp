/*
 * Checks that a rigidbody can be reset into a parked state and back into a simulated one. The body
 * is set moving first, then Reset is called each way, with frames run after each call to see
 * whether the object really moves.
 */
#include "EngineTest.h"

#include "Novu/Extensions/RigidbodyExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using engine::Vector3;
using engine::testing::EngineTest;
namespace RB = Novu::Extensions::RigidbodyExtensions;

class RigidbodyExtensionsTest : public EngineTest {};

TEST_F(RigidbodyExtensionsTest, ResetSwitchesPhysicsAndStopsMotion) {
    auto* go = engine::GameObject::Create("piece");
    go->AddComponent<engine::SphereCollider>();
    auto* body = go->AddComponent<engine::Rigidbody>();
    // Without motion and spin beforehand, the zero checks after the reset would prove nothing.
    body->SetVelocity({3, 0, 0});
    body->SetAngularVelocity({0, 2, 0});
    Frames(3, 0.02f);

    RB::Reset(*body, false);
    EXPECT_FALSE(body->useGravity());
    EXPECT_TRUE(body->isKinematic());
    EXPECT_EQ(body->velocity(), Vector3::zero());
    EXPECT_EQ(body->angularVelocity(), Vector3::zero());
    // Compared exactly later: a kinematic body without velocity must not drift at all in ten
    // frames.
    const Vector3 parked = go->transform().position();
    Frames(10, 0.02f);
    EXPECT_EQ(go->transform().position(), parked);

    // The default argument switches physics back on. Velocity was zeroed, so any drop from here on
    // comes from gravity.
    RB::Reset(*body);
    EXPECT_TRUE(body->useGravity());
    EXPECT_FALSE(body->isKinematic());
    Frames(10, 0.02f);
    EXPECT_LT(go->transform().position().y, parked.y) << "falls again under gravity";
}

} // namespace
