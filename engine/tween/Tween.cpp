/*
 * Forwards calls on a copyable slot-and-generation handle to the TweenCore it names. The methods
 * resolve the handle through TweenManager on every call and cache nothing, so a stale handle gives
 * null, which turns setters into no-ops and getters into idle values. Calls that can run user code
 * (Kill, Complete, Restart) hold a BusyScope, while settings are written straight into the core
 * and read by its later steps. Several calls are ignored for a nested tween, whose timing belongs
 * to its parent sequence.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"

namespace engine {

detail::TweenCore* Tween::Resolve() const noexcept {
    return detail::TweenManager::Get().Resolve(m_Slot, m_Generation);
}

bool Tween::IsActive() const {
    const detail::TweenCore* core = Resolve();
    return core && !core->killed && !core->IsTargetGone();
}

bool Tween::IsPlaying() const {
    const detail::TweenCore* core = Resolve();
    // IsActive() is false for a null core, so the short circuit guards the two reads after it.
    return IsActive() && !core->paused && !core->complete;
}

// An auto-killed tween reads false here, because its handle no longer resolves.
bool Tween::IsComplete() const {
    const detail::TweenCore* core = Resolve();
    return core && core->complete;
}

bool Tween::IsNested() const {
    const detail::TweenCore* core = Resolve();
    return core && core->parent != nullptr;
}

void Tween::Kill(bool complete) {
    if (detail::TweenCore* core = Resolve()) {
        // Callbacks run inside this call; the scope stops a Compact() they may reach from freeing
        // the core under them.
        detail::TweenManager::BusyScope busy;
        core->KillNow(complete);
    }
}

void Tween::Complete() {
    if (detail::TweenCore* core = Resolve()) {
        detail::TweenManager::BusyScope busy;
        core->CompleteNow();
    }
}

void Tween::Pause() {
    if (detail::TweenCore* core = Resolve(); core && !core->parent)
        core->paused = true;
}

// A complete tween stays where it is, since Advance() returns early on complete; it takes
// Restart() to run it again.
void Tween::Play() {
    if (detail::TweenCore* core = Resolve(); core && !core->parent)
        core->paused = false;
}

void Tween::Restart(bool includeDelay) {
    if (detail::TweenCore* core = Resolve()) {
        detail::TweenManager::BusyScope busy;
        core->RestartNow(includeDelay);
    }
}

Tween& Tween::SetEase(Ease ease) {
    if (detail::TweenCore* core = Resolve()) {
        core->ease = ease;
        core->customEaseParameters = false;
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    if (detail::TweenCore* core = Resolve()) {
        core->ease = ease;
        core->easeOvershoot = overshootOrAmplitude;
        core->easePeriod = period;
        core->customEaseParameters = true;
    }
    return *this;
}

// Closed as soon as some delay time has been counted, even before the start. A negative or NaN
// value fails the > 0 test and becomes 0.
Tween& Tween::SetDelay(float seconds) {
    // A nested tween's place in its sequence is fixed when it is added.
    if (detail::TweenCore* core = Resolve(); core && !core->parent && !core->started && core->delayElapsed() <= 0.0)
        core->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (detail::TweenCore* core = Resolve(); core && !core->parent) {
        // -5 becomes -1 and 0 becomes 1, so the core sees either -1 or a positive count.
        core->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        core->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (detail::TweenCore* core = Resolve())
        core->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    if (detail::TweenCore* core = Resolve())
        core->SetTarget(target);
    return *this;
}

// Startup() reads the flag to work out the end value, so a change after the start would have no
// effect.
Tween& Tween::SetRelative(bool relative) {
    if (detail::TweenCore* core = Resolve(); core && !core->started)
        core->relative = relative;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (detail::TweenCore* core = Resolve())
        core->autoKill = autoKill;
    return *this;
}

// A callback replaced from inside its own run keeps the new one: Fire() puts the old one back only
// if the member is still empty.
Tween& Tween::OnStart(std::function<void()> callback) {
    if (detail::TweenCore* core = Resolve())
        core->onStart = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (detail::TweenCore* core = Resolve())
        core->onUpdate = std::move(callback);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (detail::TweenCore* core = Resolve())
        core->onStepComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    if (detail::TweenCore* core = Resolve())
        core->onComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> callback) {
    if (detail::TweenCore* core = Resolve())
        core->onKill = std::move(callback);
    return *this;
}

float Tween::Elapsed(bool includeLoops) const {
    const detail::TweenCore* core = Resolve();
    if (!core)
        return 0.0f;
    if (includeLoops || core->duration <= 0.0f)
        return static_cast<float>(core->position());
    // At the end every loop is counted, so the subtraction below would give 0 instead of a full
    // loop.
    if (core->complete)
        return core->duration;
    // With a duration of 2 and a position of 5, two loops are done and 5 - 2 * 2 = 1 is returned.
    return static_cast<float>(core->position() - static_cast<double>(core->duration) * core->completedLoops());
}

float Tween::Duration(bool includeLoops) const {
    const detail::TweenCore* core = Resolve();
    if (!core)
        return 0.0f;
    return includeLoops ? static_cast<float>(core->TotalDuration()) : core->duration;
}

int Tween::CompletedLoops() const {
    const detail::TweenCore* core = Resolve();
    return core ? core->completedLoops() : 0;
}

float Tween::Delay() const {
    const detail::TweenCore* core = Resolve();
    return core ? core->delay : 0.0f;
}

int Tween::Loops() const {
    const detail::TweenCore* core = Resolve();
    // 0 marks a dead handle; SetLoops() never stores it.
    return core ? core->loops : 0;
}

Object* Tween::target() const {
    const detail::TweenCore* core = Resolve();
    return core ? core->target() : nullptr;
}

} // namespace engine
