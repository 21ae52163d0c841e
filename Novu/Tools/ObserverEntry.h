/*
 * Describes one panel entry in a single type whose constructors set the mode and fill only the
 * fields that mode needs. Values are boxed into std::any, so entries of different types can share
 * one list. Two-argument construction separates logged values from buttons by whether the second
 * argument can be called without arguments.
 */
#pragma once
// One line of the watch panel: a separator, a logged value, a button or an editable value.
#include "Novu/Tools/ObserverEntryMode.h"
#include "Novu/Tools/ObserverEntryType.h"

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <any>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

namespace Novu::Tools::Types {

// Read EntryMode first, since it tells which of the other fields carry meaning.
class ObserverEntry {
public:
    std::string EntryName;
    std::any Value;
    // Set only for buttons; an empty std::function throws when called.
    std::function<void()> Callback;
    // Receives the new value boxed in std::any, so the callback has to unpack the type it expects.
    std::function<void(const std::any&)> ValueCallback;
    ObserverEntryMode EntryMode = ObserverEntryMode::Seperator;
    // Stays None for separators, logged values and buttons; only the editable form classifies its
    // value.
    ObserverEntryType EntryValueType = ObserverEntryType::None;
    // Starts as a copy of Value. It must stay declared after Value, because members are
    // initialised in declaration order and the constructors copy from Value.
    std::any CachedValue;

    // A separator, untitled or titled.
    ObserverEntry() = default;
    explicit ObserverEntry(std::string _title) : EntryName(std::move(_title)) {}

    // A logged value.
    template <class T>
    requires(!std::is_invocable_v<const T&>) ObserverEntry(std::string _title, const T& _value)
        : EntryName(std::move(_title)), Value(Box(_value)), EntryMode(ObserverEntryMode::Log), CachedValue(Value) {}

    // An editable value; its kind follows the value's type.
    template <class T>
    ObserverEntry(std::string _title, const T& _value, std::function<void(const std::any&)> _valueCallback)
        : EntryName(std::move(_title)), Value(Box(_value)), ValueCallback(std::move(_valueCallback)),
          EntryMode(ObserverEntryMode::Value), EntryValueType(Classify<T>()), CachedValue(Value) {}

    // A button.
    ObserverEntry(std::string _displayName, std::function<void()> _buttonCallback)
        : EntryName(std::move(_displayName)), Callback(std::move(_buttonCallback)),
          EntryMode(ObserverEntryMode::Button) {}

    // Chosen at compile time by exact type after decay, without conversions: int gives Integer,
    // while long or unsigned gives None.
    template <class T> static constexpr ObserverEntryType Classify() {
        using V = std::decay_t<T>;
        // The char* case serves text literals: for "abc" T is deduced as char[4], which decays to
        // char*.
        if constexpr (std::is_same_v<V, std::string> || std::is_same_v<V, const char*> || std::is_same_v<V, char*>)
            return ObserverEntryType::String;
        else if constexpr (std::is_same_v<V, bool>)
            return ObserverEntryType::Boolean;
        else if constexpr (std::is_same_v<V, int>)
            return ObserverEntryType::Integer;
        else if constexpr (std::is_same_v<V, float>)
            return ObserverEntryType::Float;
        else if constexpr (std::is_same_v<V, double>)
            return ObserverEntryType::Double;
        else if constexpr (std::is_same_v<V, engine::Vector2>)
            return ObserverEntryType::Vector2;
        else if constexpr (std::is_same_v<V, engine::Vector3>)
            return ObserverEntryType::Vector3;
        else if constexpr (std::is_same_v<V, engine::Color>)
            return ObserverEntryType::Color;
        else if constexpr (std::is_enum_v<V>)
            return ObserverEntryType::Enum;
        else
            return ObserverEntryType::None;
    }

private:
    // Text literals are kept as strings.
    template <class T> static std::any Box(const T& value) {
        // Boxing a literal directly would store just a pointer; the string owns its characters, so
        // the entry does not depend on the caller's buffer.
        if constexpr (std::is_convertible_v<const T&, const char*>)
            return std::string(value);
        else
            return value;
    }
};

} // namespace Novu::Tools::Types
