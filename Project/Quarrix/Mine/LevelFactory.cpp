/*
 * Looks up the level data of an index, instantiates its template through the container and hands
 * the data to the new level. Inject must run before Create, which uses both pointers directly.
 */
#include "Project/Quarrix/Mine/LevelFactory.h"

#include "Project/Quarrix/Mine/LevelContainer.h"
#include "Project/Quarrix/Mine/LevelData.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"

namespace Project::Quarrix {

void LevelFactory::Inject(engine::di::Injector& injector) {
    injector(m_DiContainer);
    injector(m_LevelContainer);
}

Level* LevelFactory::Create(int level) {
    // An index outside a filled list still yields a level, since the lookup clamps it.
    LevelData* data = m_LevelContainer->GetLevelData(level);
    if (!data)
        return nullptr;
    if (!data->Level) {
        engine::Log::Error("LevelData " + data->name() + " has no level template", data);
        return nullptr;
    }
    Level* instance = m_DiContainer->Instantiate(*data->Level);
    if (!instance)
        return nullptr;
    return instance->InitializeLevel(*data);
}

} // namespace Project::Quarrix
