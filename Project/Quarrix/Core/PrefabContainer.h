#pragma once
// Settings asset of the object templates the game instantiates: mine pickups by currency, particles, the drill's
// part container, the worker, the cooldown bar, the bomb and the results row. Templates are held by their root
// objects; their components are taken from the copies.
#include "Project/Quarrix/Economy/CurrencyType.h"

#include "Novu/SerializableDictionary/SDictionary.h"

#include "engine/content/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/fx/ParticleSystem.h"

namespace Project::Quarrix {

class PrefabContainer : public engine::Asset {
public:
    // The mine pickup template of each currency (first match wins).
    Novu::SerializableDictionary::SDictionary<CurrencyType, engine::Ref<engine::GameObject>> CollectibleCurrencies;
    engine::Ref<engine::ParticleSystem> DiggingParticlePrefab;
    engine::Ref<engine::ParticleSystem> BombExpolisonParticlePrefab;
    engine::Ref<engine::ParticleSystem> BombMuzzleFlashParticlePrefab;
    engine::Ref<engine::ParticleSystem> LevelUpParticle;
    engine::Ref<engine::ParticleSystem> OilBubbleParticle;
    // The drill's part container asset.
    engine::Ref<engine::Asset> DrillContainer;
    engine::Ref<engine::GameObject> Worker;
    engine::Ref<engine::GameObject> CooldownBar;
    engine::Ref<engine::GameObject> Bomb;
    engine::Ref<engine::GameObject> MineSummary;

    void Serialize(engine::Fields& f) override;
};

} // namespace Project::Quarrix
