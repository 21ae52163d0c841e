#pragma once
// A key/value table that content can store and designers edit: a list of elements searched linearly from the
// front, the first match winning. Duplicate keys may stand in the list. Keys match by their type's own equality
// (enums by value, vectors exactly, references by identity; an empty reference matches only an empty key).
#include "Novu/Core/ArgumentException.h"
#include "Novu/Core/KeyNotFoundException.h"
#include "Novu/SerializableDictionary/SDictionaryBase.h"
#include "Novu/SerializableDictionary/SDictionaryElement.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"

#include <cstddef>
#include <span>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Novu::SerializableDictionary {

template <class TKey, class TValue> class SDictionary : public SDictionaryBase {
public:
    using Element = SDictionaryElement<TKey, TValue>;

    std::vector<Element> Dictionary;

    SDictionary() = default;
    // One element per pair, in the map's iteration order.
    template <class Map>
    requires requires(const Map& m) {
        m.begin()->first;
        m.begin()->second;
    }
    explicit SDictionary(const Map& map) {
        for (const auto& [key, value] : map)
            Dictionary.emplace_back(key, value);
    }

    int Count() const noexcept { return static_cast<int>(Dictionary.size()); }
    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        keys.reserve(Dictionary.size());
        for (const auto& element : Dictionary)
            keys.push_back(element.Key);
        return keys;
    }
    std::vector<TValue> Values() const {
        std::vector<TValue> values;
        values.reserve(Dictionary.size());
        for (const auto& element : Dictionary)
            values.push_back(element.Val);
        return values;
    }

    // A standard map filled in list order; a duplicate key throws and leaves the table as it is.
    template <class Map = std::unordered_map<TKey, TValue>> Map GetDictionaryClone() const {
        Map map;
        for (const auto& element : Dictionary)
            if (!map.emplace(element.Key, element.Val).second)
                throw ArgumentException("An item with the same key has already been added.");
        return map;
    }
    template <class Map> void SetDictionaryClone(const Map& map) {
        Dictionary.clear();
        for (const auto& [key, value] : map)
            Dictionary.emplace_back(key, value);
    }

    bool ContainsKey(const TKey& key) const { return Find(key) != nullptr; }

    const TValue& GetValue(const TKey& key) const {
        if (const Element* element = Find(key))
            return element->Val;
        throw KeyNotFoundException();
    }
    const TValue& GetValue(int index) const { return Dictionary[CheckedIndex(index)].Val; }

    void SetValue(const TKey& key, TValue val) {
        if (Element* element = Find(key)) {
            element->Val = std::move(val);
            return;
        }
        Dictionary.emplace_back(key, std::move(val));
        engine::Log::Warning("Key not found in dictionary, added new key!");
    }
    void SetValue(int index, TValue val) {
        if (index < 0 || index >= Count())
            throw std::out_of_range("Index out of range");
        Dictionary[static_cast<std::size_t>(index)].Val = std::move(val);
    }

    // Appends without looking for the key.
    void AddValue(TKey key, TValue val) { Dictionary.emplace_back(std::move(key), std::move(val)); }
    void AddValue(std::span<const TKey> key, std::span<const TValue> val) {
        if (key.size() != val.size())
            throw ArgumentException("Key and value array length must be equal");
        for (std::size_t i = 0; i < key.size(); ++i)
            Dictionary.emplace_back(key[i], val[i]);
    }
    void AddValue(const std::vector<TKey>& key, const std::vector<TValue>& val) {
        AddValue(std::span<const TKey>(key), std::span<const TValue>(val));
    }
    // A present key gets the element's value (first match) instead of a second entry.
    void AddValue(const Element& element) {
        if (ContainsKey(element.Key)) {
            SetValue(element.Key, element.Val);
            engine::Log::Warning("Key already exists in dictionary, value updated!");
            return;
        }
        Dictionary.push_back(element);
    }

    void RemoveValue(const TKey& key) {
        for (auto it = Dictionary.begin(); it != Dictionary.end(); ++it)
            if (it->Key == key) {
                Dictionary.erase(it);
                return;
            }
    }
    void RemoveValue(int index) {
        Dictionary.erase(Dictionary.begin() + static_cast<std::ptrdiff_t>(CheckedIndex(index)));
    }

    void Clear() noexcept { Dictionary.clear(); }

    void Serialize(engine::Fields& f) {
        f("Dictionary", Dictionary);
        f("ResizeCount", ResizeCount);
    }

private:
    const Element* Find(const TKey& key) const {
        for (const auto& element : Dictionary)
            if (element.Key == key)
                return &element;
        return nullptr;
    }
    Element* Find(const TKey& key) { return const_cast<Element*>(std::as_const(*this).Find(key)); }

    std::size_t CheckedIndex(int index) const {
        if (index < 0 || index >= Count())
            throw std::out_of_range("Index was out of range. Must be non-negative and less than the size of the "
                                    "collection. (Parameter 'index')");
        return static_cast<std::size_t>(index);
    }

    // Used by the inspector only.
    int ResizeCount = 0;
};

} // namespace Novu::SerializableDictionary
