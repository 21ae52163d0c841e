/*
 * Turns frame time into a position on a looped timeline and runs the callbacks that the move
 * implies. Advance() uses up the start delay and hands the rest to Goto(), which starts the tween
 * on its first move, splits the position into a loop index and a local time, shows it through the
 * subclass's ApplyLoop() and then fires callbacks. A callback may kill or restart the tween, so
 * Goto() takes m_Restarts as a mark and stops when Interrupted() sees a change. The core has to
 * stay allocated meanwhile, which the manager's busy count ensures.
 */
#include "engine/tween/TweenCore.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::detail {
namespace {

// Frame times are floats: 45 frames of 1/90 s must complete a 0.5 s tween however the sum rounds.
constexpr double kTimeEpsilon = 1e-6;

} // namespace

TweenCore::~TweenCore() = default;

void TweenCore::SetTarget(Object* target) {
    m_Target = target;
    m_HasTarget = target != nullptr;
    m_TargetLife = target ? std::weak_ptr<const Object>(target->weak_from_this()) : std::weak_ptr<const Object>();
    // Stays false for an object no shared pointer owns; without this flag its empty weak pointer
    // would read as expired and the tween would die at once.
    m_TargetTracked = !m_TargetLife.expired();
}

Object* TweenCore::target() const {
    return IsTargetGone() ? nullptr : m_Target;
}

bool TweenCore::IsTargetGone() const {
    if (!m_HasTarget)
        return false;
    // An object the engine does not own through a shared pointer has no life to watch; only its flag is.
    if (m_TargetTracked && m_TargetLife.expired())
        return true;
    return m_Target->IsDestroyed();
}

float TweenCore::EaseAt(float t) const {
    return customEaseParameters ? EvaluateEase(ease, t, easeOvershoot, easePeriod) : EvaluateEase(ease, t);
}

double TweenCore::TotalDuration() const {
    if (loops < 0)
        return std::numeric_limits<double>::infinity();
    return static_cast<double>(duration) * std::max(loops, 1);
}

// Yoyo mirrors t before easing, so the way back retraces the way out: 0.5 s into loop 1 of a 2 s
// tween gives 1 - 0.25 = 0.75. A zero length counts as t = 1 before the mirroring.
float TweenCore::LoopProgress(int loopIndex, double local) const {
    float t = duration > 0.0f ? static_cast<float>(local / static_cast<double>(duration)) : 1.0f;
    if (loopType == LoopType::Yoyo && loopIndex % 2 == 1)
        t = 1.0f - t;
    return t;
}

void TweenCore::ResetTimeline() {
    m_Position = 0.0;
    m_CompletedLoops = 0;
    complete = false;
    m_CompleteFired = false;
}

void TweenCore::Rewind() {
    ResetTimeline();
    // Before the first start no start values have been read, so there is nothing to show.
    if (started && !IsTargetGone())
        ApplyLoop(0, 0.0);
}

// Besides testing, this kills a top-level tween whose target is gone, without callbacks.
bool TweenCore::Interrupted(std::uint32_t restartMark) {
    if (killed || m_Restarts != restartMark)
        return true;
    if (IsTargetGone()) {
        // A nested tween cannot die alone: it goes inert and its sequence carries on.
        if (!parent)
            MarkKilled(false);
        return true;
    }
    return false;
}

bool TweenCore::Fire(std::function<void()>& callback, std::uint32_t restartMark) {
    if (callback) {
        // Run a moved-out copy: the callback may replace itself (or trigger itself again, which is then skipped).
        std::function<void()> running = std::move(callback);
        callback = nullptr;
        try {
            running();
        } catch (const std::exception& e) {
            Log::Exception(e, target());
        } catch (...) {
            Log::Error("A tween callback threw an unknown exception", target());
        }
        if (!callback)
            callback = std::move(running);
    }
    return !Interrupted(restartMark);
}

