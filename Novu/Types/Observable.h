#pragma once
// A value holder that reports every write (also of an equal value) to OnValueChange with the old and new value.
#include "engine/content/Fields.h"
#include "engine/core/Event.h"

#include <cstddef>
#include <functional>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>

namespace Novu::Types {

template <class T> class Observable {
public:
    // Called with (old value, new value) on every write.
    engine::Event<T, T> OnValueChange;

    Observable() = default;
    // Converts implicitly, as a plain value assigned to an observable field would.
    Observable(T value) : m_Value(std::move(value)) {} // NOLINT(google-explicit-constructor)

    explicit operator T() const { return m_Value; }

    const T& Value() const noexcept { return m_Value; }
    void SetValue(T value) {
        T old = std::move(m_Value);
        m_Value = std::move(value);
        OnValueChange.Invoke(old, m_Value);
    }

    bool Equals(const Observable& other) const { return other.m_Value == m_Value; }
    friend bool operator==(const Observable& a, const Observable& b) { return a.Equals(b); }

    std::size_t GetHashCode() const { return std::hash<T>{}(m_Value); }
    std::string ToString() const {
        if constexpr (std::is_same_v<T, bool>)
            return m_Value ? "True" : "False";
        else if constexpr (std::is_convertible_v<const T&, std::string>)
            return std::string(m_Value);
        else if constexpr (requires { m_Value.ToString(); })
            return m_Value.ToString();
        else {
            std::ostringstream out;
            out << m_Value;
            return out.str();
        }
    }

    void Serialize(engine::Fields& f) { f("m_Value", m_Value); }

private:
    T m_Value{};
};

} // namespace Novu::Types
