/*
 * Starts the mine generation of a freshly created level and keeps the static ready flag in step
 * with it. InitializeLevel lowers the flag and launches the private Generate, which raises it
 * through OnLevelLoaded once the generator's task completes. Injection must come first, because
 * Generate throws without both containers.
 */
#include "Project/Quarrix/Mine/Level.h"

#include "Project/Quarrix/Core/GameSignals.h"
#include "Project/Quarrix/Core/PrefabContainer.h"
#include "Project/Quarrix/Mine/IMineGenerator.h"
#include "Project/Quarrix/Mine/LevelContainer.h"
#include "Project/Quarrix/Mine/LevelData.h"

#include "engine/content/Registry.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/Injector.h"

#include <stdexcept>

namespace Project::Quarrix {

void Level::Inject(engine::di::Injector& injector) {
    injector(PrefabContainer);
    injector(m_LevelContainer);
}

Level* Level::InitializeLevel(Project::Quarrix::LevelData& data) {
    LevelData = &data;
    // Lowered before the task starts, so that a completion can never be overwritten by this line.
    m_IsInitialized = false;
    Generate(data).Forget();
    // Raised without waiting for the mine, so listeners that need finished terrain must check
    // IsInitialized.
    GameSignals::LevelStartSignal.Invoke(*this);
    return this;
}

engine::Task<> Level::Generate(Project::Quarrix::LevelData& data) {
    IMineGenerator* generator = GetComponent<IMineGenerator>();
    if (!generator)
        throw std::runtime_error("Level " + name() + " has no mine generator on its root");
    if (!PrefabContainer || !m_LevelContainer)
        throw std::runtime_error("Level " + name() + " was not injected (it needs the prefab and level containers)");
    // If the generator throws, the next line is not reached and the level stays not initialised.
    co_await generator->Generate(data.MineData, *PrefabContainer, *m_LevelContainer);
    OnLevelLoaded();
}

void Level::OnLevelLoaded() {
    // A level unloaded while its mine was still being built must not report a ready mine.
    if (m_IsDestroyed || IsDestroyed())
        return;
    m_IsInitialized = true;
    engine::Log::Info("Level Loaded!");
}

void Level::OnDispose() {
    m_IsInitialized = false;
    MonoBase::OnDispose();
}

void Level::Subscriptions(bool subscribe) {
    (void)subscribe;
}

namespace {
// The variable exists only so that its initialiser registers the listener during static
// initialisation.
[[maybe_unused]] const int kShutdown = engine::World::Get().AddShutdownListener(&Level::ResetStatics);
} // namespace

} // namespace Project::Quarrix

ENGINE_REGISTER_COMPONENT(Project::Quarrix::Level)
