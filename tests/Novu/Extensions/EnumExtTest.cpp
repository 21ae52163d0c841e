/*
 * Checks the enum helpers on small enums whose name tables are supplied here through
 * engine::EnumNames specialisations. The helpers work on a list of the table's entries sorted by
 * value, and the position lookups, stepping, random draws and parsing are tested against that
 * order. Each enum is shaped for one difficulty: an unsorted table, negative and aliased values, a
 * lone value, bit flags, or a value too wide for int. The fixture's log is used to count warnings.
 */
#include "EngineTest.h"

#include "Novu/Core/ArgumentException.h"
#include "Novu/Extensions/EnumExt.h"

#include "engine/core/Random.h"

#include <cstdint>
#include <set>
#include <stdexcept>
#include <vector>

enum class Tri { A = 0, B = 1, C = 2 };
// The table is deliberately out of order (2, 0, 1), so GetFirst returning A shows that positions
// follow the values and not the table.
template <> struct engine::EnumNames<Tri> {
    static constexpr std::array<engine::EnumEntry, 3> entries{{{2, "C"}, {0, "A"}, {1, "B"}}};
};

// Negative values sort after the positive ones; Glow is a second name of 2; no value is named 0.
enum class Shade { Dark = -1, Light = 1, Bright = 2, Glow = 2 };
template <> struct engine::EnumNames<Shade> {
    static constexpr std::array<engine::EnumEntry, 4> entries{{{-1, "Dark"}, {1, "Light"}, {2, "Bright"}, {2, "Glow"}}};
};

// With one entry, excluding it leaves a random draw nothing to pick.
enum class Single { Only = 4 };
template <> struct engine::EnumNames<Single> {
    static constexpr std::array<engine::EnumEntry, 1> entries{{{4, "Only"}}};
};

// Single-bit values let parsed names be combined, and the one-byte underlying type gives parsing a
// range of 0 to 255 to enforce.
enum class Flags : std::uint8_t { None = 0, Red = 1, Green = 2, Blue = 4 };
template <> struct engine::EnumNames<Flags> {
    static constexpr std::array<engine::EnumEntry, 4> entries{{{0, "None"}, {1, "Red"}, {2, "Green"}, {4, "Blue"}}};
};

enum class Upgrade { Fuel = 10, OilDrillerNo3 = 17 };
// 2 to the power 40 does not fit a 32-bit int, which makes IntValue throw instead of cutting bits
// off.
enum class Wide : long long { Big = 1LL << 40 };

