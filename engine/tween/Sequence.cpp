/*
 * Forwards the building calls of a Sequence handle to the SequenceCore behind it. Each call looks
 * the core up afresh and does nothing when the handle or the nested tween no longer resolves, so a
 * chain can go on after a failure. The core's bool result is dropped here, so a refused step is
 * not reported to the caller. Settings go to the Tween base instead.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"

namespace engine {

// The manager takes ownership of the core; the returned object is only a handle to it.
Sequence MakeSequence() {
    return Sequence(detail::TweenManager::Get().Add(std::make_unique<detail::SequenceCore>()));
}

// The IsSequence() test is what makes the static_cast valid; a handle to a plain tween gives null.
detail::SequenceCore* Sequence::Core() const noexcept {
    detail::TweenCore* core = Resolve();
    return core && core->IsSequence() ? static_cast<detail::SequenceCore*>(core) : nullptr;
}

Sequence& Sequence::Append(Tween tween) {
    if (detail::SequenceCore* core = Core())
        if (detail::TweenCore* nested = tween.Resolve())
            core->Append(*nested);
    return *this;
}

// A negative time is raised to 0 by the core.
Sequence& Sequence::Insert(float atTime, Tween tween) {
    if (detail::SequenceCore* core = Core())
        if (detail::TweenCore* nested = tween.Resolve())
            core->Insert(static_cast<double>(atTime), *nested);
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    if (detail::SequenceCore* core = Core())
        if (detail::TweenCore* nested = tween.Resolve())
            core->Join(*nested);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (detail::SequenceCore* core = Core())
        core->AppendInterval(static_cast<double>(seconds));
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (detail::SequenceCore* core = Core())
        core->PrependInterval(static_cast<double>(seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (detail::SequenceCore* core = Core())
        core->AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
    if (detail::SequenceCore* core = Core())
        core->InsertCallback(static_cast<double>(atTime), std::move(callback));
    return *this;
}

// The Tween:: qualifier in this and the following setters is needed: without it each would call
// itself without end.
Sequence& Sequence::SetEase(Ease ease) {
    Tween::SetEase(ease);
    return *this;
}
Sequence& Sequence::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    Tween::SetEase(ease, overshootOrAmplitude, period);
    return *this;
}
// Set the delay before nesting this sequence in another: the outer one reads it once, when it
// places the item, and does not move the item afterwards.
Sequence& Sequence::SetDelay(float seconds) {
    Tween::SetDelay(seconds);
    return *this;
}
Sequence& Sequence::SetLoops(int loops, LoopType type) {
    Tween::SetLoops(loops, type);
    return *this;
}
Sequence& Sequence::SetUnscaled(bool unscaled) {
    Tween::SetUnscaled(unscaled);
    return *this;
}
Sequence& Sequence::SetTarget(Object* target) {
    Tween::SetTarget(target);
    return *this;
}
Sequence& Sequence::SetAutoKill(bool autoKill) {
    Tween::SetAutoKill(autoKill);
    return *this;
}
Sequence& Sequence::OnStart(std::function<void()> callback) {
    Tween::OnStart(std::move(callback));
    return *this;
}
Sequence& Sequence::OnUpdate(std::function<void()> callback) {
    Tween::OnUpdate(std::move(callback));
    return *this;
}
Sequence& Sequence::OnStepComplete(std::function<void()> callback) {
    Tween::OnStepComplete(std::move(callback));
    return *this;
}
Sequence& Sequence::OnComplete(std::function<void()> callback) {
    Tween::OnComplete(std::move(callback));
    return *this;
}
Sequence& Sequence::OnKill(std::function<void()> callback) {
    Tween::OnKill(std::move(callback));
    return *this;
}

} // namespace engine
