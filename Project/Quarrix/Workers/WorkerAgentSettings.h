#pragma once
// What a worker mine tells its worker: the walking speed, the four points of its trips and the mine's deposit.
#include "engine/content/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Project::Quarrix {

class Deposit;

struct WorkerAgentSettings {
    // The worker's navigation speed.
    float Speed = 3.5f;
    // Where a new hire appears.
    engine::Ref<engine::Transform> SpawnPoint;
    // Inside the mine: where a piece is loaded.
    engine::Ref<engine::Transform> EnterPoint;
    // Outside the mine: where the wagon is tipped onto the deposit.
    engine::Ref<engine::Transform> ExitPoint;
    // Where the worker sleeps (and where a restored hire appears).
    engine::Ref<engine::Transform> IdlePoint;
    engine::Ref<Project::Quarrix::Deposit> Deposit;

    void Serialize(engine::Fields& f);
};

} // namespace Project::Quarrix
