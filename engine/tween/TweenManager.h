#pragma once
// Owns every live tween: hands out dead-safe handles (slot + generation), advances top-level tweens in creation
// order once per frame in the Tweens stage, and frees killed tweens after the pass. Internal to engine/tween.
#include "engine/tween/Tween.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Object;
}

namespace engine::detail {

class TweenCore;

class TweenManager {
public:
    static TweenManager& Get();

    // Takes a new top-level tween; it first advances in the next Tweens stage (the current frame's when created
    // before that stage).
    Tween Add(std::unique_ptr<TweenCore> core);
    TweenCore* Resolve(std::uint32_t slot, std::uint32_t generation) const noexcept;
    Tween HandleOf(const TweenCore& core) const noexcept;
    // The handle of a dying tween reads as dead from now on.
    void Release(TweenCore& core) noexcept;
    // Moves a top-level tween into a sequence.
    std::unique_ptr<TweenCore> TakeForNesting(TweenCore& core);

    // Held while code that may run tween callbacks is on the stack: killed tweens are freed only once none is.
    class BusyScope {
    public:
        BusyScope() noexcept { ++Get().m_Busy; }
        ~BusyScope() { --Get().m_Busy; }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;
    };

    void Tick();
    // Kills every tween without callbacks and frees them (world shutdown).
    void Reset();

    int KillTarget(const Object* target, bool complete);
    int KillAll(bool complete);
    bool IsTweening(const Object* target) const;
    // Live top-level tweens and sequences.
    std::size_t activeCount() const;

private:
    TweenManager();
    void Compact();

    struct Slot {
        TweenCore* core = nullptr;
        std::uint32_t generation = 1;
    };
    std::vector<std::unique_ptr<TweenCore>> m_Tweens; // top-level, creation order; null once nested
    std::vector<Slot> m_Slots;                        // slot 0 never used: a default handle is dead
    std::vector<std::uint32_t> m_FreeSlots;
    int m_Busy = 0;
    bool m_Dirty = false;
};

} // namespace engine::detail
