/*
 * Keeps one live level and the saved index that selects it. Loading reads the index and success
 * advances it, so a win takes effect at the next LoadLevel.
 */
#include "Project/Quarrix/Mine/LevelManager.h"

#include "Project/Quarrix/Core/GameSignals.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Project::Quarrix {

int LevelManager::LevelIndex() {
    // Without a saved value the index is 0, the first level.
    return engine::PlayerPrefs::GetInt(kLevelIndexKey, 0);
}

void LevelManager::SetLevelIndex(int index) {
    engine::PlayerPrefs::SetInt(kLevelIndexKey, index);
}

void LevelManager::Inject(engine::di::Injector& injector) {
    injector(m_LevelFactory);
}

void LevelManager::Initialize() {
    Subscribtions(true);
}

void LevelManager::LateDispose() {
    Subscribtions(false);
}

void LevelManager::Subscribtions(bool subscribe) {
    // Built anew on each call, so removal relies on delegates matching by object and method.
    const engine::Delegate<void()> handler(this, &LevelManager::OnLevelSuccess);
    if (subscribe)
        GameSignals::LevelSuccessSignal.Add(handler);
    else
        GameSignals::LevelSuccessSignal.Remove(handler);
}

void LevelManager::LoadLevel() {
    // The reference is overwritten below, so the old level has to be destroyed while it can still
    // be reached.
    UnloadLevel();
    m_LevelInstance = m_LevelFactory->Create(LevelIndex());
}

void LevelManager::UnloadLevel() {
    if (Level* level = m_LevelInstance.get())
        engine::Object::Destroy(&level->gameObject());
    // Cleared at once so that LevelInstance reports none and a second unload does nothing.
    m_LevelInstance.Reset();
}

void LevelManager::RepositionLevel(const engine::Vector3& position) {
    if (Level* level = m_LevelInstance.get())
        level->transform().SetPosition(position);
}

void LevelManager::OnLevelSuccess() {
    engine::Log::Info("Level Success!");
    // May step past the list: winning index 4 of 5 levels saves 5, which the next GetLevelData
    // brings back to 4.
    SetLevelIndex(LevelIndex() + 1);
}

namespace {
[[maybe_unused]] const int kShutdown = engine::World::Get().AddShutdownListener(&LevelManager::ResetStatics);
} // namespace

} // namespace Project::Quarrix
