#pragma once
// The game's only installer: binds the settings, services, scene singletons and factories, all of them here and in
// this fixed order (see InstallBindings).
#include "Project/Quarrix/Core/GameSettings.h"
#include "Project/Quarrix/Core/PrefabContainer.h"
#include "Project/Quarrix/Mine/LevelContainer.h"

#include "engine/core/Ref.h"
#include "engine/di/MonoInstaller.h"

namespace Project::Quarrix {

class GameInstaller : public engine::di::MonoInstaller {
public:
    // Throws engine::di::ResolveError when a settings reference is missing, or when PrefabContainer.DrillContainer
    // is not a DrillContainer.
    void InstallBindings(engine::di::Container& container) override;
    void Serialize(engine::Fields& f) override;

    engine::Ref<Project::Quarrix::GameSettings> GameSettings;
    engine::Ref<Project::Quarrix::PrefabContainer> PrefabContainer;
    engine::Ref<Project::Quarrix::LevelContainer> LevelContainer;
};

} // namespace Project::Quarrix
