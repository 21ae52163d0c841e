#pragma once
// Cancellation tokens and their sources. A source and the tokens it hands out share one state; a default token
// never cancels. Cancel() marks the state and runs the registered callbacks synchronously, in registration order;
// waiting work observes the cancellation when it next polls.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>

namespace engine {

namespace detail {
struct CancelState;
}

// Thrown into (or returned from) work whose token was cancelled.
class OperationCanceled : public std::runtime_error {
public:
    OperationCanceled() : std::runtime_error("The operation was canceled.") {}
    explicit OperationCanceled(const std::string& what) : std::runtime_error(what) {}
};

// Handle of one registered callback; Dispose() unregisters it. Dropping the handle keeps the registration.
class CancellationRegistration {
public:
    CancellationRegistration() = default;
    void Dispose();

private:
    friend class CancellationToken;
    CancellationRegistration(std::weak_ptr<detail::CancelState> state, std::uint64_t id)
        : m_State(std::move(state)), m_Id(id) {}
    std::weak_ptr<detail::CancelState> m_State;
    std::uint64_t m_Id = 0;
};

class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const noexcept;
    bool CanBeCanceled() const noexcept { return m_State != nullptr; }
    void ThrowIfCancellationRequested() const;
    // Runs `callback` when the token is cancelled, or at once when it already is.
    CancellationRegistration Register(std::function<void()> callback) const;

    friend bool operator==(const CancellationToken& a, const CancellationToken& b) noexcept {
        return a.m_State == b.m_State;
    }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancelState> state) : m_State(std::move(state)) {}
    std::shared_ptr<detail::CancelState> m_State;
};

// A source is a shared handle: copies refer to the same source.
class CancellationTokenSource {
public:
    CancellationTokenSource();

    CancellationToken Token() const;
    void Cancel();
    bool IsCancellationRequested() const noexcept;

    // A source that is cancelled when any of the given tokens is (or already is).
    static CancellationTokenSource CreateLinkedTokenSource(const CancellationToken& a,
                                                           const CancellationToken& b = {});

    friend bool operator==(const CancellationTokenSource& a, const CancellationTokenSource& b) noexcept {
        return a.m_State == b.m_State;
    }

private:
    std::shared_ptr<detail::CancelState> m_State;
};

} // namespace engine
