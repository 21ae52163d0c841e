#pragma once
// Makes each run's drill: instantiates the drill template of the DrillContainer through the container, so the
// new drill and its parts are injected before they wake. No parent or position is given (the mine loader places it).
#include "Project/Quarrix/Mine/Drill/Drill.h"

#include "engine/core/Component.h"
#include "engine/di/IFactory.h"

namespace engine::di {
class Container;
class Injector;
} // namespace engine::di

namespace Project::Quarrix {

class DrillContainer;

class DrillFactory : public engine::di::IFactory<engine::Component> {
public:
    // The drill of the new copy; throws engine::di::ResolveError when the container has no drill template.
    Drill* Create() override;

    void Inject(engine::di::Injector& injector);

private:
    engine::di::Container* m_Container = nullptr;
    DrillContainer* m_DrillContainer = nullptr;
};

} // namespace Project::Quarrix
