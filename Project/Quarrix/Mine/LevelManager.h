#pragma once
// Loads, places and unloads the live mine level and advances the saved level index ("save_key") when a run
// succeeds. The container makes it and runs its initialise and late-dispose hooks.
#include "Project/Quarrix/Mine/Level.h"

#include "engine/core/Ref.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"
#include "engine/math/Vector3.h"

namespace engine::di {
class Injector;
}

namespace Project::Quarrix {

class LevelManager : public engine::di::IInitializable, public engine::di::ILateDisposable {
public:
    static constexpr const char* kLevelIndexKey = "save_key";

    // The saved level index (0-based; may stand past the end of the list after the last level was won).
    static int LevelIndex();
    static void SetLevelIndex(int index);
    // The live level, or none outside a run.
    static Level* LevelInstance() noexcept { return m_LevelInstance.get(); }
    static void ResetStatics() noexcept { m_LevelInstance.Reset(); }

    void Inject(engine::di::Injector& injector);
    void Initialize() override;
    void LateDispose() override;

    // Unloads the live level, then creates the level of the saved index.
    void LoadLevel();
    void UnloadLevel();
    void RepositionLevel(const engine::Vector3& position);

private:
    void Subscribtions(bool subscribe);
    void OnLevelSuccess();

    static inline engine::Ref<Level> m_LevelInstance;
    Level::Factory* m_LevelFactory = nullptr;
};

} // namespace Project::Quarrix
