/*
 * Pairs each setting with its field name in the content; a name and its member have to stay
 * matched when either changes.
 */
#include "Project/Quarrix/Workers/WorkerAgentSettings.h"

#include "Project/Quarrix/Deposits/Deposit.h"

namespace Project::Quarrix {

void WorkerAgentSettings::Serialize(engine::Fields& f) {
    f("Speed", Speed);
    f("SpawnPoint", SpawnPoint);
    f("EnterPoint", EnterPoint);
    f("ExitPoint", ExitPoint);
    f("IdlePoint", IdlePoint);
    f("Deposit", Deposit);
}

} // namespace Project::Quarrix
