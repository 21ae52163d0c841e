#pragma once
// Settings asset listing the mine levels in play order, with the lookup that keeps a saved level index inside the
// list and the terrain textures of the current and the next level.
#include "Project/Quarrix/Mine/LevelData.h"

#include "engine/content/Asset.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Texture;
}

namespace Project::Quarrix {

class LevelContainer : public engine::Asset {
public:
    std::vector<engine::Ref<LevelData>> Levels;

    // The level at `index`: below 0 the first (with a warning), past the end the last (with a warning, and the last
    // index is saved as the level index). A missing or empty list logs an error and gives none.
    LevelData* GetLevelData(int index);
    // The terrain texture of the saved level, and of the one after it.
    engine::Texture* GetLevelTexture();
    engine::Texture* GetNextLevelTexture();

    // Whether the content gave the list at all (absent and empty lists are reported differently).
    bool hasLevelList() const noexcept { return m_HasLevelList; }
    void SetLevels(std::vector<engine::Ref<LevelData>> levels);

    void Serialize(engine::Fields& f) override;

private:
    bool m_HasLevelList = false;
};

} // namespace Project::Quarrix
