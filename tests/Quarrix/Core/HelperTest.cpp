/*
 * Covers static helpers: a square hit test, display names of upgrade types, the flight of a
 * currency model from a source to a target, and a repeated haptic. The first two are checked
 * against value tables; the other two advance frames and compare against the engine clock. The
 * flight fixture prepares a template model, an economy pointing to it and a CurrencyManager
 * injected with that economy, and the flight takes its copy of the model from the object pool.
 */
#include "Quarrix/support/QuarrixTest.h"
#include "Quarrix/support/StandIns.h"

#include "Project/Quarrix/Core/Helper.h"
#include "Project/Quarrix/Economy/CurrencyManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/haptics/Haptics.h"
#include "engine/pool/ObjectPool.h"

#include <cmath>
#include <string>
#include <vector>

namespace Project::Quarrix {
namespace {

// One frame at 90 frames per second, used as tolerance because timed steps can only land on a
// frame.
constexpr float kDt = 1.0f / 90.0f;

using HapticRepeatTest = Testing::QuarrixTest;

// `edge` is the full side length, so a point is inside when it lies within edge / 2 of the center
// on both axes: with edge 2 around (0, 0), x = 1 is inside and x = 1.01 is not.
struct SquareCase {
    engine::Vector2 point;
    engine::Vector2 center;
    float edge;
    bool inside;
};

class SquareTest : public ::testing::TestWithParam<SquareCase> {};

TEST_P(SquareTest, BordersCountAsInside) {
    const SquareCase c = GetParam();
    EXPECT_EQ(Helper::IsPointInsideSquare(c.point, c.center, c.edge), c.inside);
}

// (5, 5) is a corner of the square around (4, 4), which shows the center is taken into account. An
// edge of 0 shrinks the square to its center, and that point still counts as inside.
INSTANTIATE_TEST_SUITE_P(Table, SquareTest,
                         ::testing::Values(SquareCase{{1, 0}, {0, 0}, 2, true},
                                           SquareCase{{1.01f, 0}, {0, 0}, 2, false},
                                           SquareCase{{-1, -1}, {0, 0}, 2, true},
                                           SquareCase{{0, 1.01f}, {0, 0}, 2, false},
                                           SquareCase{{5, 5}, {4, 4}, 2, true}, SquareCase{{0, 0}, {0, 0}, 0, true},
                                           SquareCase{{0.1f, 0}, {0, 0}, 0, false}));

TEST(HelperNames, EveryUpgradeTypeHasItsDisplayName) {
    // Raw numbers allow values without a name to be tried: 9 and 18 lie on either side of the
    // named range and 13 is a gap within it.
    const std::vector<std::pair<int, std::string>> table{
        {10, "Oil Tank"},    {11, "Drill Speed"}, {12, "Drill Power"}, {13, "Unknown"}, {14, "Bomb Gun"},
        {15, "Oil Driller"}, {16, "Oil Driller"}, {17, "Oil Driller"}, {9, "Unknown"},  {18, "Unknown"}};
    for (const auto& [value, name] : table)
        EXPECT_EQ(Helper::GetUpgradeTypeName(static_cast<UpgradeType>(value)), name) << value;
}

class HelperFlightTest : public Testing::QuarrixTest {
protected:
    void SetUp() override {
        QuarrixTest::SetUp();
        // Kept in the template scene, apart from the objects in play; Flying() relies on its
        // search not returning this template's own marker.
        model = engine::GameObject::Create("GoldModel", &engine::World::Get().templateScene());
        model->AddComponent<Testing::FlightMarker>();
        // Not 1, so a copy that keeps the template's scale can be told from one reset to full
        // size.
        model->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
        auto economy = MakeEconomy({{CurrencyType::Gold, 0.0f}});
        economy->EconomyData[0].Currency->Model = model;
        m_Kept.push_back(economy);
        Di().BindInstance(economy);
        Di().Inject(currencies);
        currencies.Initialize();
        source = engine::GameObject::Create("Source");
        source->transform().SetPosition({0, 1, 0});
        target = engine::GameObject::Create("Target");
        target->transform().SetPosition({6, 0, 4});
    }

    // Finds the copy in flight by its marker, or null if there is none. It takes the first match,
    // so it suits one flight at a time.
    engine::GameObject* Flying() {
        const auto markers = engine::FindObjectsOfType<Testing::FlightMarker>();
        return markers.empty() ? nullptr : &markers.front()->gameObject();
    }

