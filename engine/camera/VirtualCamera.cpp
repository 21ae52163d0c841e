/*
 * Keeps one list of enabled virtual cameras, picks the winner by priority from it, and computes a
 * camera's pose and lens on request. Enabling enters a camera in the list with a fresh activation
 * number; disabling, destroying and destruction take it out. UpdateState builds a new state stage
 * by stage, lets the extensions change it after each, then stores it and moves the camera's own
 * transform.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/VirtualCameraExtension.h"
#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <algorithm>

ENGINE_REGISTER_COMPONENT(engine::VirtualCamera)

namespace engine {
namespace {

std::vector<VirtualCamera*>& Enabled() {
    // Never destroyed: components released during static destruction still unregister safely.
    static auto* cameras = new std::vector<VirtualCamera*>();
    return *cameras;
}
void Forget(VirtualCamera* camera) {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), camera), list.end());
}
// Starts at 1, so a camera whose number is still 0 was never enabled.
std::uint64_t g_NextActivation = 1;
[[maybe_unused]] const int kShutdown = World::Get().AddShutdownListener([] { Enabled().clear(); });

} // namespace

std::vector<VirtualCamera*> VirtualCamera::allCameras() {
    std::vector<VirtualCamera*> cameras;
    for (VirtualCamera* c : Enabled())
        if (c->isActiveAndEnabled())
            cameras.push_back(c);
    return cameras;
}

VirtualCamera* VirtualCamera::Highest() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* c : allCameras())
        if (!best || c->m_Priority > best->m_Priority ||
            (c->m_Priority == best->m_Priority && c->m_Activation > best->m_Activation))
            best = c;
    return best;
}

const CameraState& VirtualCamera::UpdateState(float deltaTime) {
    Transform& t = transform();
    CameraState state;
    state.lens = m_Lens;
    const auto extensions = GetComponents<VirtualCameraExtension>();
    auto runExtensions = [&](CameraStage stage) {
        for (VirtualCameraExtension* e : extensions)
            if (e->isActiveAndEnabled())
                e->PostPipelineStage(*this, state, stage, deltaTime);
    };

    Transform* follow = m_Follow.get();
    state.rawPosition = follow ? follow->position() + m_FollowOffset : t.position();
    runExtensions(CameraStage::Body);

    Transform* target = m_LookAt.get();
    // The position already holds what the Body extensions changed. A target within about 0.00001
    // units of it gives no usable direction, so aiming falls through to the look direction.
    if (target && (target->position() - state.rawPosition).sqrMagnitude() > 1e-10f)
        state.rawOrientation = Quaternion::LookRotation(target->position() - state.rawPosition);
    else if (m_LookDirection.sqrMagnitude() > 1e-10f)
        state.rawOrientation = Quaternion::LookRotation(m_LookDirection);
    else
        state.rawOrientation = t.rotation();
    runExtensions(CameraStage::Aim);
    runExtensions(CameraStage::Noise);
    runExtensions(CameraStage::Finalize);

    // Written only now, so an extension that asks the camera for its state during the stages gets
    // the previous update's.
    m_State = state;
    t.SetPositionAndRotation(state.rawPosition, state.rawOrientation);
    return m_State;
}

void VirtualCamera::Serialize(Fields& f) {
    f("m_Priority", m_Priority);
    f("m_Follow", m_Follow);
    f("m_LookAt", m_LookAt);
    f("m_FollowOffset", m_FollowOffset);
    f("m_LookDirection", m_LookDirection);
    f("m_Lens", m_Lens);
}

VirtualCamera::~VirtualCamera() {
    Forget(this);
}

void VirtualCamera::OnEnable() {
    // Leaving the list first keeps a camera in it once, even if it is enabled twice in a row.
    Forget(this);
    Enabled().push_back(this);
    m_Activation = g_NextActivation++;
}
void VirtualCamera::OnDisable() {
    Forget(this);
    m_Live = false;
}
void VirtualCamera::OnDestroy() {
    Forget(this);
}

} // namespace engine
