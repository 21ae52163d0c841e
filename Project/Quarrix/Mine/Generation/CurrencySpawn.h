#pragma once
// One pickup of a layout: its world position and its currency.
#include "Project/Quarrix/Economy/CurrencyType.h"

#include "engine/math/Vector3.h"

namespace Project::Quarrix {

struct CurrencySpawn {
    engine::Vector3 Position;
    CurrencyType Type = CurrencyType::Coin;
};

} // namespace Project::Quarrix
