/*
 * Lists the template references under the field names the stored asset uses. Each key matches its
 * member's name; changing a key also means changing the assets saved under it, or the reference is
 * no longer found.
 */
#include "Project/Quarrix/Core/PrefabContainer.h"

#include "engine/content/Registry.h"

namespace Project::Quarrix {

void PrefabContainer::Serialize(engine::Fields& f) {
    f("CollectibleCurrencies", CollectibleCurrencies);
    f("DiggingParticlePrefab", DiggingParticlePrefab);
    f("BombExpolisonParticlePrefab", BombExpolisonParticlePrefab);
    f("BombMuzzleFlashParticlePrefab", BombMuzzleFlashParticlePrefab);
    f("LevelUpParticle", LevelUpParticle);
    f("OilBubbleParticle", OilBubbleParticle);
    f("DrillContainer", DrillContainer);
    f("Worker", Worker);
    f("CooldownBar", CooldownBar);
    f("Bomb", Bomb);
    f("MineSummary", MineSummary);
}

} // namespace Project::Quarrix

ENGINE_REGISTER_ASSET(Project::Quarrix::PrefabContainer)
