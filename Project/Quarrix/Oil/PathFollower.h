#pragma once
// One oil blob: after its start delay it runs along its effect's path towards each point in turn at a constant
// speed, reports a completed piece at the last point (the driller stores oil, a bubble particle plays there),
// jumps back to the first point and runs again. After the first 6 s of play it stands still while its driller's
// tank is full. A blob without points to follow, or with an arrival distance of 0 or less, stays idle.
#include "Novu/Core/MonoBase.h"

#include "engine/core/Ref.h"
#include "engine/task/Task.h"

namespace Project::Quarrix {

class BlobEffect;
class Path;

class PathFollower : public Novu::MonoBase {
public:
    // Play time before which the tank is not asked whether it is full.
    static constexpr float kTankCheckAfter = 6.0f;
    // Where the bubble particle plays, from the blob.
    static constexpr float kBubbleUp = 1.0f;
    static constexpr float kBubbleForward = 0.25f;

    // The arrival distance (authored on the template; above 0).
    float m_RePathThreshold = 0.1f;

    // Sets the owner, the path, the start delay and the speed; an unusable path or arrival distance is reported
    // here, once, and leaves the blob idle.
    void Construct(BlobEffect& blobEffect, Path* path, float delay, float speed);
    // Switches the blob on (shown, back at its current point, facing the next) or off (hidden). Every call adds
    // the current play time to StartDelay.
    void SetState(bool state);

    float StartDelay() const noexcept { return m_StartDelay; }
    Quarrix::Path* Path() const { return m_Path.get(); }
    float Speed() const noexcept { return m_Speed; }
    int pathIndex() const noexcept { return m_PathIndex; }
    bool isIdle() const noexcept { return m_Idle; }

    void Update() override;
    void Serialize(engine::Fields& f) override;

protected:
    void Subscriptions(bool subscribe) override { (void)subscribe; }

private:
    void FacePoint(int index);
    void Complete();
    engine::Task<> PlayBubble();

    float m_StartDelay = 0.0f;
    engine::Ref<Quarrix::Path> m_Path;
    float m_Speed = 0.0f;
    int m_PathIndex = 0;
    engine::Ref<BlobEffect> m_BlobEffect;
    bool m_IsPathCompletedSignalFired = false;
    bool m_Idle = true;
};

} // namespace Project::Quarrix
