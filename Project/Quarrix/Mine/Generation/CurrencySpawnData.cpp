/*
 * Turns the authored dictionary of pickups into a flat list that can be read by index. Initialize
 * has to run before GetCurrencyData, which reads the list, while GetCurrencyCount reads the
 * authored data and is right at any time.
 */
#include "Project/Quarrix/Mine/Generation/CurrencySpawnData.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/task/Waits.h"

#include <cstddef>
#include <stdexcept>
#include <string>

ENGINE_REGISTER_ASSET(Project::Quarrix::CurrencySpawnData)

namespace Project::Quarrix {

engine::Task<> CurrencySpawnData::Initialize() {
    // Built aside and then moved in, so a repeated Initialize replaces the list and does not
    // append to it. Going through the raw entries keeps their order and any position that stands
    // twice.
    std::vector<CurrencySpawn> spawns;
    spawns.reserve(CurrencyData.Dictionary.size());
    for (const auto& element : CurrencyData.Dictionary)
        spawns.push_back(CurrencySpawn{element.Key, element.Val});
    CurrencySpawns = std::move(spawns);
    co_await engine::Yield();
}

std::pair<engine::Vector3, CurrencyType> CurrencySpawnData::GetCurrencyData(int index) const {
    // The negative test comes first, as the cast would wrap it. Before Initialize the list is
    // empty and each index ends here.
    if (index < 0 || static_cast<std::size_t>(index) >= CurrencySpawns.size())
        throw std::out_of_range("CurrencySpawnData " + id() + ": no pickup at index " + std::to_string(index) + " of " +
                                std::to_string(CurrencySpawns.size()));
    const CurrencySpawn& spawn = CurrencySpawns[static_cast<std::size_t>(index)];
    return {spawn.Position, spawn.Type};
}

void CurrencySpawnData::Serialize(engine::Fields& fields) {
    fields("ScaleFactor", ScaleFactor);
    fields("CurrencyData", CurrencyData);
}

} // namespace Project::Quarrix
