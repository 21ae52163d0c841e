/*
 * Resolves the container and the drill settings by injection, then has the container build a fresh
 * drill at each Create call. Inject has to run before the first Create, which works only with the
 * two injected pointers.
 */
#include "Project/Quarrix/Mine/Drill/DrillFactory.h"

#include "Project/Quarrix/Mine/Drill/Drill.h"
#include "Project/Quarrix/Mine/Drill/DrillContainer.h"

#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "engine/di/ResolveError.h"

namespace Project::Quarrix {

void DrillFactory::Inject(engine::di::Injector& injector) {
    injector(m_Container);
    injector(m_DrillContainer);
}

Drill* DrillFactory::Create() {
    // Covers both missing settings and settings with an empty template slot, so the failure names
    // its cause before anything is instantiated.
    if (!m_DrillContainer || !m_DrillContainer->Drill)
        throw engine::di::ResolveError("Project.Quarrix.DrillFactory: the DrillContainer has no Drill template");
    return m_Container->InstantiatePrefabForComponent<Drill>(*m_DrillContainer->Drill);
}

} // namespace Project::Quarrix
