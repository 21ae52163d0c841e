/*
 * Turns the authored list of currency entries into a table keyed by currency type and answers the
 * lookups from it. Serialize covers the list but not the table, so Initialize has to run after
 * loading and before the first lookup. The getters all go through GetEconomyData, so a type
 * without an entry throws the same way from each of them.
 */
#include "Project/Quarrix/Economy/EconomySettings.h"

#include "Novu/Core/ArgumentException.h"
#include "Novu/Core/KeyNotFoundException.h"
#include "Novu/Extensions/EnumExt.h"

#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"

#include <string>

namespace Project::Quarrix {

void EconomySettings::Initialize() {
    const std::string where = id().empty() ? name() : id();
    // Without this a second call would meet its own earlier entries and report them as duplicates.
    EconomyDataDict.clear();
    for (std::size_t i = 0; i < EconomyData.size(); ++i) {
        const auto& entry = EconomyData[i];
        if (!entry.Currency)
            throw Novu::ArgumentException(where + ": EconomyData entry " + std::to_string(i) + " has no currency");
        // emplace refuses a key that is already there, so a second Gold entry throws with "Key:
        // 2". The table holds copies: later edits to the list show up only after another
        // Initialize.
        if (!EconomyDataDict.emplace(entry.Currency->Type, entry).second)
            throw Novu::ArgumentException(where + ": an item with the same key has already been added. Key: " +
                                          std::to_string(Novu::Extensions::EnumExt::IntValue(entry.Currency->Type)));
    }
}

const Project::Quarrix::EconomyData& EconomySettings::GetEconomyData(CurrencyType type) const {
    const auto it = EconomyDataDict.find(type);
    if (it == EconomyDataDict.end())
        throw Novu::KeyNotFoundException("The given key '" + std::to_string(Novu::Extensions::EnumExt::IntValue(type)) +
                                         "' was not present in the dictionary.");
    // The reference points into the table and is valid only until Initialize clears it.
    return it->second;
}

Project::Quarrix::Currency& EconomySettings::GetCurrency(CurrencyType type) const {
    return *GetEconomyData(type).Currency;
}

engine::Sprite* EconomySettings::GetCurrencyIcon(CurrencyType type) const {
    return GetCurrency(type).Icon.get();
}

engine::Color EconomySettings::GetCurrencyColor(CurrencyType type) const {
    return GetCurrency(type).Color;
}

engine::GameObject* EconomySettings::GetCurrencyPrefab(CurrencyType type) const {
    return GetCurrency(type).Prefab.get();
}

engine::GameObject* EconomySettings::GetCurrencyModel(CurrencyType type) const {
    return GetCurrency(type).Model.get();
}

void EconomySettings::Serialize(engine::Fields& f) {
    f("DefaultCurrencyType", DefaultCurrencyType);
    f("EconomyData", EconomyData);
}

} // namespace Project::Quarrix

ENGINE_REGISTER_ASSET(Project::Quarrix::EconomySettings)
