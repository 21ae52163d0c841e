/*
 * Maps the two settings references to the field names under which the asset stores them.
 */
#include "Project/Quarrix/Core/GameSettings.h"

#include "engine/content/Registry.h"

namespace Project::Quarrix {

void GameSettings::Serialize(engine::Fields& f) {
    f("Economy", Economy);
    f("Player", Player);
}

} // namespace Project::Quarrix

ENGINE_REGISTER_ASSET(Project::Quarrix::GameSettings)
