#pragma once
// The two states of the game: the base, and a mining run.
#include "engine/content/Fields.h"

#include <array>

namespace Project::Quarrix {

enum class GameState {
    IdleArcade = 0,
    Mining = 1,
};

} // namespace Project::Quarrix

template <> struct engine::EnumNames<Project::Quarrix::GameState> {
    static constexpr std::array<engine::EnumEntry, 2> entries{{{0, "IdleArcade"}, {1, "Mining"}}};
};
