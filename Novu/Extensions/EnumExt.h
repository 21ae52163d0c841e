#pragma once
// Helpers over the values of an enum type. The value list comes from the enum's EnumNames table: every named value,
// ascending by value compared as unsigned numbers (negative values after the positive ones); a value with two
// names is listed twice.
#include "Novu/Core/ArgumentException.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Novu::Extensions::EnumExt {

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires {
    engine::EnumNames<T>::entries;
};

namespace detail {

template <NamedEnum T> const std::vector<T>& Values() {
    static const std::vector<T> values = [] {
        using Underlying = std::underlying_type_t<T>;
        using Unsigned = std::make_unsigned_t<Underlying>;
        std::vector<T> list;
        for (const auto& entry : engine::EnumNames<T>::entries)
            list.push_back(static_cast<T>(static_cast<Underlying>(entry.value)));
        std::stable_sort(list.begin(), list.end(), [](T a, T b) {
            return static_cast<Unsigned>(static_cast<Underlying>(a)) <
                   static_cast<Unsigned>(static_cast<Underlying>(b));
        });
        return list;
    }();
    return values;
}

template <NamedEnum T> T At(int index) {
    const auto& values = Values<T>();
    if (index < 0 || static_cast<std::size_t>(index) >= values.size())
        throw std::out_of_range("Index was outside the bounds of the array.");
    return values[static_cast<std::size_t>(index)];
}

template <NamedEnum T> bool Contains(const std::vector<T>& list, T value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

inline std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// A decimal integer text ("12", "-3", "+4"); false when the text is not one. Overflow of the enum's underlying
// type throws.
template <NamedEnum T> bool ParseNumber(std::string_view text, T& out) {
    using Underlying = std::underlying_type_t<T>;
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    if (i == text.size())
        return false;
    unsigned long long magnitude = 0;
    for (; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
        const unsigned digit = static_cast<unsigned>(text[i] - '0');
        if (magnitude > (std::numeric_limits<unsigned long long>::max() - digit) / 10)
            throw std::overflow_error("Value was either too large or too small for the enum's underlying type.");
        magnitude = magnitude * 10 + digit;
    }
    const auto max = static_cast<unsigned long long>(std::numeric_limits<Underlying>::max());
    if constexpr (std::is_signed_v<Underlying>) {
        if (magnitude > max + (negative ? 1u : 0u))
            throw std::overflow_error("Value was either too large or too small for the enum's underlying type.");
        // Conversion to a signed type is modular, so the negation of the magnitude lands on the right value.
        out = static_cast<T>(static_cast<Underlying>(negative ? 0ull - magnitude : magnitude));
    } else {
        if (magnitude > max || (negative && magnitude != 0))
            throw std::overflow_error("Value was either too large or too small for the enum's underlying type.");
        out = static_cast<T>(static_cast<Underlying>(magnitude));
    }
    return true;
}

} // namespace detail

// The underlying integer as a 32-bit int; a value outside the int range throws.
template <class T>
requires std::is_enum_v<T>
int IntValue(T value) {
    using Underlying = std::underlying_type_t<T>;
    const auto raw = static_cast<Underlying>(value);
    if constexpr (std::is_signed_v<Underlying>) {
        if (static_cast<long long>(raw) < std::numeric_limits<int>::min() ||
            static_cast<long long>(raw) > std::numeric_limits<int>::max())
            throw std::overflow_error("Value was either too large or too small for an Int32.");
    } else {
        if (static_cast<unsigned long long>(raw) > static_cast<unsigned long long>(std::numeric_limits<int>::max()))
            throw std::overflow_error("Value was either too large or too small for an Int32.");
    }
    return static_cast<int>(raw);
}

// The value named `value` (case ignored), a decimal number text, or names joined by commas (their values or-ed).
template <NamedEnum T> T ParseEnum(std::string_view value) {
    using Underlying = std::underlying_type_t<T>;
    const std::string_view text = detail::Trim(value);
    if (text.empty())
        throw ArgumentException("Must specify valid information for parsing in the string.", "value");
    T number{};
    if ((std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '-' || text.front() == '+') &&
        detail::ParseNumber(text, number))
        return number;
    Underlying combined = 0;
    std::string_view rest = text;
    while (true) {
        const std::size_t comma = rest.find(',');
        const std::string_view part = detail::Trim(rest.substr(0, comma));
        bool found = false;
        for (const auto& entry : engine::EnumNames<T>::entries)
            if (detail::EqualsIgnoreCase(entry.name, part)) {
                combined = static_cast<Underlying>(combined | static_cast<Underlying>(entry.value));
                found = true;
                break;
            }
        if (!found)
            throw ArgumentException("Requested value '" + std::string(text) + "' was not found.");
        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 1);
    }
    return static_cast<T>(combined);
}

