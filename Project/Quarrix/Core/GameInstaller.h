#pragma once
// The game's only installer: binds the settings, services, scene singletons and factories in their fixed order.
// Modules that build on the game core (the drill, the fuel gauge, the workers) add their bindings at their own step
// through SetStepBinder, so the order stays the one below wherever the bound types live.
#include "Project/Quarrix/Core/GameSettings.h"
#include "Project/Quarrix/Core/PrefabContainer.h"
#include "Project/Quarrix/Mine/LevelContainer.h"

#include "engine/core/Ref.h"
#include "engine/di/MonoInstaller.h"

#include <functional>

namespace Project::Quarrix {

class GameInstaller : public engine::di::MonoInstaller {
public:
    // The steps other modules fill in (their numbers in the installer's order).
    enum class Step {
        DrillFactory = 4,   // the drill's part container (to the drill factory only) and MineDrillFactory
        FuelController = 7, // the fuel gauge, from the hierarchy
        WorkerFactory = 8,  // the worker's factory, from PrefabContainer.Worker
    };
    using StepBinder = std::function<void(engine::di::Container& container, const GameInstaller& installer)>;

    // Sets the binder of a step and returns the one it replaces (an empty function leaves the step out).
    static StepBinder SetStepBinder(Step step, StepBinder binder);

    void InstallBindings(engine::di::Container& container) override;
    void Serialize(engine::Fields& f) override;

    engine::Ref<Project::Quarrix::GameSettings> GameSettings;
    engine::Ref<Project::Quarrix::PrefabContainer> PrefabContainer;
    engine::Ref<Project::Quarrix::LevelContainer> LevelContainer;

private:
    void RunStep(Step step, engine::di::Container& container) const;
};

} // namespace Project::Quarrix
