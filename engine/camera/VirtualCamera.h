#pragma once
// A virtual camera: a shot the camera brain can put on the real camera. It places itself at its follow target plus
// an offset (or where its transform is), aims at its look-at target, along its look direction, or as its transform
// turns, and lets its extensions adjust the result. The live one is the enabled camera of highest priority.
#include "engine/camera/CameraState.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace engine {

class Transform;

class VirtualCamera : public Component {
public:
    int priority() const noexcept { return m_Priority; }
    void SetPriority(int priority) noexcept { m_Priority = priority; }

    Transform* follow() const { return m_Follow.get(); }
    void SetFollow(Transform* target) { m_Follow = Ref<Transform>(target); }
    Transform* lookAt() const { return m_LookAt.get(); }
    void SetLookAt(Transform* target) { m_LookAt = Ref<Transform>(target); }
    // World-space offset from the follow target.
    Vector3 followOffset() const noexcept { return m_FollowOffset; }
    void SetFollowOffset(const Vector3& offset) noexcept { m_FollowOffset = offset; }
    // Used when there is no look-at target; (0, 0, 0) keeps the transform's rotation.
    Vector3 lookDirection() const noexcept { return m_LookDirection; }
    void SetLookDirection(const Vector3& direction) noexcept { m_LookDirection = direction; }
    const LensSettings& lens() const noexcept { return m_Lens; }
    void SetLens(const LensSettings& lens) noexcept { m_Lens = lens; }

    // Computes the camera's state now (body, aim, then the extensions' stages) and moves the transform to it.
    const CameraState& UpdateState(float deltaTime);
    const CameraState& state() const noexcept { return m_State; }
    // Whether the brain shows this camera (or blends into it).
    bool isLive() const noexcept { return m_Live; }

    // Bumped each time the camera is enabled: among equal priorities the latest wins.
    std::uint64_t activationSequence() const noexcept { return m_Activation; }
    // Enabled virtual cameras on active objects.
    static std::vector<VirtualCamera*> allCameras();
    // The live camera's choice: highest priority, then the most recently enabled; nullptr when none.
    static VirtualCamera* Highest();

    void Serialize(Fields& fields) override;
    ~VirtualCamera() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class CameraBrain;
    int m_Priority = 10;
    Ref<Transform> m_Follow;
    Ref<Transform> m_LookAt;
    Vector3 m_FollowOffset{0.0f, 0.0f, -10.0f};
    Vector3 m_LookDirection;
    LensSettings m_Lens;

    CameraState m_State;
    bool m_Live = false;
    std::uint64_t m_Activation = 0;
};

} // namespace engine
