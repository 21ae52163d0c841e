/*
 * Checks the throw that carries a currency piece into a deposit, first as arithmetic and then in a
 * simulated world. Two parameter tables feed CurrencyObject::LaunchVelocity; the result is judged
 * by following the arc with a separate formula, or by requiring no value where no finite speed
 * exists. The world tests take their stage from DepositFixture, wait for the deposit's restore
 * step and then step frames while a throw or collect task runs. They read the outcome from the
 * piece itself, the count label, the recorded popups and the preference store.
 */
#include "DepositFixture.h"

#include "Novu/Extensions/RigidbodyExtensions.h"

#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <optional>

namespace deposit_test {
namespace {

using ::testing::ElementsAre;

constexpr float kG = 9.81f;

// Where a body launched from `from` with `velocity` is when it has covered the horizontal distance to `target`.
Vector3 AtTargetDistance(const Vector3& from, const Vector3& velocity, const Vector3& target) {
    // Needs a velocity with a horizontal part, because the flight time divides by it. For
    // AlongPlusZ, d is 6 and the 45 degree solution has about 5.02 m/s both forward and up, so t
    // is about 1.19 s and the height is 2 + 6 - 7 = 1. The result follows the velocity's own
    // heading, so a wrong direction shows up as a miss.
    const float d = std::hypot(target.x - from.x, target.z - from.z);
    const float t = d / std::hypot(velocity.x, velocity.z);
    return Vector3(from.x + velocity.x * t, from.y + velocity.y * t - 0.5f * kG * t * t, from.z + velocity.z * t);
}

struct AimCase {
    const char* name;
    Vector3 from;
    Vector3 target;
    float angle;
};

class LaunchVelocityTest : public ::testing::TestWithParam<AimCase> {};

TEST_P(LaunchVelocityTest, TheArcPassesThroughTheAimPointWhateverItsDirection) {
    const AimCase& c = GetParam();
    const std::optional<Vector3> v = CurrencyObject::LaunchVelocity(c.from, c.target, c.angle, kG);
    ASSERT_TRUE(v.has_value());
    // The horizontal part points from the piece toward the aim point.
    const Vector3 offset(c.target.x - c.from.x, 0.0f, c.target.z - c.from.z);
    const Vector3 horizontal(v->x, 0.0f, v->z);
    EXPECT_NEAR(Vector3::Dot(horizontal.normalized(), offset.normalized()), 1.0f, 1e-5f);
    // Launched at the given angle above the horizon.
    EXPECT_NEAR(std::atan2(v->y, horizontal.magnitude()) * 57.29578f, c.angle, 1e-3f);
    const Vector3 reached = AtTargetDistance(c.from, *v, c.target);
    EXPECT_LT((reached - c.target).magnitude(), 1e-3f) << reached.ToString();
}

INSTANTIATE_TEST_SUITE_P(Table, LaunchVelocityTest,
                         ::testing::Values(AimCase{"AlongPlusZ", {0, 2, -6}, {0, 1, 0}, 45},
                                           AimCase{"AlongMinusZ", {0, 2, 6}, {0, 1, 0}, 45},
                                           AimCase{"AlongPlusX", {-5, 2, 0}, {0, 1, 0}, 40},
                                           AimCase{"AlongMinusX", {5, 0.5f, 0}, {0, 1, 0}, 60},
                                           AimCase{"Diagonal", {3, 3, -4}, {-1, 1, 2}, 30},
                                           AimCase{"BehindAndLeft", {2, 1, 7}, {-3, 1, -2}, 50}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

struct DegenerateCase {
    const char* name;
    Vector3 from;
    Vector3 target;
    float angle;
    bool expectsVelocity; // false: no finite speed
};

class LaunchVelocityEdgeTest : public ::testing::TestWithParam<DegenerateCase> {};

TEST_P(LaunchVelocityEdgeTest, NoHorizontalOffsetDropsAndImpossibleGeometryHasNoSpeed) {
    const DegenerateCase& c = GetParam();
    const std::optional<Vector3> v = CurrencyObject::LaunchVelocity(c.from, c.target, c.angle, kG);
    ASSERT_EQ(v.has_value(), c.expectsVelocity);
    if (v) {
        EXPECT_EQ(v->magnitude(), 0.0f) << "straight down, with speed 0";
        EXPECT_FALSE(std::isnan(v->x) || std::isnan(v->y) || std::isnan(v->z));
    }
}

// With no horizontal offset a drop at speed 0 is the answer, whether the piece starts above or
// below the aim point, but a start on the aim point itself has no defined speed. In
// AimAboveTheReach a 30 degree line rises about 0.29 m over the 0.5 m offset while the aim point
// is 6.8 m up, so gravity can only make the miss larger. At 90 degrees or more the arc makes no
// headway toward the target.
INSTANTIATE_TEST_SUITE_P(
    Table, LaunchVelocityEdgeTest,
    ::testing::Values(DegenerateCase{"StraightAbove", {0, 4, 0}, {0, 1, 0}, 45, true},
                      DegenerateCase{"StraightBelow", {0, 0.2f, 0}, {0, 1, 0}, 45, true},
                      DegenerateCase{"SamePoint", {0, 1, 0}, {0, 1, 0}, 45, false},
                      DegenerateCase{"AimAboveTheReach", {0.5f, 0.2f, 0}, {0, 7, 0}, 30, false},
                      DegenerateCase{"AtNinetyDegrees", {0, 2, -6}, {0, 1, 0}, 90, false},
                      DegenerateCase{"BeyondNinetyDegrees", {0, 2, -6}, {0, 1, 0}, 120, false},
                      DegenerateCase{
                          "NotANumber", {std::numeric_limits<float>::quiet_NaN(), 2, -6}, {0, 1, 0}, 45, false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

class CurrencyObjectTest : public DepositFixture {
protected:
    void SetUp() override {
        DepositFixture::SetUp();
        deposit->Setup(CurrencyType::Gold, 10, kDepositId);
        // Saves are held back until the restore has run, so a test that started earlier would wait
        // for a save under different rules.
        ASSERT_TRUE(FramesUntil([this] { return deposit->restored(); }, 120));
        popups.clear();
    }
};

TEST_F(CurrencyObjectTest, AThrownPieceFliesThroughTheAimPointAndIsHandedOverAfterThreeQuarters) {
    engine::GameObject* load = engine::GameObject::Create("LoadPoint");
    load->transform().SetPosition(Vector3(4.0f, 2.5f, -6.0f));
    CurrencyObject* co = Piece(CurrencyType::Gold, 7);
    co->transform().SetParent(&load->transform(), false);
    Novu::Extensions::RigidbodyExtensions::Reset(*co->Rb(), false);
    co->SetInteractable(false);

    const float start = engine::Time::time();
    // The call runs up to its first wait before it returns, which is why the piece must already be
    // marked as stored and detached from the load point with no frame stepped.
    engine::Task<> throwTask = co->StockToDeposit(*deposit, 45.0f);
    EXPECT_TRUE(co->Stored());
    EXPECT_EQ(co->transform().parent(), nullptr);
    const Vector3 aim = deposit->transform().position() + Vector3(0.0f, 1.0f, 0.0f);
    float nearest = 1e9f;
    float handedOver = -1.0f;
    // The closest approach is sampled once per frame, and the piece covers about 0.1 m between
    // samples near the aim point, hence the 0.25 m tolerance. The hand-over comes at 0.75 s, while
    // the flight to the aim point takes about 1.3 s.
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        nearest = std::min(nearest, (co->transform().position() - aim).magnitude());
        if (handedOver < 0.0f && throwTask.IsCompleted())
            handedOver = engine::Time::time() - start;
    }
    EXPECT_TRUE(throwTask.IsCompletedSuccessfully());
    EXPECT_LT(nearest, 0.25f);
    EXPECT_NEAR(handedOver, 0.75f, 0.02f);
    ASSERT_THAT(PopupTexts(), ElementsAre("+7"));
    EXPECT_NEAR(popups[0].second - start, 0.75f, 0.02f);
    EXPECT_EQ(popups[0].first.Icon, icons[CurrencyType::Gold].get());
    // Index 2 is Gold, because the fixture adds Coin, Silver and Gold in that order.
    EXPECT_EQ(popups[0].first.Color, currencies[2]->Color);
    // A piece takes one place in the pile whatever it is worth: this one has an amount of 7.
    EXPECT_EQ(CountText(), "1/10");
}

TEST_F(CurrencyObjectTest, AThrowWithNoFiniteSpeedDropsThePieceAtTheAimPoint) {
    deposit->transform().SetPosition(Vector3(0.0f, 6.0f, 0.0f)); // the aim point lies far above the reach
    CurrencyObject* co = Piece(CurrencyType::Gold, 1, Vector3(0.5f, 0.2f, 0.0f));
    engine::Task<> throwTask = co->StockToDeposit(*deposit, 30.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no finite throw"), 1u);
    // The aim point is 1 m above the deposit's position, so 6 becomes 7.
    EXPECT_EQ(co->transform().position(), Vector3(0.0f, 7.0f, 0.0f));
    EXPECT_EQ(co->Rb()->velocity(), Vector3::zero());
    ASSERT_TRUE(FramesUntil([&] { return throwTask.IsCompleted(); }, 90));
    EXPECT_EQ(CountText(), "1/10");
    ASSERT_TRUE(FramesUntil([] { return SavedCount() == 1; }, 400));
    const Vector3 p = co->transform().position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    // The key is spelled out to pin the stored format: 3 is the deposit id and 0 the index in the
    // pile. The fallback of -1 lies below the floor, so a missing key cannot pass for a resting
    // height.
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("CURRENCY_OBJECT_SAVE_DATA_3_0_localY", -1.0f), p.y);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(CurrencyObjectTest, CollectingShrinksFreezesAndReturnsAFullSizePieceToThePool) {
    CurrencyObject* co = Piece(CurrencyType::Gold, 1);
    Frames(5);
    engine::Task<> collect = co->DepositCollect();
    EXPECT_TRUE(co->Rb()->isKinematic());
    EXPECT_FALSE(co->Rb()->useGravity());
    ASSERT_TRUE(FramesUntil([&] { return collect.IsCompleted(); }, 30));
    EXPECT_TRUE(collect.IsCompletedSuccessfully());
    EXPECT_FALSE(co->gameObject().activeSelf());
    // The pool hands the same object out again, so a piece released at its shrunken size would
    // come back tiny.
    EXPECT_EQ(co->transform().localScale(), Vector3::one());
    EXPECT_EQ(engine::ObjectPool::CountInactive(*pieceTemplates.at(CurrencyType::Gold)), 1u);
}

} // namespace
} // namespace deposit_test
