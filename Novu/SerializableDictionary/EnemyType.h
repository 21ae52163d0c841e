#pragma once
// The kinds of enemy in the table sample.
#include "engine/content/Fields.h"

#include <array>

namespace Novu::SerializableDictionary {

enum class EnemyType { Rouge = 0, Warrior = 1, Sorcerer = 2 };

} // namespace Novu::SerializableDictionary

template <> struct engine::EnumNames<Novu::SerializableDictionary::EnemyType> {
    static constexpr std::array<engine::EnumEntry, 3> entries{{{0, "Rouge"}, {1, "Warrior"}, {2, "Sorcerer"}}};
};
