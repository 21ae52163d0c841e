/*
 * Sources, tokens and registrations all work on one CancelState: sources and tokens own it,
 * registrations only refer to it weakly. Its mutex guards the callback list, while the flag can be
 * polled without it. Cancel sets the flag once and runs the callbacks it took from the list.
 * Linked sources are built from ordinary registrations on their parents.
 */
#include "engine/core/Cancellation.h"

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace detail {

struct CancelState : std::enable_shared_from_this<CancelState> {
    std::mutex mutex;
    // Read without the lock: waits poll it every frame.
    std::atomic<bool> cancelled{false};
    std::uint64_t nextId = 1;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
    // Registrations a linked source holds on its parents; undone when this state dies.
    std::vector<CancellationRegistration> parentLinks;

    // Otherwise a long-lived parent would go on collecting dead callbacks from short-lived linked
    // sources.
    ~CancelState() {
        for (auto& link : parentLinks)
            link.Dispose();
    }

    void Cancel() {
        std::vector<std::pair<std::uint64_t, std::function<void()>>> toRun;
        {
            std::lock_guard lock(mutex);
            if (cancelled.load(std::memory_order_relaxed))
                return;
            cancelled.store(true, std::memory_order_release);
            // Taking the list under the lock and running it outside lets a callback call Register
            // or Dispose on this same state without deadlocking. A Dispose after this point finds
            // nothing to erase, so that callback still runs.
            toRun.swap(callbacks);
        }
        for (auto& [id, callback] : toRun)
            callback();
    }
};

} // namespace detail

void CancellationRegistration::Dispose() {
    // Does nothing when the state is gone, the callback has been taken or the handle is empty.
    if (auto state = m_State.lock()) {
        std::lock_guard lock(state->mutex);
        for (auto it = state->callbacks.begin(); it != state->callbacks.end(); ++it) {
            if (it->first == m_Id) {
                state->callbacks.erase(it);
                break;
            }
        }
    }
    m_State.reset();
}

bool CancellationToken::IsCancellationRequested() const noexcept {
    return m_State && m_State->cancelled.load(std::memory_order_acquire);
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested())
        throw OperationCanceled();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!m_State || !callback)
        return {};
    {
        std::lock_guard lock(m_State->mutex);
        // Checked under the lock Cancel uses, so a callback is either queued before the swap or
        // run below, never lost between them.
        if (!m_State->cancelled.load(std::memory_order_relaxed)) {
            const auto id = m_State->nextId++;
            m_State->callbacks.emplace_back(id, std::move(callback));
            return CancellationRegistration(m_State, id);
        }
    }
    // Runs on the calling thread with the lock released; the handle returned is empty.
    callback();
    return {};
}

CancellationTokenSource::CancellationTokenSource() : m_State(std::make_shared<detail::CancelState>()) {}

CancellationToken CancellationTokenSource::Token() const { return CancellationToken(m_State); }

void CancellationTokenSource::Cancel() { m_State->Cancel(); }

bool CancellationTokenSource::IsCancellationRequested() const noexcept { return Token().IsCancellationRequested(); }

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(const CancellationToken& a,
                                                                         const CancellationToken& b) {
    CancellationTokenSource linked;
    // The callback holds the state weakly, so a parent doesn't keep the linked source alive.
    std::weak_ptr<detail::CancelState> weak = linked.m_State;
    for (const CancellationToken* parent : {&a, &b}) {
        auto registration = parent->Register([weak] {
            if (auto state = weak.lock())
                state->Cancel();
        });
        // A default token yields an empty registration. If a parent is already cancelled, `linked`
        // is cancelled before it is returned.
        linked.m_State->parentLinks.push_back(std::move(registration));
    }
    return linked;
}

} // namespace engine
