/*
 * Refuses a mine that its data reports as unbuildable, waits for the terrain grid, then lets the
 * pickups appear on their own. Control runs from Generate through MineData::Generate into
 * SpawnMines, which is started and not awaited. The pickup layout is known only after the terrain
 * step, so the two cannot be swapped.
 */
#include "Project/Quarrix/Mine/Generation/MineGenerator.h"

#include "Project/Quarrix/Core/GameManager.h"
#include "Project/Quarrix/Core/PrefabContainer.h"
#include "Project/Quarrix/Mine/Generation/CurrencySpawnData.h"
#include "Project/Quarrix/Mine/Generation/MineData.h"
#include "Project/Quarrix/Mine/LevelContainer.h"
#include "Project/Quarrix/Mine/Pickups/CollectibleCurrency.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/pool/ObjectPool.h"
#include "engine/task/Waits.h"

#include <stdexcept>
#include <string>

ENGINE_REGISTER_COMPONENT(Project::Quarrix::MineGenerator)

namespace Project::Quarrix {

engine::Task<> MineGenerator::Generate(MineData& mineData, PrefabContainer& prefabContainer,
                                       LevelContainer& levelContainer) {
    if (const std::string problem = mineData.Check(prefabContainer); !problem.empty()) {
        // Nothing waits for a mine that is never built: the fade goes on, and the level stays not initialised.
        GameManager::SetTransitionValid(true);
        throw std::runtime_error("MineGenerator: the mine of " + name() + " cannot be generated: " + problem);
    }
    engine::Transform& parent = Parent ? *Parent : transform();
    co_await mineData.Generate(parent, levelContainer);
    // Read after the terrain task because that task chooses the run's layout. With no layout the
    // mine simply gets no pickups.
    if (CurrencySpawnData* layout = mineData.CurrencyData())
        SpawnMines(*layout, prefabContainer).Forget();
}

engine::Task<> MineGenerator::SpawnMines(CurrencySpawnData& data, PrefabContainer& prefabContainer) {
    // Pickups are not children of the level: once it is gone, spawning into the base would leave them there.
    const engine::CancellationTokenSource scope = engine::CancellationTokenSource::CreateLinkedTokenSource(
        GameManager::GlobalToken(), destroyCancellationToken());
    const engine::CancellationToken token = scope.Token();
    // The parameters are plain references while the loop runs on across frames, so both assets are
    // held through Refs and tested again before each pickup.
    const engine::Ref<CurrencySpawnData> layout(&data);
    const engine::Ref<PrefabContainer> prefabs(&prefabContainer);
    data.Initialize().Forget();
    // The wait closes every pass, so a layout of 40 entries is spread over 40 frames, entries
    // without a template included.
    for (int i = 0; layout && prefabs && i < layout->GetCurrencyCount(); ++i) {
        const auto [position, type] = layout->GetCurrencyData(i);
        const engine::GameObject* pickupTemplate = prefabs->CollectibleCurrencies.ContainsKey(type)
                                                       ? prefabs->CollectibleCurrencies.GetValue(type).get()
                                                       : nullptr;
        engine::GameObject* copy =
            pickupTemplate ? engine::ObjectPool::Get(*pickupTemplate, position, engine::Quaternion::identity())
                           : nullptr;
        if (CollectibleCurrency* pickup = copy ? copy->GetComponent<CollectibleCurrency>() : nullptr) {
            // A pooled copy may still carry the state of its last use, so it is reset before it is
            // turned.
            pickup->Initialize(layout->ScaleFactor);
            RandomRotation(pickup->transform());
        } else {
            // Also reached when the copy has no CollectibleCurrency. The entry is logged and the
            // loop goes on with the next one.
            engine::Log::Error(
                "MineGenerator: no pickup template for currency " + std::to_string(static_cast<int>(type)), this);
        }
        co_await engine::NextFrame(token);
    }
}

void MineGenerator::RandomRotation(engine::Transform& transform) {
    // The upper bound is left out, as 360 degrees would repeat 0. Setting the rotation, rather
    // than adding to it, discards the turn a reused copy had.
    const int degrees = engine::Random::Range(0, 360);
    transform.SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, static_cast<float>(degrees)));
}

void MineGenerator::Serialize(engine::Fields& fields) {
    fields("Parent", Parent);
}

} // namespace Project::Quarrix
