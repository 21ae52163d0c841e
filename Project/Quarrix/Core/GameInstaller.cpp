#include "Project/Quarrix/Core/GameInstaller.h"

#include "Project/Quarrix/Economy/CurrencyManager.h"
#include "Project/Quarrix/Mine/LevelFactory.h"
#include "Project/Quarrix/Mine/LevelManager.h"
#include "Project/Quarrix/Player/Player.h"

#include "Novu/UI/ImageSpawner.h"

#include "engine/content/Registry.h"
#include "engine/di/Container.h"
#include "engine/di/ResolveError.h"
#include "engine/input/OnScreenJoystick.h"

#include <map>

namespace Project::Quarrix {

namespace {

std::map<GameInstaller::Step, GameInstaller::StepBinder>& StepBinders() {
    static std::map<GameInstaller::Step, GameInstaller::StepBinder> binders;
    return binders;
}

} // namespace

GameInstaller::StepBinder GameInstaller::SetStepBinder(Step step, StepBinder binder) {
    StepBinder previous = std::move(StepBinders()[step]);
    StepBinders()[step] = std::move(binder);
    return previous;
}

void GameInstaller::RunStep(Step step, engine::di::Container& container) const {
    const auto it = StepBinders().find(step);
    if (it != StepBinders().end() && it->second)
        it->second(container, *this);
}

void GameInstaller::InstallBindings(engine::di::Container& container) {
    if (!GameSettings || !PrefabContainer || !LevelContainer)
        throw engine::di::ResolveError("Project.Quarrix.GameInstaller on " + name() +
                                       ": GameSettings, PrefabContainer and LevelContainer must all be set");
    container.BindInstance(GameSettings->Economy).WithGameObject();
    container.BindInterfacesAndSelfTo<CurrencyManager>();
    container.BindFromHierarchy<engine::OnScreenJoystick>();
    container.BindInstance(GameSettings->Player);
    RunStep(Step::DrillFactory, container);
    container.BindInstance(PrefabContainer).WithGameObject();
    container.BindInstance(LevelContainer).WithGameObject();
    RunStep(Step::FuelController, container);
    RunStep(Step::WorkerFactory, container);
    container.BindFromHierarchy<ImageSpawner>();
    container.BindFromHierarchy<Player>();
    container.BindInterfacesAndSelfTo<LevelManager>();
    container.BindFactory<Level::Factory, LevelFactory>();
}

void GameInstaller::Serialize(engine::Fields& f) {
    f("GameSettings", GameSettings);
    f("PrefabContainer", PrefabContainer);
    f("LevelContainer", LevelContainer);
}

} // namespace Project::Quarrix

ENGINE_REGISTER_COMPONENT(Project::Quarrix::GameInstaller)