namespace {

using engine::testing::EngineTest;
namespace EE = Novu::Extensions::EnumExt;

class EnumExtTest : public EngineTest {};

// Compared as unsigned, -1 is the largest value, so the order is Light, Bright and Glow, Dark.
// Aliases keep their own entries, which gives a length of 4 for three distinct values.
TEST_F(EnumExtTest, ValueListIsAscendingUnsignedWithAliases) {
    EXPECT_EQ(EE::GetLength<Shade>(), 4);
    EXPECT_EQ(EE::GetFirst<Shade>(), Shade::Light);
    EXPECT_EQ(EE::GetLast<Shade>(), Shade::Dark);
    EXPECT_EQ(EE::GetIndex(Shade::Glow), 1); // the alias finds the first entry of its value
    EXPECT_EQ(EE::GetIndex(static_cast<Shade>(9)), -1);
    EXPECT_EQ(EE::GetFirst<Tri>(), Tri::A);
    EXPECT_EQ(EE::GetLast<Tri>(), Tri::C);
}

TEST_F(EnumExtTest, IntValue) {
    EXPECT_EQ(EE::IntValue(Upgrade::OilDrillerNo3), 17);
    EXPECT_EQ(EE::IntValue(Shade::Dark), -1);
    EXPECT_THROW(EE::IntValue(Wide::Big), std::overflow_error);
}

TEST_F(EnumExtTest, PositionLookups) {
    struct Case {
        int index;
        Tri tryGet, clamp;
    };
    // Outside 0 to 2 the two lookups differ: TryGet falls back to the zero value while Clamp goes
    // to the nearer end, so index 3 gives A from one and C from the other.
    const Case cases[] = {{-4, Tri::A, Tri::A}, {-1, Tri::A, Tri::A}, {0, Tri::A, Tri::A},
                          {2, Tri::C, Tri::C},  {3, Tri::A, Tri::C},  {99, Tri::A, Tri::C}};
    for (const auto& c : cases) {
        EXPECT_EQ(EE::TryGet<Tri>(c.index), c.tryGet) << c.index;
        EXPECT_EQ(EE::Clamp<Tri>(c.index), c.clamp) << c.index;
    }
    EXPECT_EQ(EE::TryGet<Shade>(7), Shade{}); // the zero value, unnamed here
    // 7 mod 3 is 1, the position of B.
    EXPECT_EQ(EE::Mod<Tri>(7), Tri::B);
    EXPECT_EQ(EE::Mod<Tri>(2), Tri::C);
    // Checked before the negative index is tried, so the one warning counted below can come from
    // that call alone.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(EE::Mod<Tri>(-1), Tri::A);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Index is negative, returning default value"), 1u);
}

TEST_F(EnumExtTest, NextAndPreviousWrap) {
    EXPECT_EQ(EE::GetNext(Tri::A), Tri::B);
    EXPECT_EQ(EE::GetNext(Tri::C), Tri::A);
    // An unlisted value is treated differently in each direction: next gives the first entry,
    // previous throws.
    EXPECT_EQ(EE::GetNext(static_cast<Tri>(7)), Tri::A);
    EXPECT_EQ(EE::GetPrevious(Tri::B), Tri::A);
    EXPECT_EQ(EE::GetPrevious(Tri::A), Tri::C);
    EXPECT_THROW(EE::GetPrevious(static_cast<Tri>(7)), std::out_of_range);
}

TEST_F(EnumExtTest, NextAndPreviousWithExclusions) {
    EXPECT_EQ(EE::GetNext(Tri::A, {Tri::B}), Tri::C);
    // The wrap returns the first entry untested, even when it is excluded.
    EXPECT_EQ(EE::GetNext(Tri::C, {Tri::A, Tri::B, Tri::C}), Tri::A);
    // B and C are skipped as excluded, and the wrap then lands on A.
    EXPECT_EQ(EE::GetNext(Tri::A, {Tri::A, Tri::B, Tri::C}), Tri::A);
    EXPECT_EQ(EE::GetPrevious(Tri::C, {Tri::B}), Tri::A);
    // Going backwards the wrap gives the last entry untested: from B, A is skipped and C returned
    // although it is excluded.
    EXPECT_EQ(EE::GetPrevious(Tri::B, {Tri::A, Tri::B, Tri::C}), Tri::C);
    EXPECT_THROW(EE::GetPrevious(static_cast<Tri>(7), {}), std::out_of_range);
}

TEST_F(EnumExtTest, RandomDrawsRespectExclusionsAndRefuseWhenNothingIsLeft) {
    // The fixed seed makes the draws repeatable, so the check that 200 draws reach all three
    // values cannot fail by chance on some runs.
    engine::Random::InitState(11);
    std::set<Tri> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(EE::GetRandom<Tri>());
        // A lone argument is the value to leave out, while the braced list on the next line may
        // leave out several.
        ASSERT_NE(EE::GetRandom(Tri::B), Tri::B);
        ASSERT_EQ(EE::GetRandom<Tri>({Tri::A, Tri::C}), Tri::B);
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_THROW(EE::GetRandom(Single::Only), Novu::ArgumentException);
    EXPECT_THROW(EE::GetRandom<Tri>({Tri::A, Tri::B, Tri::C}), Novu::ArgumentException);
}

TEST_F(EnumExtTest, ParseFollowsPlatformRules) {
    EXPECT_EQ(EE::ParseEnum<Tri>("b"), Tri::B);
    EXPECT_EQ(EE::ParseEnum<Tri>(" C "), Tri::C);
    // A number is accepted even when no entry has that value; an unknown name such as "D" is
    // refused.
    EXPECT_EQ(EE::ParseEnum<Tri>("5"), static_cast<Tri>(5));
    EXPECT_EQ(EE::ParseEnum<Shade>("-1"), Shade::Dark);
    // Names are matched without regard to case and their bits are joined: 1 | 4 = 5.
    EXPECT_EQ(EE::ParseEnum<Flags>("red, BLUE"), static_cast<Flags>(5));
    EXPECT_THROW(EE::ParseEnum<Tri>("D"), Novu::ArgumentException);
    EXPECT_THROW(EE::ParseEnum<Tri>(""), Novu::ArgumentException);
    // Numbers outside the underlying type's range raise an overflow error and not the
    // ArgumentException used for unknown names.
    EXPECT_THROW(EE::ParseEnum<Flags>("256"), std::overflow_error);
    EXPECT_THROW(EE::ParseEnum<Flags>("-1"), std::overflow_error);
}

} // namespace
