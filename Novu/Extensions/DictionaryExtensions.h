#pragma once
// Helpers over standard maps (std::unordered_map, std::map). Maps are passed by reference, so a missing map
// cannot occur; keys and values that can be empty (pointers, Refs) are refused when empty.
#include "Novu/Core/ArgumentException.h"
#include "Novu/Core/ArgumentNullException.h"
#include "Novu/Core/ArgumentOutOfRangeException.h"
#include "Novu/Core/KeyNotFoundException.h"

#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

namespace Novu::Extensions::DictionaryExtensions {

namespace detail {
template <class T> bool IsMissing(const T& value) {
    if constexpr (std::is_pointer_v<T>)
        return value == nullptr;
    else if constexpr (requires { value == nullptr; })
        return value == nullptr;
    else
        return false;
}
} // namespace detail

// Adds the pair only when the key is absent.
template <class Map, class Key, class Value> void AddIfNotExists(Map& dictionary, const Key& key, const Value& value) {
    if (detail::IsMissing(key))
        throw ArgumentNullException("key");
    if (dictionary.find(key) == dictionary.end())
        dictionary.emplace(key, value);
}

// Adds or overwrites the value under the key.
template <class Map, class Key, class Value> void Update(Map& dictionary, const Key& key, const Value& value) {
    if (detail::IsMissing(key))
        throw ArgumentNullException("key");
    if (detail::IsMissing(value))
        throw ArgumentNullException("value");
    dictionary.insert_or_assign(key, value);
}
template <class Map, class Key, class Value> void Update(Map& dictionary, const std::pair<Key, Value>& pair) {
    if (detail::IsMissing(pair.first) || detail::IsMissing(pair.second))
        throw ArgumentNullException("pair");
    dictionary.insert_or_assign(pair.first, pair.second);
}

// The one key holding `value`: none is an out-of-range error naming "count", several an argument error.
template <class Map, class Value> typename Map::key_type GetKeyFromValue(const Map& dictionary, const Value& value) {
    std::vector<const typename Map::key_type*> keys;
    for (const auto& [key, stored] : dictionary)
        if (stored == value)
            keys.push_back(&key);
    if (keys.empty())
        throw ArgumentOutOfRangeException("count");
    if (keys.size() > 1)
        throw ArgumentException("value");
    return *keys.front();
}

// Adds every pair of `data` whose key `to` lacks; present keys keep their values.
template <class To, class Data> void Merge(To& to, const Data& data) {
    for (const auto& [key, value] : data)
        if (to.find(key) == to.end())
            to.emplace(key, value);
}

// Moves the value under `fromKey` to `toKey`, overwriting a value there.
template <class Map, class Key> void RenameKey(Map& dictionary, const Key& fromKey, const Key& toKey) {
    auto it = dictionary.find(fromKey);
    if (it == dictionary.end())
        throw KeyNotFoundException();
    auto value = std::move(it->second);
    dictionary.erase(it);
    dictionary.insert_or_assign(toKey, std::move(value));
}

} // namespace Novu::Extensions::DictionaryExtensions
