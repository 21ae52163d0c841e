#pragma once
// The timeline of a sequence: nested tweens and callbacks placed at times, played together as one tween (its own
// delay, loops and ease; Linear by default, so nested timing is kept). Internal to engine/tween.
#include "engine/tween/TweenCore.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace engine::detail {

class SequenceCore final : public TweenCore {
public:
    SequenceCore();
    bool IsSequence() const override { return true; }

    // Each returns false (and logs a warning) when the sequence has already started or the tween cannot be nested.
    bool Append(TweenCore& tween);
    bool Insert(double at, TweenCore& tween);
    bool Join(TweenCore& tween);
    bool AppendInterval(double seconds);
    bool PrependInterval(double seconds);
    bool AppendCallback(std::function<void()> callback);
    bool InsertCallback(double at, std::function<void()> callback);

    void MarkKilled(bool callbacks) override;
    void Rewind() override;

protected:
    void Startup() override;
    void ApplyLoop(int loopIndex, double local) override;

private:
    struct Item {
        double start = 0.0;
        double length = 0.0;
        std::unique_ptr<TweenCore> tween;
        std::function<void()> callback;
    };

    bool CanChange(const char* what) const;
    bool Place(double at, TweenCore& tween);
    void MoveTo(double local);
    void RewindItems();

    std::vector<Item> m_Items;
    double m_End = 0.0;
    double m_LastStart = 0.0;
    double m_Local = -1.0; // the timeline time shown; below 0 before the first move of a loop
    int m_LoopIndex = 0;
};

} // namespace engine::detail
