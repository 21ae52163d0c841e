#pragma once
// The six currencies of the game, stored as int; Oil is also the drill's fuel.
#include "engine/content/Fields.h"

#include <array>

namespace Project::Quarrix {

enum class CurrencyType {
    Coin = 0,
    Silver = 1,
    Gold = 2,
    Diamond = 3,
    Ruby = 4,
    Oil = 5,
};

} // namespace Project::Quarrix

template <> struct engine::EnumNames<Project::Quarrix::CurrencyType> {
    static constexpr std::array<engine::EnumEntry, 6> entries{
        {{0, "Coin"}, {1, "Silver"}, {2, "Gold"}, {3, "Diamond"}, {4, "Ruby"}, {5, "Oil"}}};
};