void TweenCore::Goto(double newPosition) {
    const std::uint32_t mark = m_Restarts;
    if (Interrupted(mark))
        return;
    if (!started) {
        // Set before Startup() and OnStart, so a Complete() made from OnStart does not start the
        // tween a second time.
        started = true;
        Startup();
        if (Interrupted(mark) || !Fire(onStart, mark))
            return;
    }
    const bool endless = loops < 0;
    const double total = TotalDuration();
    if (!endless && newPosition >= total - kTimeEpsilon)
        newPosition = total;
    newPosition = std::max(newPosition, 0.0);
    const int previousLoops = m_CompletedLoops;
    if (newPosition < m_Position && complete) {
        // Only a nested tween moves backwards (its sequence plays a yoyo loop): it can complete again.
        complete = false;
        m_CompleteFired = false;
    }
    m_Position = newPosition;

    int loopIndex;
    double local;
    if (duration <= 0.0f) {
        // A zero-length loop completes at every step.
        m_CompletedLoops = endless ? previousLoops + 1 : std::max(loops, 1);
        loopIndex = m_CompletedLoops - 1;
        local = 0.0;
    } else if (!endless && newPosition >= total) {
        // The end belongs to the last loop at its full length: 1.5 s of three 0.5 s loops is loop
        // 2 at 0.5, not loop 3 at 0, which would show a start value.
        m_CompletedLoops = std::max(loops, 1);
        loopIndex = m_CompletedLoops - 1;
        local = duration;
    } else {
        // With 0.5 s loops, 1.2 s gives k = 2, so loop 2 at 0.2 s.
        const double k = std::floor(newPosition / static_cast<double>(duration));
        m_CompletedLoops = static_cast<int>(k);
        loopIndex = m_CompletedLoops;
        local = newPosition - k * static_cast<double>(duration);
    }

    ApplyLoop(loopIndex, local);
    if (Interrupted(mark) || !Fire(onUpdate, mark))
        return;
    // A long step fires once per loop passed: twice from 0.4 s to 1.2 s with 0.5 s loops. A
    // backward move fires none.
    for (int i = previousLoops; i < m_CompletedLoops; ++i)
        if (!Fire(onStepComplete, mark))
            return;
    if (!endless && m_CompletedLoops >= std::max(loops, 1)) {
        complete = true;
        if (!m_CompleteFired) {
            m_CompleteFired = true;
            Fire(onComplete, mark);
        }
    }
}

void TweenCore::Advance(float deltaTime) {
    if (killed)
        return;
    if (IsTargetGone()) {
        MarkKilled(false);
        return;
    }
    if (paused || complete)
        return;
    double step = static_cast<double>(deltaTime);
    if (!m_DelayDone) {
        m_DelayElapsed += step;
        if (m_DelayElapsed + kTimeEpsilon < static_cast<double>(delay))
            return;
        // The excess goes into the timeline: a 0.5 s delay passed by two 0.3 s steps starts the
        // tween 0.1 s in.
        step = std::max(0.0, m_DelayElapsed - static_cast<double>(delay));
        m_DelayDone = true;
    }
    const std::uint32_t mark = m_Restarts;
    Goto(m_Position + step);
    // A completion callback that restarted the tween keeps it alive.
    if (complete && autoKill && !killed && mark == m_Restarts)
        MarkKilled(true);
}

void TweenCore::CompleteNow() {
    if (killed || parent || loops < 0 || complete)
        return;
    m_DelayDone = true;
    const std::uint32_t mark = m_Restarts;
    Goto(TotalDuration());
    if (complete && autoKill && !killed && mark == m_Restarts)
        MarkKilled(true);
}

void TweenCore::KillNow(bool withComplete) {
    if (killed || parent)
        return;
    if (withComplete) {
        CompleteNow();
        // CompleteNow() has already killed an auto-kill tween; an endless one, or one with
        // autoKill off, is still alive here.
        if (killed)
            return;
    }
    MarkKilled(true);
}

void TweenCore::RestartNow(bool includeDelay) {
    if (killed || parent)
        return;
    // Raised first, so a Goto() still on the stack stops after the callback that restarted the
    // tween.
    ++m_Restarts;
    Rewind();
    paused = false;
    if (includeDelay) {
        m_DelayElapsed = 0.0;
        m_DelayDone = false;
    } else {
        m_DelayDone = true;
    }
}

void TweenCore::MarkKilled(bool callbacks) {
    if (killed)
        return;
    // Set, and the slot released, before OnKill runs: inside that callback the handle is already
    // dead and a second kill does nothing.
    killed = true;
    TweenManager::Get().Release(*this);
    if (callbacks)
        Fire(onKill, m_Restarts);
}

} // namespace engine::detail