    CurrencyManager currencies;
    engine::GameObject* model = nullptr;
    engine::GameObject* source = nullptr;
    engine::GameObject* target = nullptr;
};

TEST_F(HelperFlightTest, AFlightReturnsAfterAStepAndLandsRestsShrinksAndGoesBackToThePool) {
    // The call runs up to its first wait at once, so the copy already exists when it returns,
    // before any frame has passed.
    engine::Task<> flight =
        Helper::CurrencyAnimation(currencies, CurrencyType::Gold, source->transform(), target->transform());
    engine::GameObject* flying = Flying();
    ASSERT_NE(flying, nullptr);
    const engine::Vector3 start = flying->transform().position();
    // The start may be scattered by up to 0.5 around the source, but not in z; the small extra
    // absorbs rounding.
    EXPECT_LE(engine::Vector3::Distance(start, source->transform().position()), 0.5f + 1e-5f);
    EXPECT_EQ(start.z, 0.0f);
    EXPECT_EQ(flying->transform().localScale(), engine::Vector3(0.5f, 0.5f, 0.5f));

    // The task completes after about 0.05 s, long before the flight is over, so the checks after
    // it follow the clock and not the task.
    ASSERT_TRUE(FramesUntil([&] { return flight.IsCompleted(); }, 20));
    EXPECT_NEAR(engine::Time::time(), 0.05f, kDt);

    // By 0.76 s the copy is down at the target's height, within 1 of (6, 4) on x and z. It still
    // has its full scale at 1.7 s, is shrinking at 2.0 s and is back in the pool by 2.3 s.
    FramesUntil([] { return engine::Time::time() >= 0.76f; });
    const engine::Vector3 landed = flying->transform().position();
    EXPECT_FLOAT_EQ(landed.y, 0.0f);
    EXPECT_LE(std::hypot(landed.x - 6.0f, landed.z - 4.0f), 1.0f + 1e-5f);
    FramesUntil([] { return engine::Time::time() >= 1.7f; });
    EXPECT_EQ(flying->transform().localScale(), engine::Vector3(0.5f, 0.5f, 0.5f));
    FramesUntil([] { return engine::Time::time() >= 2.0f; });
    EXPECT_LT(flying->transform().localScale().x, 0.5f);
    EXPECT_GT(flying->transform().localScale().x, 0.0f);
    EXPECT_TRUE(flying->activeSelf());
    FramesUntil([] { return engine::Time::time() >= 2.3f; });
    EXPECT_FALSE(flying->activeSelf());
    EXPECT_EQ(engine::ObjectPool::CountInactive(*model), 1u);

    // The next flight gets the pooled copy back at the template's scale.
    Helper::CurrencyAnimation(currencies, CurrencyType::Gold, source->transform(), target->transform()).Forget();
    EXPECT_EQ(engine::ObjectPool::CountAll(*model), 1u);
    EXPECT_TRUE(flying->activeSelf());
    EXPECT_EQ(flying->transform().localScale(), engine::Vector3(0.5f, 0.5f, 0.5f));
}

TEST_F(HapticRepeatTest, PlaysTheCountOneDelayApart) {
    engine::Haptics::ClearRecorded();
    Helper::RepetetitveHaptic(engine::HapticPreset::MediumImpact, 3, 0.15f);
    // A count of 0 must play nothing; the different preset makes a stray event fail the check in
    // the loop below.
    Helper::RepetetitveHaptic(engine::HapticPreset::HeavyImpact, 0, 0.15f);
    // About 0.67 s, well past the last event at 0.30 s, so an unwanted fourth one at 0.45 s would
    // be caught.
    Frames(60);
    std::vector<float> times;
    for (const engine::HapticEvent& event : engine::Haptics::Recorded()) {
        EXPECT_EQ(event.preset, engine::HapticPreset::MediumImpact);
        times.push_back(event.time);
    }
    ASSERT_EQ(times.size(), 3u);
    // The first plays without a delay, so three events span two gaps: 0, 0.15 and 0.30 s.
    EXPECT_NEAR(times[0], 0.0f, 1e-6f);
    EXPECT_NEAR(times[1], 0.15f, kDt);
    EXPECT_NEAR(times[2], 0.30f, kDt);
}

} // namespace
} // namespace Project::Quarrix
