/*
 * Keeps the top-level tweens in creation order and steps them from a frame hook. A handle's slot
 * leads to a core, and its generation tells whether that core is still the one it was made for.
 * Killing a tween clears its slot at once but leaves the object in m_Tweens, because its callbacks
 * may still be running; Compact() erases it later, when m_Busy is 0. Tick() and Reset() end with a
 * Compact(), while KillTarget() and KillAll() leave that to a later pass.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenCore.h"

#include <algorithm>

namespace engine::detail {
namespace {

void TickTweens() {
    TweenManager::Get().Tick();
}
void ResetTweens() {
    TweenManager::Get().Reset();
}

// The initialisers register the hooks during static initialisation; the variables themselves are
// not read.
[[maybe_unused]] const int kTweensHook = AddFrameHook(FrameStage::Tweens, 0, &TickTweens);
[[maybe_unused]] const int kShutdownHook = World::Get().AddShutdownListener(&ResetTweens);

} // namespace

TweenManager& TweenManager::Get() {
    static TweenManager manager;
    return manager;
}

TweenManager::TweenManager() : m_Slots(1) {}

Tween TweenManager::Add(std::unique_ptr<TweenCore> core) {
    std::uint32_t slot;
    // A reused slot keeps the generation Release() raised: a tween in slot 3 with generation 1 is
    // followed by one with generation 2, and the old handle (3, 1) resolves to null.
    if (!m_FreeSlots.empty()) {
        slot = m_FreeSlots.back();
        m_FreeSlots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(m_Slots.size());
        m_Slots.emplace_back();
    }
    m_Slots[slot].core = core.get();
    core->slot = slot;
    m_Tweens.push_back(std::move(core));
    return Tween(slot, m_Slots[slot].generation);
}

TweenCore* TweenManager::Resolve(std::uint32_t slot, std::uint32_t generation) const noexcept {
    if (slot == 0 || slot >= m_Slots.size())
        return nullptr;
    const Slot& entry = m_Slots[slot];
    return entry.generation == generation ? entry.core : nullptr;
}

Tween TweenManager::HandleOf(const TweenCore& core) const noexcept {
    if (core.killed || core.slot == 0 || core.slot >= m_Slots.size())
        return Tween();
    return Tween(core.slot, m_Slots[core.slot].generation);
}

void TweenManager::Release(TweenCore& core) noexcept {
    // The first release sets the core's slot to 0, which makes a second one a no-op, so the slot
    // is not put on the free list twice.
    if (core.slot == 0 || core.slot >= m_Slots.size() || m_Slots[core.slot].core != &core)
        return;
    Slot& entry = m_Slots[core.slot];
    entry.core = nullptr;
    ++entry.generation;
    m_FreeSlots.push_back(core.slot);
    core.slot = 0;
    m_Dirty = true;
}

std::unique_ptr<TweenCore> TweenManager::TakeForNesting(TweenCore& core) {
    // A tween is nested right after it was made, so it sits near the end.
    for (std::size_t i = m_Tweens.size(); i-- > 0;) {
        if (m_Tweens[i].get() == &core) {
            m_Dirty = true;
            // Leaves a null entry instead of erasing, so the index of a running Tick() stays
            // right. The core itself does not move, and its slot still points to it, so handles
            // keep working.
            return std::move(m_Tweens[i]);
        }
    }
    return nullptr;
}

void TweenManager::Tick() {
    ++m_Busy;
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    // Tweens made by the callbacks below land after `count` and first advance next frame.
    const std::size_t count = m_Tweens.size();
    for (std::size_t i = 0; i < count && i < m_Tweens.size(); ++i) {
        // Looked up by index each time, since an Add() from a callback may reallocate the vector;
        // the cores themselves stay put.
        TweenCore* core = m_Tweens[i].get();
        if (!core || core->killed)
            continue;
        try {
            core->Advance(core->unscaled ? unscaled : scaled);
        } catch (const std::exception& e) {
            // A getter or setter that throws (its object is gone) would throw every frame: the tween dies.
            Log::Exception(e, core->target());
            core->MarkKilled(false);
        }
    }
    --m_Busy;
    Compact();
}

void TweenManager::Compact() {
    if (m_Busy > 0 || !m_Dirty)
        return;
    m_Tweens.erase(std::remove_if(m_Tweens.begin(), m_Tweens.end(),
                                  [](const std::unique_ptr<TweenCore>& core) { return !core || core->killed; }),
                   m_Tweens.end());
    m_Dirty = false;
}

void TweenManager::Reset() {
    ++m_Busy;
    for (std::size_t i = 0; i < m_Tweens.size(); ++i)
        if (TweenCore* core = m_Tweens[i].get())
            core->MarkKilled(false);
    --m_Busy;
    Compact();
}

int TweenManager::KillTarget(const Object* target, bool complete) {
    if (!target)
        return 0;
    ++m_Busy;
    int killed = 0;
    // Nested tweens are not in this list and stay with their sequence. The size is read again at
    // every turn, so tweens added by OnComplete or OnKill are checked too.
    for (std::size_t i = 0; i < m_Tweens.size(); ++i) {
        TweenCore* core = m_Tweens[i].get();
        if (core && !core->killed && core->IsTarget(target)) {
            core->KillNow(complete);
            ++killed;
        }
    }
    --m_Busy;
    return killed;
}

int TweenManager::KillAll(bool complete) {
    ++m_Busy;
    int killed = 0;
    for (std::size_t i = 0; i < m_Tweens.size(); ++i) {
        TweenCore* core = m_Tweens[i].get();
        if (core && !core->killed) {
            core->KillNow(complete);
            ++killed;
        }
    }
    --m_Busy;
    return killed;
}

// Paused tweens count as well, and so do completed ones kept alive.
bool TweenManager::IsTweening(const Object* target) const {
    if (!target)
        return false;
    for (const auto& core : m_Tweens)
        if (core && !core->killed && core->IsTarget(target) && !core->IsTargetGone())
            return true;
    return false;
}

std::size_t TweenManager::activeCount() const {
    std::size_t count = 0;
    for (const auto& core : m_Tweens)
        if (core && !core->killed)
            ++count;
    return count;
}

} // namespace engine::detail
