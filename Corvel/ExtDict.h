#pragma once
// Merging one dictionary into another, keeping or overriding the keys the first already has. Works with any map
// type (std::map, std::unordered_map); only `first` changes.
namespace Corvel {

class ExtDict {
public:
    ExtDict() = delete;

    // Adds every pair of `second` whose key `first` lacks.
    template <class Map> static void MergeNew(Map& first, const Map& second) {
        for (const auto& [key, value] : second)
            first.try_emplace(key, value);
    }

    // Writes every pair of `second` into `first`, replacing the values of keys `first` already has.
    template <class Map> static void MergeOverride(Map& first, const Map& second) {
        for (const auto& [key, value] : second)
            first.insert_or_assign(key, value);
    }
};

} // namespace Corvel
