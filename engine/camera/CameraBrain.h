#pragma once
// The camera brain: a component on the real camera that, after every LateUpdate, shows the highest-priority live
// virtual camera (ties: the most recently enabled), cutting or blending to it as authored, and writes the pose and
// the lens to the camera.
#include "engine/camera/CameraBlend.h"
#include "engine/camera/CameraState.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {

class VirtualCamera;

class CameraBrain : public Component {
public:
    // The camera shown (or blended into); nullptr when no virtual camera is enabled.
    VirtualCamera* activeVirtualCamera() const { return m_Active.get(); }
    bool isBlending() const noexcept { return m_Blending; }
    // 0..1 through the current blend (1 when not blending).
    float blendProgress() const noexcept;
    const CameraState& currentState() const noexcept { return m_Output; }

    const CameraBlend& defaultBlend() const noexcept { return m_DefaultBlend; }
    void SetDefaultBlend(const CameraBlend& blend) noexcept { m_DefaultBlend = blend; }
    std::vector<CustomCameraBlend>& customBlends() noexcept { return m_CustomBlends; }
    bool ignoreTimeScale() const noexcept { return m_IgnoreTimeScale; }
    void SetIgnoreTimeScale(bool ignore) noexcept { m_IgnoreTimeScale = ignore; }
    // The blend used from one camera to another: a matching custom blend, else the default.
    CameraBlend BlendBetween(const VirtualCamera* from, const VirtualCamera* to) const;

    // One step of the brain with this frame's delta (the frame loop calls it after LateUpdate).
    void ManualUpdate(float deltaTime);
    // Every enabled brain steps with the frame's delta time.
    static void UpdateAll();

    void Serialize(Fields& fields) override;
    ~CameraBrain() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Apply(const CameraState& state);

    CameraBlend m_DefaultBlend;
    std::vector<CustomCameraBlend> m_CustomBlends;
    bool m_IgnoreTimeScale = false;

    Ref<VirtualCamera> m_Active;
    // The shot being left: a live camera still updated while the blend runs, or a frozen state when a blend was
    // interrupted (or the outgoing camera went away).
    Ref<VirtualCamera> m_From;
    CameraState m_FromState;
    bool m_Blending = false;
    CameraBlend m_Blend;
    float m_BlendElapsed = 0.0f;
    CameraState m_Output;
};

} // namespace engine