template <NamedEnum T> int GetLength() {
    return static_cast<int>(detail::Values<T>().size());
}
template <NamedEnum T> T GetFirst() {
    return detail::At<T>(0);
}
template <NamedEnum T> T GetLast() {
    return detail::At<T>(GetLength<T>() - 1);
}

// Position of the first entry equal to `current`, -1 when absent.
template <NamedEnum T> int GetIndex(T current) {
    const auto& values = detail::Values<T>();
    const auto it = std::find(values.begin(), values.end(), current);
    return it == values.end() ? -1 : static_cast<int>(it - values.begin());
}

// The entry at `index`, or the enum's zero value outside the list.
template <NamedEnum T> T TryGet(int index) {
    if (index < 0 || index >= GetLength<T>())
        return T{};
    return detail::At<T>(index);
}

template <NamedEnum T> T Clamp(int index) {
    const int last = GetLength<T>() - 1;
    return detail::At<T>(index < 0 ? 0 : (index > last ? last : index));
}

template <NamedEnum T> T Mod(int index) {
    if (index < 0) {
        engine::Log::Warning("Index is negative, returning default value");
        return T{};
    }
    const int length = GetLength<T>();
    return detail::At<T>(index >= length && length > 0 ? index % length : index);
}

// After the last entry comes the first; a value not in the list gives the first entry.
template <NamedEnum T> T GetNext(T current) {
    const int next = GetIndex(current) + 1;
    return next >= GetLength<T>() ? GetFirst<T>() : detail::At<T>(next);
}
// Before the first entry comes the last; a value not in the list is an index error.
template <NamedEnum T> T GetPrevious(T current) {
    const int previous = GetIndex(current) - 1;
    return previous == -1 ? GetLast<T>() : detail::At<T>(previous);
}

// As GetNext, stepping over excluded entries; the wrap to the first entry returns it untested.
template <NamedEnum T> T GetNext(T current, const std::vector<T>& exclude) {
    for (int next = GetIndex(current) + 1;; ++next) {
        if (next >= GetLength<T>())
            return GetFirst<T>();
        const T candidate = detail::At<T>(next);
        if (!detail::Contains(exclude, candidate))
            return candidate;
    }
}
// As GetPrevious, stepping over excluded entries; the wrap to the last entry returns it untested.
template <NamedEnum T> T GetPrevious(T current, const std::vector<T>& exclude) {
    for (int previous = GetIndex(current) - 1;; --previous) {
        if (previous == -1)
            return GetLast<T>();
        const T candidate = detail::At<T>(previous);
        if (!detail::Contains(exclude, candidate))
            return candidate;
    }
}

template <NamedEnum T> T GetRandom() {
    return detail::At<T>(engine::Random::Range(0, GetLength<T>()));
}

// Draws until the value differs from `exclude`; when no entry differs the call is refused instead of looping.
template <NamedEnum T> T GetRandom(T exclude) {
    const auto& values = detail::Values<T>();
    if (std::all_of(values.begin(), values.end(), [&](T v) { return v == exclude; }))
        throw ArgumentException("Every value of the enum is excluded.", "exclude");
    T drawn;
    do
        drawn = GetRandom<T>();
    while (drawn == exclude);
    return drawn;
}
template <NamedEnum T> T GetRandom(const std::vector<T>& exclude) {
    const auto& values = detail::Values<T>();
    if (std::all_of(values.begin(), values.end(), [&](T v) { return detail::Contains(exclude, v); }))
        throw ArgumentException("Every value of the enum is excluded.", "exclude");
    T drawn;
    do
        drawn = GetRandom<T>();
    while (detail::Contains(exclude, drawn));
    return drawn;
}

} // namespace Novu::Extensions::EnumExt
