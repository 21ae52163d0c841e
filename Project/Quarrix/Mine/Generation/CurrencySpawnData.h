#pragma once
// One authored layout of the currency pickups of a mine: world positions with their currencies, in authored order
// (a position may stand twice), and the scale the pickups grow to.
#include "Project/Quarrix/Economy/CurrencyType.h"
#include "Project/Quarrix/Mine/Generation/CurrencySpawn.h"

#include "Novu/SerializableDictionary/SDictionary.h"

#include "engine/content/Asset.h"
#include "engine/math/Vector3.h"
#include "engine/task/Task.h"

#include <utility>
#include <vector>

namespace Project::Quarrix {

class CurrencySpawnData : public engine::Asset {
public:
    float ScaleFactor = 2.0f;
    Novu::SerializableDictionary::SDictionary<engine::Vector3, CurrencyType> CurrencyData;
    // Rebuilt from CurrencyData by Initialize.
    std::vector<CurrencySpawn> CurrencySpawns;

    // Copies the layout into CurrencySpawns before its first suspension (a caller that does not await finds the list
    // filled), then yields once.
    engine::Task<> Initialize();
    int GetCurrencyCount() const { return CurrencyData.Count(); }
    // Entry `index` of CurrencySpawns; std::out_of_range outside it.
    std::pair<engine::Vector3, CurrencyType> GetCurrencyData(int index) const;

    void Serialize(engine::Fields& fields) override;
};

} // namespace Project::Quarrix
