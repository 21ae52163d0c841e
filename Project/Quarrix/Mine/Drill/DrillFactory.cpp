#include "Project/Quarrix/Mine/Drill/DrillFactory.h"

#include "Project/Quarrix/Core/GameInstaller.h"
#include "Project/Quarrix/Core/MineDrillFactory.h"
#include "Project/Quarrix/Core/PrefabContainer.h"
#include "Project/Quarrix/Mine/Drill/Drill.h"
#include "Project/Quarrix/Mine/Drill/DrillContainer.h"

#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "engine/di/ResolveError.h"

namespace Project::Quarrix {

namespace {

// The drill's step of the installer: the part container for this factory only, then the factory it serves.
[[maybe_unused]] const bool kInstallerStep = [] {
    GameInstaller::SetStepBinder(
        GameInstaller::Step::DrillFactory, [](engine::di::Container& container, const GameInstaller& installer) {
            auto* parts = installer.PrefabContainer
                              ? dynamic_cast<DrillContainer*>(installer.PrefabContainer->DrillContainer.get())
                              : nullptr;
            if (!parts)
                throw engine::di::ResolveError("Project.Quarrix.GameInstaller: PrefabContainer.DrillContainer is not "
                                               "a Project.Quarrix.DrillContainer");
            container.BindInstance(parts).WhenInjectedInto<DrillFactory>();
            container.BindFactory<MineDrillFactory, DrillFactory>();
        });
    return true;
}();

} // namespace

void DrillFactory::Inject(engine::di::Injector& injector) {
    injector(m_Container);
    injector(m_DrillContainer);
}

Drill* DrillFactory::Create() {
    if (!m_DrillContainer || !m_DrillContainer->Drill)
        throw engine::di::ResolveError("Project.Quarrix.DrillFactory: the DrillContainer has no Drill template");
    return m_Container->InstantiatePrefabForComponent<Drill>(*m_DrillContainer->Drill);
}

} // namespace Project::Quarrix
