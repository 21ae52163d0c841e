#pragma once
// Delegate and Event: a multicast event whose handlers are added and removed by identity.
// A delegate's identity is its function pointer, its object plus member function, or an explicit key given with a
// lambda. Invocation runs over a snapshot in add order, so handlers added or removed while it runs do not change it;
// removal takes out the last matching entry.
#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

template <class Signature> class Delegate;

template <class R, class... A> class Delegate<R(A...)> {
public:
    Delegate() = default;
    Delegate(R (*function)(A...)) : m_Function(function), m_Target(nullptr), m_Kind(Kind::Free) {
        std::memcpy(m_Method.data(), &function, sizeof(function));
    }
    template <class C>
    Delegate(C* object, R (C::*method)(A...))
        : m_Function([object, method](A... args) -> R { return (object->*method)(std::forward<A>(args)...); }),
          m_Target(object), m_Kind(Kind::Member) {
        static_assert(sizeof(method) <= sizeof(m_Method));
        std::memcpy(m_Method.data(), &method, sizeof(method));
    }
    template <class C>
    Delegate(const C* object, R (C::*method)(A...) const)
        : m_Function([object, method](A... args) -> R { return (object->*method)(std::forward<A>(args)...); }),
          m_Target(object), m_Kind(Kind::Member) {
        static_assert(sizeof(method) <= sizeof(m_Method));
        std::memcpy(m_Method.data(), &method, sizeof(method));
    }
    // A lambda or other callable whose identity is `key` (typically the subscriber's `this`) plus `tag`.
    template <class F>
    static Delegate Keyed(const void* key, F&& callable, std::size_t tag = 0) {
        Delegate d;
        d.m_Function = std::function<R(A...)>(std::forward<F>(callable));
        d.m_Target = key;
        d.m_Kind = Kind::Keyed;
        std::memcpy(d.m_Method.data(), &tag, sizeof(tag));
        return d;
    }

    R operator()(A... args) const { return m_Function(std::forward<A>(args)...); }
    explicit operator bool() const noexcept { return static_cast<bool>(m_Function); }
    const void* target() const noexcept { return m_Target; }

    friend bool operator==(const Delegate& a, const Delegate& b) noexcept {
        return a.m_Kind == b.m_Kind && a.m_Target == b.m_Target && a.m_Method == b.m_Method &&
               a.m_Kind != Kind::Empty;
    }

private:
    enum class Kind : unsigned char { Empty, Free, Member, Keyed };
    std::function<R(A...)> m_Function;
    const void* m_Target = nullptr;
    std::array<unsigned char, 16> m_Method{};
    Kind m_Kind = Kind::Empty;
};

template <class... A> class Event {
public:
    using Handler = Delegate<void(A...)>;

    void Add(Handler handler) {
        if (handler)
            m_Handlers.push_back(std::move(handler));
    }
    // Removes the last entry equal to `handler`; returns whether one was found.
    bool Remove(const Handler& handler) {
        for (std::size_t i = m_Handlers.size(); i-- > 0;) {
            if (m_Handlers[i] == handler) {
                m_Handlers.erase(m_Handlers.begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        }
        return false;
    }
    Event& operator+=(Handler handler) {
        Add(std::move(handler));
        return *this;
    }
    Event& operator-=(const Handler& handler) {
        Remove(handler);
        return *this;
    }

    // Calls every handler present at the start of the call, in add order. A throwing handler stops the invocation
    // and the exception reaches the caller, as a multicast delegate does.
    void Invoke(A... args) const {
        if (m_Handlers.empty())
            return;
        const std::vector<Handler> snapshot = m_Handlers;
        for (const auto& handler : snapshot)
            handler(args...);
    }
    void operator()(A... args) const { Invoke(args...); }

    std::size_t Count() const noexcept { return m_Handlers.size(); }
    bool empty() const noexcept { return m_Handlers.empty(); }
    void Clear() noexcept { m_Handlers.clear(); }

private:
    std::vector<Handler> m_Handlers;
};

} // namespace engine
