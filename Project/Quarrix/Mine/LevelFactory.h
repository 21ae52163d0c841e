#pragma once
// Serves Level::Factory: instantiates the template of a level index through the container (injected before it
// wakes) and starts it. A level list without levels creates nothing.
#include "Project/Quarrix/Mine/Level.h"

#include "engine/di/IFactory.h"

namespace engine::di {
class Container;
class Injector;
} // namespace engine::di

namespace Project::Quarrix {

class LevelContainer;

class LevelFactory : public engine::di::IFactory<Level, int> {
public:
    void Inject(engine::di::Injector& injector);
    // The started level, or nullptr when the list has no level data for it (an error was logged).
    Level* Create(int level) override;

private:
    engine::di::Container* m_DiContainer = nullptr;
    LevelContainer* m_LevelContainer = nullptr;
};

} // namespace Project::Quarrix
