#pragma once
// Sequence: a handle to a tween made of other tweens and callbacks placed on one timeline (Tweens::Sequence()).
// A tween added to a sequence is driven by it alone (its own delay shifts its place; endless loops count once);
// a sequence can only be built before it starts, that is before its first frame in the Tweens stage.
#include "engine/tween/Tween.h"

#include <functional>

namespace engine {

namespace detail {
class SequenceCore;
}

class Sequence : public Tween {
public:
    Sequence() noexcept {}

    // At the current end.
    Sequence& Append(Tween tween);
    // At `atTime` seconds from the sequence start.
    Sequence& Insert(float atTime, Tween tween);
    // At the same time as the tween (or interval end) added last.
    Sequence& Join(Tween tween);
    Sequence& AppendInterval(float seconds);
    // Moves everything already placed `seconds` later.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atTime, std::function<void()> callback);

    // The handle's settings, returning the sequence so building can go on.
    Sequence& SetEase(Ease ease);
    Sequence& SetEase(Ease ease, float overshootOrAmplitude, float period = 0.0f);
    Sequence& SetDelay(float seconds);
    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart);
    Sequence& SetUnscaled(bool unscaled = true);
    Sequence& SetTarget(Object* target);
    Sequence& SetAutoKill(bool autoKill = true);
    Sequence& OnStart(std::function<void()> callback);
    Sequence& OnUpdate(std::function<void()> callback);
    Sequence& OnStepComplete(std::function<void()> callback);
    Sequence& OnComplete(std::function<void()> callback);
    Sequence& OnKill(std::function<void()> callback);

private:
    friend Sequence MakeSequence();
    explicit Sequence(const Tween& handle) noexcept : Tween(handle) {}
    detail::SequenceCore* Core() const noexcept;
};

// The constructor behind Tweens::Sequence().
Sequence MakeSequence();

} // namespace engine
