#pragma once
// Tween: a cheap, copyable handle to a running tween or sequence. It is dead-safe: once its tween is killed (or
// completed and auto-killed, or its target destroyed) every method does nothing and the getters read as idle, so a
// component can keep a handle in a field and kill it whenever it likes (docs/tasks.md).
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>

namespace engine {

class Object;
class Sequence;

namespace detail {
class TweenCore;
class TweenManager;
} // namespace detail

enum class LoopType {
    Restart,     // every loop starts again from the start value
    Yoyo,        // every other loop plays backwards
    Incremental, // every loop continues from where the previous one ended
};

class Tween {
public:
    Tween() noexcept {}

    // Alive: not killed, not auto-killed after completing, target not destroyed.
    bool IsActive() const;
    // Alive, not paused and not yet complete (a tween waiting out its start delay is playing).
    bool IsPlaying() const;
    // Reached its end (a tween kept alive by SetAutoKill(false) stays complete until restarted).
    bool IsComplete() const;
    // Part of a sequence: such a tween is driven (and killed) by its sequence only.
    bool IsNested() const;

    // Kills the tween where it stands. With `complete`, it is first completed (final value, OnComplete); without,
    // no completion runs. OnKill runs either way. Killing a dead tween does nothing.
    void Kill(bool complete = false);
    // Jumps to the end: the final value is applied and OnUpdate, OnStepComplete and OnComplete run (OnComplete at
    // most once). An endless tween has no end: Complete() does nothing to it.
    void Complete();
    void Pause();
    void Play();
    // Back to the start value and playing again (start values read at the first start are kept).
    void Restart(bool includeDelay = true);

    // Chainable settings; on a dead handle they do nothing.
    Tween& SetEase(Ease ease);
    Tween& SetEase(Ease ease, float overshootOrAmplitude, float period = 0.0f);
    // Seconds before the tween starts; start values are read when it starts. Ignored once it has started, and for
    // a tween already in a sequence (its place there is fixed).
    Tween& SetDelay(float seconds);
    // `loops` -1 is endless. Ignored for a tween already in a sequence.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Advance by unscaled instead of scaled time.
    Tween& SetUnscaled(bool unscaled = true);
    // The engine object the tween animates: killed silently (no callbacks) once it is destroyed; found by
    // Tweens::Kill(target). Shortcut tweens set it themselves.
    Tween& SetTarget(Object* target);
    // The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // Killed when it completes (the default); without, it stays alive and complete.
    Tween& SetAutoKill(bool autoKill = true);

    // Callbacks (each setter replaces the previous callback of its kind). OnStart: once, when the tween starts
    // after its delay. OnUpdate: after every applied value, the last one included. OnStepComplete: after each
    // loop. OnComplete: once, after the final value. OnKill: when the tween dies (not when its target died).
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnStepComplete(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    // Seconds played (start delay excluded).
    float Elapsed(bool includeLoops = true) const;
    // Seconds of one loop, or of every loop (infinity when endless).
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const;
    float Delay() const;
    int Loops() const;
    Object* target() const;

    friend bool operator==(const Tween& a, const Tween& b) noexcept {
        return a.m_Slot == b.m_Slot && a.m_Generation == b.m_Generation;
    }

protected:
    friend class detail::TweenManager;
    friend class Sequence;
    Tween(std::uint32_t slot, std::uint32_t generation) noexcept : m_Slot(slot), m_Generation(generation) {}
    detail::TweenCore* Resolve() const noexcept;

    std::uint32_t m_Slot = 0;
    std::uint32_t m_Generation = 0;
};

} // namespace engine
