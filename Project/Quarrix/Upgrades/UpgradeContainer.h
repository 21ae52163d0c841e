#pragma once
// The per-level records of one upgrade (entry i is level i, entry 0 the level before the first level-up) with the
// saved level of an id. Upgrade types and worker mines share the saved-level key space "T__<id>".
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Project::Quarrix {

template <class T> struct UpgradeContainer {
    // The upgrade must be bought before it works.
    bool UnlockRequired = false;
    std::string DisplayName;
    std::string Description;
    std::vector<T> UpgradeData;

    // The highest level: the entry count minus 1 (-1 for an empty list).
    int MaxLevel() const { return static_cast<int>(UpgradeData.size()) - 1; }

    static std::string Key(int id) { return "T__" + std::to_string(id); }
    // The saved level of `id`, 0 when missing. A saved level outside this list (beyond its last entry, or below
    // 0) is clamped into it with a warning, and the clamped level is saved so the warning comes once.
    int LoadLevel(int id) const {
        const int saved = engine::PlayerPrefs::GetInt(Key(id), 0);
        const int top = std::max(MaxLevel(), 0);
        if (saved >= 0 && saved <= top)
            return saved;
        const int level = std::clamp(saved, 0, top);
        engine::Log::Warning("The saved level " + std::to_string(saved) + " of " + Key(id) +
                             " is outside its upgrade list (levels 0 to " + std::to_string(top) + "); it is set to " +
                             std::to_string(level));
        SaveLevel(level, id);
        return level;
    }
    static void SaveLevel(int level, int id) { engine::PlayerPrefs::SetInt(Key(id), level); }

    // The entry of `level`, or of the saved level of `id` when `level` is -1. A level outside the list throws
    // std::out_of_range.
    const T& GetUpgradeData(int id, int level = -1) const {
        if (level == -1)
            level = LoadLevel(id);
        if (level < 0 || static_cast<std::size_t>(level) >= UpgradeData.size())
            throw std::out_of_range("Index was out of range. Must be non-negative and less than the size of the "
                                    "collection. (Parameter 'index') Actual value was " +
                                    std::to_string(level) + ".");
        return UpgradeData[static_cast<std::size_t>(level)];
    }

    // Saves the next level of `id` and calls `onLevelUp`; at the top level it only warns.
    void LevelUp(int id, const std::function<void()>& onLevelUp = {}) const {
        const int level = LoadLevel(id);
        if (level >= MaxLevel()) {
            engine::Log::Warning("Max level reached! Can't level up");
            return;
        }
        SaveLevel(level + 1, id);
        if (onLevelUp)
            onLevelUp();
    }

    void Serialize(engine::Fields& f) {
        f("UnlockRequired", UnlockRequired);
        f("DisplayName", DisplayName);
        f("Description", Description);
        f("UpgradeData", UpgradeData);
    }
};

} // namespace Project::Quarrix
