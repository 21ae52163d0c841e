/*
 * Runs the entries' Sync in LateUpdate while the sync flag is on; SyncAll itself does not look at
 * the flag, so a direct call copies even when it is off.
 */
#include "Project/Quarrix/Workers/TransformSynchronizer.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"

ENGINE_REGISTER_COMPONENT(Project::Quarrix::TransformSynchronizer)

namespace Project::Quarrix {

void TransformSynchronizer::Serialize(engine::Fields& f) {
    f("m_SyncData", m_SyncData);
}

void TransformSynchronizer::LateUpdate() {
    if (m_Enabled)
        SyncAll();
}

void TransformSynchronizer::SyncAll() {
    for (TransformSyncData& data : m_SyncData)
        if (data.Source && data.Target)
            data.Sync();
}

} // namespace Project::Quarrix
