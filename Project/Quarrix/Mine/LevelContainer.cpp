/*
 * Turns any level index into an entry of the list, and derives the current and next terrain
 * textures from the saved index. A lookup is not purely a read: an index past the end also
 * rewrites the saved one through LevelManager.
 */
#include "Project/Quarrix/Mine/LevelContainer.h"

#include "Project/Quarrix/Mine/LevelManager.h"

#include "engine/content/Registry.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"

#include <string>

namespace Project::Quarrix {

// Marks the list as given even when it is empty, so GetLevelData then reports "has no levels"
// instead of "is null".
void LevelContainer::SetLevels(std::vector<engine::Ref<LevelData>> levels) {
    Levels = std::move(levels);
    m_HasLevelList = true;
}

LevelData* LevelContainer::GetLevelData(int index) {
    if (!m_HasLevelList || Levels.empty()) {
        engine::Log::Error("LevelContainer " + name() + (m_HasLevelList ? " has no levels" : " is null"), this);
        return nullptr;
    }
    // With 5 levels, index -2 becomes 0 and index 7 becomes 4; only the second case is saved.
    const int count = static_cast<int>(Levels.size());
    if (index < 0) {
        engine::Log::Warning("Level index " + std::to_string(index) + " is out of range \n Returning first level...",
                             this);
        index = 0;
    } else if (index >= count) {
        engine::Log::Warning("Level index " + std::to_string(index) + " is out of range \n Returning last level...",
                             this);
        index = count - 1;
        LevelManager::SetLevelIndex(index);
    }
    return Levels[static_cast<std::size_t>(index)].get();
}

engine::Texture* LevelContainer::GetLevelTexture() {
    LevelData* data = GetLevelData(LevelManager::LevelIndex());
    return data ? data->MineData.TerrainTexture.get() : nullptr;
}

// On the last of 5 levels the saved index is 4, so 5 is requested, clamped to 4 and saved as 4.
// The last level is thus followed by its own texture.
engine::Texture* LevelContainer::GetNextLevelTexture() {
    LevelData* data = GetLevelData(LevelManager::LevelIndex() + 1);
    return data ? data->MineData.TerrainTexture.get() : nullptr;
}

void LevelContainer::Serialize(engine::Fields& f) {
    std::size_t size = Levels.size();
    // The size goes in as the current count when writing and is used as the content's count when
    // reading. An absent array returns before the list is touched.
    const bool present = f.BeginArray("Levels", size);
    if (f.IsReading())
        m_HasLevelList = present;
    if (!present)
        return;
    if (f.IsReading())
        Levels.resize(size);
    for (auto& level : Levels)
        f(nullptr, level);
    f.EndArray();
}

} // namespace Project::Quarrix

ENGINE_REGISTER_ASSET(Project::Quarrix::LevelContainer)
