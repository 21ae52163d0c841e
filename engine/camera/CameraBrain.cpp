/*
 * Steps the enabled camera brains once per frame, after LateUpdate. UpdateAll calls ManualUpdate,
 * which asks VirtualCamera::Highest for the camera to show, starts or advances a blend when that
 * changes, and passes the result to Apply. m_Output keeps the last shown state between steps. The
 * enable, disable and destroy callbacks and the destructor maintain the shared list that UpdateAll
 * walks.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <algorithm>

ENGINE_REGISTER_COMPONENT(engine::CameraBrain)

namespace engine {
namespace {

constexpr const char* kAnyCamera = "**ANY CAMERA**";

std::vector<CameraBrain*>& Enabled() {
    // Never destroyed: components released during static destruction still unregister safely.
    static auto* brains = new std::vector<CameraBrain*>();
    return *brains;
}
// Does nothing for a brain that is not listed, so disabling, destroying and the destructor can
// each call it for the same brain.
void Forget(CameraBrain* brain) {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), brain), list.end());
}
[[maybe_unused]] const int kShutdown = World::Get().AddShutdownListener([] { Enabled().clear(); });
// The variable exists only so that the hook is registered during static initialisation.
[[maybe_unused]] const int kHook = AddFrameHook(FrameStage::AfterLateUpdate, 0, &CameraBrain::UpdateAll);

bool Matches(const std::string& pattern, const VirtualCamera* camera) {
    if (pattern == kAnyCamera)
        return true;
    // A null camera matches only the wildcard.
    return camera && camera->name() == pattern;
}

} // namespace

float CameraBrain::blendProgress() const noexcept {
    if (!m_Blending || m_Blend.time <= 0.0f)
        return 1.0f;
    return Mathf::Clamp01(m_BlendElapsed / m_Blend.time);
}

CameraBlend CameraBrain::BlendBetween(const VirtualCamera* from, const VirtualCamera* to) const {
    // An exact pair wins over a pair with a wildcard, which wins over the default.
    const CustomCameraBlend* wildcard = nullptr;
    for (const auto& custom : m_CustomBlends) {
        if (!Matches(custom.from, from) || !Matches(custom.to, to))
            continue;
        if (custom.from != kAnyCamera && custom.to != kAnyCamera)
            return custom.blend;
        // Among wildcard entries the first in the list wins, but the search goes on: a wildcard
        // entry to B followed by an exact A to B entry still yields the exact one.
        if (!wildcard)
            wildcard = &custom;
    }
    return wildcard ? wildcard->blend : m_DefaultBlend;
}

void CameraBrain::ManualUpdate(float deltaTime) {
    VirtualCamera* previous = m_Active.get();
    VirtualCamera* next = VirtualCamera::Highest();

    if (next != previous) {
        // Both old cameras lose their live flag here; the code below sets it again on those still
        // being shown.
        if (previous)
            previous->m_Live = false;
        if (VirtualCamera* from = m_From.get())
            from->m_Live = false;
        const CameraBlend blend = BlendBetween(previous, next);
        // With no previous camera there is nothing to blend from, so the first shot is a cut.
        if (previous && next && !blend.isCut()) {
            if (m_Blending) {
                // Interrupted: the new blend starts from where the screen is now.
                m_From = nullptr;
                m_FromState = m_Output;
            } else {
                m_From = Ref<VirtualCamera>(previous);
                // Needed when the outgoing camera is already disabled: the update below then drops
                // m_From in this same step and blends from this state.
                m_FromState = previous->state();
            }
            m_Blending = true;
            m_Blend = blend;
            m_BlendElapsed = 0.0f;
        } else {
            m_Blending = false;
            m_From = nullptr;
        }
        m_Active = Ref<VirtualCamera>(next);
    }

    VirtualCamera* active = m_Active.get();
    if (!active) {
        m_Blending = false;
        return; // nothing to show: the camera keeps what it has
    }
    active->m_Live = true;
    const CameraState target = active->UpdateState(deltaTime);

    if (m_Blending) {
        // The step that starts a blend already counts: with a time of 2 and a delta of 0.1, the
        // first t is 0.05.
        m_BlendElapsed += deltaTime;
        if (VirtualCamera* from = m_From.get(); from && from->isActiveAndEnabled()) {
            from->m_Live = true;
            // Refreshed each step, so the latest state is at hand if the outgoing camera goes away
            // mid-blend.
            m_FromState = from->UpdateState(deltaTime);
        } else if (m_From.IsMissing() || (m_From.get() && !m_From->isActiveAndEnabled())) {
            // The outgoing camera went away: keep blending from its last state.
            m_From = nullptr;
        }
        // Tested before the division, so the last step shows the target exactly and Evaluate gets
        // a t below 1. The time is above 0, as isCut kept other blends out.
        if (m_BlendElapsed >= m_Blend.time) {
            m_Blending = false;
            if (VirtualCamera* from = m_From.get())
                from->m_Live = false;
            m_From = nullptr;
            m_Output = target;
        } else {
            m_Output = CameraState::Lerp(m_FromState, target, m_Blend.Evaluate(m_BlendElapsed / m_Blend.time));
        }
    } else {
        m_Output = target;
    }
    Apply(m_Output);
}

void CameraBrain::Apply(const CameraState& state) {
    transform().SetPositionAndRotation(state.rawPosition, state.rawOrientation);
    // Without a Camera on the object the pose is still written and only the lens is skipped.
    if (Camera* camera = GetComponent<Camera>()) {
        camera->SetFieldOfView(state.lens.fieldOfView);
        camera->SetOrthographicSize(state.lens.orthographicSize);
        camera->SetNearClipPlane(state.lens.nearClipPlane);
        camera->SetFarClipPlane(state.lens.farClipPlane);
    }
}

void CameraBrain::UpdateAll() {
    // A copy, because a step may enable or disable brains and so change the list during the loop.
    const auto brains = Enabled();
    for (CameraBrain* brain : brains) {
        if (!brain->isActiveAndEnabled())
            continue;
        // Caught per brain, so a failing one does not keep the rest from stepping.
        try {
            brain->ManualUpdate(brain->m_IgnoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime());
        } catch (const std::exception& e) {
            Log::Exception(e, brain);
        }
    }
}

void CameraBrain::Serialize(Fields& f) {
    f("m_DefaultBlend", m_DefaultBlend);
    f("m_CustomBlends", m_CustomBlends);
    f("m_IgnoreTimeScale", m_IgnoreTimeScale);
}

CameraBrain::~CameraBrain() {
    Forget(this);
}

void CameraBrain::OnEnable() {
    // Removing first prevents a double entry, which would step the brain twice per frame.
    Forget(this);
    Enabled().push_back(this);
}
void CameraBrain::OnDisable() {
    Forget(this);
}
void CameraBrain::OnDestroy() {
    Forget(this);
}

} // namespace engine
