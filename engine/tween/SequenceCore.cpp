/*
 * Keeps nested tweens and callbacks as items on one timeline and plays them by position. Place()
 * and InsertCallback() fill m_Items and stretch m_End, with duration as its float copy. Startup()
 * sorts the items, then ApplyLoop() turns a loop and a local time into moves of MoveTo(), which
 * drives each item between m_Local and the new position. User code run on the way may restart or
 * kill the sequence, so each step compares m_Restarts with the value it began with.
 */
#include "engine/tween/SequenceCore.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace engine::detail {

SequenceCore::SequenceCore() {
    // The default ease, OutQuad, would bend the timing of everything nested.
    ease = Ease::Linear;
}

bool SequenceCore::CanChange(const char* what) const {
    if (killed)
        return false;
    if (started) {
        Log::Warning(std::string("A sequence cannot change once it has started: ") + what + " ignored");
        return false;
    }
    return true;
}

bool SequenceCore::Place(double at, TweenCore& tween) {
    if (!CanChange("adding a tween"))
        return false;
    // A tween has a single owner, so one that already has a parent is refused, as is the sequence
    // itself.
    if (&tween == this || tween.killed || tween.parent || tween.started) {
        Log::Warning("Only a fresh tween that is in no sequence can be added to a sequence");
        return false;
    }
    std::unique_ptr<TweenCore> owned = TweenManager::Get().TakeForNesting(tween);
    if (!owned)
        return false;
    // A nested tween is driven by its sequence alone; an endless one would never let the sequence end.
    if (owned->loops < 0)
        owned->loops = 1;
    owned->parent = this;
    Item item;
    item.start = at + static_cast<double>(owned->delay);
    item.length = owned->TotalDuration();
    item.tween = std::move(owned);
    // Without the tween's delay, so that Join() shares the place, not the delayed start. Placed at
    // 2 with delay 0.5 and total duration 1, the item runs from 2.5 to 3.5 and a joined tween is
    // placed at 2.
    m_LastStart = at;
    m_End = std::max(m_End, item.start + item.length);
    duration = static_cast<float>(m_End);
    m_Items.push_back(std::move(item));
    return true;
}

bool SequenceCore::Append(TweenCore& tween) {
    return Place(m_End, tween);
}
bool SequenceCore::Insert(double at, TweenCore& tween) {
    return Place(std::max(at, 0.0), tween);
}
bool SequenceCore::Join(TweenCore& tween) {
    return Place(m_LastStart, tween);
}

bool SequenceCore::AppendInterval(double seconds) {
    if (!CanChange("an interval"))
        return false;
    m_End += std::max(seconds, 0.0);
    duration = static_cast<float>(m_End);
    return true;
}

bool SequenceCore::PrependInterval(double seconds) {
    if (!CanChange("an interval"))
        return false;
    seconds = std::max(seconds, 0.0);
    for (Item& item : m_Items)
        item.start += seconds;
    // Moved along with the items, so a later Join() still lines up with the same tween.
    m_LastStart += seconds;
    m_End += seconds;
    duration = static_cast<float>(m_End);
    return true;
}

bool SequenceCore::AppendCallback(std::function<void()> callback) {
    return InsertCallback(m_End, std::move(callback));
}

bool SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    // An empty callback is refused because MoveTo() tells callback items from tween items by
    // testing it.
    if (!CanChange("a callback") || !callback)
        return false;
    Item item;
    item.start = std::max(at, 0.0);
    item.callback = std::move(callback);
    m_End = std::max(m_End, item.start);
    duration = static_cast<float>(m_End);
    m_Items.push_back(std::move(item));
    return true;
}

void SequenceCore::Startup() {
    // MoveTo() and RewindItems() rely on this order; the stable sort keeps items with equal starts
    // in the order they were added.
    std::stable_sort(m_Items.begin(), m_Items.end(), [](const Item& a, const Item& b) { return a.start < b.start; });
}

void SequenceCore::MoveTo(double local) {
    const double previous = m_Local;
    const std::uint32_t mark = m_Restarts;
    if (local >= previous) {
        for (std::size_t i = 0; i < m_Items.size(); ++i) {
            Item& item = m_Items[i];
            if (item.callback) {
                // The range excludes the old position and includes the new one, so a callback at
                // 1.0 fires once for moves 0.9 to 1.0 to 1.1.
                if (previous < item.start && item.start <= local && !Fire(item.callback, mark))
                    return;
            } else if (item.tween && previous < item.start + item.length && local >= item.start) {
                // The clamp brings a tween to its end even when one move passes all of it: start
                // 1, length 2, move from 0.5 to 4 gives Goto(2).
                item.tween->Goto(std::clamp(local - item.start, 0.0, item.length));
                if (Interrupted(mark))
                    return;
            }
        }
    } else {
        // Backwards, the items are undone last to first.
        for (std::size_t i = m_Items.size(); i-- > 0;) {
            Item& item = m_Items[i];
            if (item.callback) {
                if (local < item.start && item.start <= previous && !Fire(item.callback, mark))
                    return;
            } else if (item.tween && local < item.start + item.length && previous > item.start) {
                item.tween->Goto(std::clamp(local - item.start, 0.0, item.length));
                if (Interrupted(mark))
                    return;
            }
        }
    }
    // Skipped by the early returns, so a position set by a Rewind() from a callback is not
    // overwritten.
    m_Local = local;
}

void SequenceCore::ApplyLoop(int loopIndex, double local) {
    const std::uint32_t mark = m_Restarts;
    const double length = static_cast<double>(duration);
    if (loopIndex < m_LoopIndex) {
        m_LoopIndex = loopIndex;
    } else {
        // A frame long enough to pass several loops shows only the last boundary.
        if (loopIndex - m_LoopIndex > 2)
            m_LoopIndex = loopIndex - 1;
        // Plays each remaining loop to its boundary before entering the next, so callbacks near
        // the end are not lost. In Yoyo, odd loops run backwards and end at 0.
        while (m_LoopIndex < loopIndex) {
            const bool reversed = loopType == LoopType::Yoyo && m_LoopIndex % 2 == 1;
            MoveTo(reversed ? 0.0 : length);
            if (Interrupted(mark))
                return;
            ++m_LoopIndex;
            if (loopType != LoopType::Yoyo) {
                RewindItems();
                // Below 0, so that a callback at time 0 counts as crossed again in the next loop.
                m_Local = -1.0;
            }
        }
    }
    // An ease that overshoots can give a position outside the timeline; the clamps in MoveTo()
    // hold nested tweens at their ends.
    MoveTo(length * static_cast<double>(EaseAt(LoopProgress(loopIndex, local))));
}

void SequenceCore::RewindItems() {
    // Last to first, so that where tweens overlap the earliest has the final word. Tweens that
    // never started are left alone.
    for (std::size_t i = m_Items.size(); i-- > 0;)
        if (TweenCore* tween = m_Items[i].tween.get(); tween && tween->started && !tween->killed)
            tween->Rewind();
}

void SequenceCore::Rewind() {
    ResetTimeline();
    RewindItems();
    m_Local = -1.0;
    m_LoopIndex = 0;
}

void SequenceCore::MarkKilled(bool callbacks) {
    if (killed)
        return;
    // The sequence is marked before its nested tweens, and the test above makes a second call do
    // nothing.
    TweenCore::MarkKilled(callbacks);
    for (Item& item : m_Items)
        if (item.tween)
            item.tween->MarkKilled(callbacks);
}

} // namespace engine::detail
