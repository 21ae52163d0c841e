#pragma once
// The root of a mine level: created by the level factory, it starts its mine generator and announces the level
// start; the static ready flag is true while a level exists whose mine has been completely generated.
#include "Novu/Core/MonoBase.h"

#include "engine/di/PlaceholderFactory.h"
#include "engine/task/Task.h"

namespace engine::di {
class Injector;
}

namespace Project::Quarrix {

class LevelContainer;
class LevelData;
class PrefabContainer;

class Level : public Novu::MonoBase {
public:
    // Creates the level of a level index.
    class Factory : public engine::di::PlaceholderFactory<Level, int> {};

    Project::Quarrix::PrefabContainer* PrefabContainer = nullptr;
    Project::Quarrix::LevelData* LevelData = nullptr;

    // True while a level exists whose mine generation has completed.
    static bool IsInitialized() noexcept { return m_IsInitialized; }
    static void ResetStatics() noexcept { m_IsInitialized = false; }

    // Starts the mine generation with `data`, raises GameSignals::LevelStartSignal at once and returns this level.
    Level* InitializeLevel(Project::Quarrix::LevelData& data);

    void Inject(engine::di::Injector& injector) override;

protected:
    void OnDispose() override;
    void Subscriptions(bool subscribe) override;

private:
    engine::Task<> Generate(Project::Quarrix::LevelData& data);
    void OnLevelLoaded();

    static inline bool m_IsInitialized = false;
    LevelContainer* m_LevelContainer = nullptr;
};

} // namespace Project::Quarrix
