#pragma once
// Settings asset of one currency: how it looks (icon, colour, piece and display templates), what a unit sells for
// in coins, and whether the sell zone takes it and the HUD shows it.
#include "Project/Quarrix/Economy/CurrencyType.h"

#include "engine/content/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace Project::Quarrix {

class Currency : public engine::Asset {
public:
    engine::Ref<engine::Sprite> Icon;
    CurrencyType Type = CurrencyType::Coin;
    // The template of a thrown currency piece (its root carries the piece component).
    engine::Ref<engine::GameObject> Prefab;
    // The display model that flies in sales and payments.
    engine::Ref<engine::GameObject> Model;
    // Coins paid for one unit when selling.
    int Value = 0;
    engine::Color Color;
    bool Salable = false;
    bool Display = false;

    void Serialize(engine::Fields& f) override;
};

} // namespace Project::Quarrix
