#pragma once
// Names for an enum's values, so content can write "Coin" instead of 0. Specialise next to the enum:
//   template <> struct engine::EnumNames<Game::CurrencyType> {
//       static constexpr std::array<engine::EnumEntry, 2> entries{{{0, "Coin"}, {1, "Silver"}}};
//   };
#include <array>
#include <string_view>

namespace engine {

struct EnumEntry {
    long long value;
    std::string_view name;
};
template <class E> struct EnumNames;

} // namespace engine
