/*
 * Defines the upgrade types and the table that pairs each number with its name.
 */
#pragma once
// What an upgrade raises. The numbering starts at 10 and each value doubles as the upgrade's save id.
#include "engine/content/Fields.h"

#include <array>

namespace Project::Quarrix {

// Renumbering a type makes it read another save key: Engine's level is stored under T__11. Fuel
// and OilDrillerNo3 also bound the id range that PlayerSettings::CheckWorkerMineId refuses.
enum class UpgradeType {
    Fuel = 10,
    Engine = 11,
    HelixNipper = 12,
    Worker = 13,
    BombGun = 14,
    OilDrillerNo1 = 15,
    OilDrillerNo2 = 16,
    OilDrillerNo3 = 17,
};

} // namespace Project::Quarrix

// Numbers and names are repeated by hand here, so a change to the enum needs the same change in
// this table and its size.
template <> struct engine::EnumNames<Project::Quarrix::UpgradeType> {
    static constexpr std::array<engine::EnumEntry, 8> entries{{{10, "Fuel"},
                                                               {11, "Engine"},
                                                               {12, "HelixNipper"},
                                                               {13, "Worker"},
                                                               {14, "BombGun"},
                                                               {15, "OilDrillerNo1"},
                                                               {16, "OilDrillerNo2"},
                                                               {17, "OilDrillerNo3"}}};
};
