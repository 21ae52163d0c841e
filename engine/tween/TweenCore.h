#pragma once
// The state of one tween or sequence behind a Tween handle: settings, callbacks and the shared timeline logic
// (start delay, loops, completion, callbacks). Subclasses say what a position in one loop looks like.
// Internal to engine/tween.
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {
class Object;
}

namespace engine::detail {

class SequenceCore;

class TweenCore {
public:
    TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore();

    virtual bool IsSequence() const { return false; }

    // Settings.
    float duration = 0.0f;
    float delay = 0.0f;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    float easeOvershoot = kDefaultOvershoot;
    float easePeriod = 0.0f;
    bool customEaseParameters = false;
    bool unscaled = false;
    bool autoKill = true;
    bool relative = false;

    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    void SetTarget(Object* target);
    // The target, or null when there is none or it is gone.
    Object* target() const;
    bool IsTargetGone() const;
    bool IsTarget(const Object* object) const { return m_HasTarget && m_Target == object; }

    // State.
    std::uint32_t slot = 0;
    bool killed = false;
    bool paused = false;
    bool started = false;
    bool complete = false;
    SequenceCore* parent = nullptr;

    float EaseAt(float t) const;
    // Seconds of every loop; infinity when endless.
    double TotalDuration() const;
    double position() const { return m_Position; }
    double delayElapsed() const { return m_DelayElapsed; }
    int completedLoops() const { return m_CompletedLoops; }

    // A top-level tween's frame step: start delay first, then the timeline; auto-kill at the end.
    void Advance(float deltaTime);
    // Moves to `position` seconds (loops included, delay excluded), running the callbacks that passing there
    // implies. The first move reads the start values.
    void Goto(double position);
    // Complete(), Kill(), Restart() of the handle.
    void CompleteNow();
    void KillNow(bool complete);
    void RestartNow(bool includeDelay);
    // Dies; with `callbacks`, OnKill runs (not for a destroyed target or a world reset).
    virtual void MarkKilled(bool callbacks);
    // Back to the start of the first loop without callbacks, showing the start values.
    virtual void Rewind();

protected:
    // Reads the start values; called once, when the tween first moves after its delay.
    virtual void Startup() {}
    // Shows the state `local` seconds into loop `loopIndex`.
    virtual void ApplyLoop(int loopIndex, double local) = 0;
    // Runs a callback with the engine's error policy (logged, never stops the loop). Returns false when the tween
    // was killed, restarted or lost its target meanwhile, so the caller stops.
    bool Fire(std::function<void()>& callback, std::uint32_t restartMark);
    bool Interrupted(std::uint32_t restartMark);

    // The linear progress of a loop with yoyo reversal applied.
    float LoopProgress(int loopIndex, double local) const;
    // Position, loops and completion back to the start, nothing shown.
    void ResetTimeline();

    std::uint32_t m_Restarts = 0;

private:
    double m_Position = 0.0;
    double m_DelayElapsed = 0.0;
    int m_CompletedLoops = 0;
    bool m_DelayDone = false;
    bool m_CompleteFired = false;
    bool m_HasTarget = false;
    bool m_TargetTracked = false;
    Object* m_Target = nullptr;
    std::weak_ptr<const Object> m_TargetLife;
};

} // namespace engine::detail
