#include "Project/Quarrix/Core/GameInstaller.h"

#include "Project/Quarrix/Core/MineDrillFactory.h"
#include "Project/Quarrix/Economy/CurrencyManager.h"
#include "Project/Quarrix/Mine/Drill/DrillContainer.h"
#include "Project/Quarrix/Mine/Drill/DrillFactory.h"
#include "Project/Quarrix/Mine/Fuel/FuelController.h"
#include "Project/Quarrix/Mine/LevelFactory.h"
#include "Project/Quarrix/Mine/LevelManager.h"
#include "Project/Quarrix/Player/Player.h"
#include "Project/Quarrix/Workers/Worker.h"

#include "Novu/UI/ImageSpawner.h"

#include "engine/content/AssetDatabase.h"
#include "engine/content/Registry.h"
#include "engine/di/Container.h"
#include "engine/di/ResolveError.h"
#include "engine/input/OnScreenJoystick.h"

namespace Project::Quarrix {

void GameInstaller::InstallBindings(engine::di::Container& container) {
    if (!GameSettings || !PrefabContainer || !LevelContainer)
        throw engine::di::ResolveError("Project.Quarrix.GameInstaller on " + name() +
                                       ": GameSettings, PrefabContainer and LevelContainer must all be set");
    // A settings asset that names no economy or player settings is a content fault of that asset's file.
    if (!GameSettings->Economy)
        throw engine::ContentError(GameSettings->id() + ".json", "/fields/Economy", "must be set");
    if (!GameSettings->Player)
        throw engine::ContentError(GameSettings->id() + ".json", "/fields/Player", "must be set");
    auto* drillParts = dynamic_cast<DrillContainer*>(PrefabContainer->DrillContainer.get());
    if (!drillParts)
        throw engine::di::ResolveError("Project.Quarrix.GameInstaller on " + name() +
                                       ": PrefabContainer.DrillContainer is not a Project.Quarrix.DrillContainer");

    // 1. The economy and its manager.
    container.BindInstance(GameSettings->Economy).WithGameObject();
    container.BindInterfacesAndSelfTo<CurrencyManager>();
    // 2. The on-screen joystick.
    container.BindFromHierarchy<engine::OnScreenJoystick>();
    // 3. The player's progression settings.
    container.BindInstance(GameSettings->Player);
    // 4. The drill's part container, for the drill factory only, and the factory of each run's drill.
    container.BindInstance(drillParts).WhenInjectedInto<DrillFactory>();
    container.BindFactory<MineDrillFactory, DrillFactory>();
    // 5, 6. The templates and the levels.
    container.BindInstance(PrefabContainer).WithGameObject();
    container.BindInstance(LevelContainer).WithGameObject();
    // 7. The fuel gauge.
    container.BindFromHierarchy<FuelController>();
    // 8. The workers of the worker mines, made from PrefabContainer.Worker with injection.
    container.BindFactoryFromTemplate<Worker::Factory>(PrefabContainer->Worker);
    // 9, 10. The image pop-ups and the player's character.
    container.BindFromHierarchy<ImageSpawner>();
    container.BindFromHierarchy<Player>();
    // 11, 12. The level manager and the factory of the levels.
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
