/*
 * Passes a level asset's template, length and mine data through one Serialize.
 */
#include "Project/Quarrix/Mine/LevelData.h"

#include "Project/Quarrix/Mine/Level.h"

#include "engine/content/Registry.h"

namespace Project::Quarrix {

// Defined here, where Level is a complete type; the header only forward-declares it.
LevelData::LevelData() = default;
LevelData::~LevelData() = default;

void LevelData::Serialize(engine::Fields& f) {
    f("Level", Level);
    f("Length", Length);
    f("MineData", MineData);
}

} // namespace Project::Quarrix

ENGINE_REGISTER_ASSET(Project::Quarrix::LevelData)
