#pragma once
// Settings asset of the economy: the currencies of the game in the order every per-currency loop follows, and the
// per-currency lookups the rest of the game reads (icon, colour, templates).
#include "Project/Quarrix/Economy/CurrencyType.h"
#include "Project/Quarrix/Economy/EconomyData.h"

#include "engine/content/Asset.h"

#include <unordered_map>
#include <vector>

namespace engine {
class GameObject;
class Sprite;
} // namespace engine

namespace Project::Quarrix {

class EconomySettings : public engine::Asset {
public:
    // Authored; the game does not read it.
    CurrencyType DefaultCurrencyType = CurrencyType::Coin;
    std::vector<Project::Quarrix::EconomyData> EconomyData;
    // Built by Initialize from EconomyData.
    std::unordered_map<CurrencyType, Project::Quarrix::EconomyData> EconomyDataDict;

    // Rebuilds the lookup table. A currency listed twice, or an entry without its currency, throws
    // Novu::ArgumentException; the table then holds the entries before the faulty one.
    void Initialize();

    // Lookups of a type the table lacks throw Novu::KeyNotFoundException.
    const Project::Quarrix::EconomyData& GetEconomyData(CurrencyType type) const;
    Project::Quarrix::Currency& GetCurrency(CurrencyType type) const;
    engine::Sprite* GetCurrencyIcon(CurrencyType type) const;
    engine::Color GetCurrencyColor(CurrencyType type) const;
    engine::GameObject* GetCurrencyPrefab(CurrencyType type) const;
    engine::GameObject* GetCurrencyModel(CurrencyType type) const;

    void Serialize(engine::Fields& f) override;
};

} // namespace Project::Quarrix
