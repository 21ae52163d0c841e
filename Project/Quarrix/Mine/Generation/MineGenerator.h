#pragma once
// The mine generator on a level's root: builds the level's terrain grid under `Parent` (one chunk per frame), then
// places the pickups of the run's layout, one per frame, from their pools. A mine data that cannot be generated is
// refused before anything is built.
#include "Project/Quarrix/Mine/IMineGenerator.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"

namespace engine {
class Transform;
}

namespace Project::Quarrix {

class CurrencySpawnData;

class MineGenerator : public engine::Component, public IMineGenerator {
public:
    // Where the chunks go; the generator's own object when unset.
    engine::Ref<engine::Transform> Parent;

    // Completes when the terrain is built; the pickups are still appearing then. Fails (with the reason) when the
    // mine data cannot be generated, leaving the transition flag raised.
    engine::Task<> Generate(MineData& mineData, PrefabContainer& prefabContainer,
                            LevelContainer& levelContainer) override;
    // Places the layout's pickups, one per frame, at its world positions (not under the level). Ends with the game
    // manager's global token or with this generator.
    engine::Task<> SpawnMines(CurrencySpawnData& data, PrefabContainer& prefabContainer);
    // A random whole turn of 0 to 359 degrees about the local z axis.
    static void RandomRotation(engine::Transform& transform);

    void Serialize(engine::Fields& fields) override;
};

} // namespace Project::Quarrix
