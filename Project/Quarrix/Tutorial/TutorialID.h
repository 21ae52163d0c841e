#pragma once
// The kinds of tutorial step; zones compare a running step's id with their own to decide whether to refuse the player.
#include "engine/content/Fields.h"

#include <array>

namespace Project::Quarrix {

enum class TutorialID {
    MineEntrance = 0,
    SellMine = 1,
    FillOil = 2,
    WorkerHire = 3,
    DrillUpgrade = 4,
    WorkerMineCollect = 5,
    OilDriller = 6,
    Other = 7,
};

} // namespace Project::Quarrix

template <> struct engine::EnumNames<Project::Quarrix::TutorialID> {
    static constexpr std::array<engine::EnumEntry, 8> entries{{{0, "MineEntrance"},
                                                               {1, "SellMine"},
                                                               {2, "FillOil"},
                                                               {3, "WorkerHire"},
                                                               {4, "DrillUpgrade"},
                                                               {5, "WorkerMineCollect"},
                                                               {6, "OilDriller"},
                                                               {7, "Other"}}};
};
