// The shortcut tweens: transform moves, scales and rotations, jumps, shakes, punches, paths, the generic colour,
// fade, slider and size shortcuts, delayed calls and value tweens of every type.
#include "EngineTest.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    // The tolerance bounds the straight-line distance between the points, not each component on
    // its own. A NaN in either vector makes the comparison false, so it ends in the failure
    // branch.
    if (Vector3::Distance(actual, expected) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.ToString() << " is not within " << tolerance << " of "
                                         << expected.ToString();
}

::testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected, float degrees = 0.05f) {
    // Comparing by the angle between the rotations gives one figure in degrees, so the tolerance
    // means the same whichever axis the rotation turns about.
    const float angle = Quaternion::Angle(actual, expected);
    if (angle <= degrees)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rotations differ by " << angle << " degrees";
}

// A child at local (1, 2, 3) under a parent at x = 10, so its world position is (11, 2, 3). The
// gap of 10 on x is what lets a test tell a world tween from a local one.
class TweenShortcuts : public testing::EngineTest {
protected:
    // The base set-up comes first because the rest creates objects and seeds engine state. The
    // fixed seed makes every run draw the same numbers from Random, which keeps the measured shake
    // distances repeatable.
    void SetUp() override {
        EngineTest::SetUp();
        Random::InitState(1234);
        parent = &GameObject::Create("Parent")->transform();
        parent->SetPosition(Vector3(10.0f, 0.0f, 0.0f));
        GameObject* child = GameObject::Create("Child");
        subject = &child->transform();
        subject->SetParent(parent, false);
        // Set after the parenting, so these numbers are read against the parent and not against
        // the world.
        subject->SetLocalPosition(Vector3(1.0f, 2.0f, 3.0f));
    }
    // With the default frame of 0.1 seconds, Step(5) is half a second of tween time.
    void Step(int frames, float dt = 0.1f) { Frames(frames, dt); }

    Transform* parent = nullptr;
    Transform* subject = nullptr;
};

// One shortcut under test: make starts the tween, read picks the space or property it should have
// changed, and expected is that property's value once the tween has ended.
struct MoveRow {
    const char* name;
    std::function<Tween(Transform&)> make;
    std::function<Vector3(Transform&)> read;
    Vector3 expected;
};

TEST_F(TweenShortcuts, TransformMovesAndScalesReachTheirEnds) {
    auto world = [](Transform& t) { return t.position(); };
    auto local = [](Transform& t) { return t.localPosition(); };
    auto scale = [](Transform& t) { return t.localScale(); };
    // Single-axis rows keep the other two axes at their starting values: MoveX to 7 turns world
    // (11, 2, 3) into (7, 2, 3), while LocalMoveX to 5 turns local (1, 2, 3) into (5, 2, 3). The
    // snapped row aims at (4.4, 5.6, 6) and has to land on whole numbers, (4, 6, 6).
    const std::vector<MoveRow> rows = {
        {"Move", [](Transform& t) { return Tweens::Move(t, Vector3(4.0f, 5.0f, 6.0f), 0.5f); }, world, {4, 5, 6}},
        {"MoveX", [](Transform& t) { return Tweens::MoveX(t, 7.0f, 0.5f); }, world, {7, 2, 3}},
        {"MoveY", [](Transform& t) { return Tweens::MoveY(t, 8.0f, 0.5f); }, world, {11, 8, 3}},
        {"MoveZ", [](Transform& t) { return Tweens::MoveZ(t, 9.0f, 0.5f); }, world, {11, 2, 9}},
        {"LocalMove",
         [](Transform& t) { return Tweens::LocalMove(t, Vector3(1.0f, 1.0f, 1.0f), 0.5f); },
         local,
         {1, 1, 1}},
        {"LocalMoveX", [](Transform& t) { return Tweens::LocalMoveX(t, 5.0f, 0.5f); }, local, {5, 2, 3}},
        {"LocalMoveY", [](Transform& t) { return Tweens::LocalMoveY(t, 6.0f, 0.5f); }, local, {1, 6, 3}},
        {"LocalMoveZ", [](Transform& t) { return Tweens::LocalMoveZ(t, 7.0f, 0.5f); }, local, {1, 2, 7}},
        {"Scale(float)", [](Transform& t) { return Tweens::Scale(t, 2.0f, 0.5f); }, scale, {2, 2, 2}},
        {"Scale(vector)",
         [](Transform& t) { return Tweens::Scale(t, Vector3(1.0f, 2.0f, 3.0f), 0.5f); },
         scale,
         {1, 2, 3}},
        {"ScaleX", [](Transform& t) { return Tweens::ScaleX(t, 3.0f, 0.5f); }, scale, {3, 1, 1}},
        {"ScaleY", [](Transform& t) { return Tweens::ScaleY(t, 3.0f, 0.5f); }, scale, {1, 3, 1}},
        {"ScaleZ", [](Transform& t) { return Tweens::ScaleZ(t, 3.0f, 0.5f); }, scale, {1, 1, 3}},
        {"Move snapped",
         [](Transform& t) { return Tweens::Move(t, Vector3(4.4f, 5.6f, 6.0f), 0.5f, true); },
         world,
         {4, 6, 6}},
    };
    for (const MoveRow& row : rows) {
        // The rows share one transform, so each starts by undoing the last. Without this, MoveY
        // would find x still at 7 from the row before, not 11.
        subject->SetLocalPosition(Vector3(1.0f, 2.0f, 3.0f));
        subject->SetLocalScale(Vector3::one());
        Tween tween = row.make(*subject);
        // The target is the transform itself, not its game object.
        EXPECT_EQ(tween.target(), subject) << row.name;
        // Five frames of 0.1 add up to the 0.5 second duration, so the tween has to reach its end
        // in the fifth frame and not one later.
        Step(5);
        EXPECT_TRUE(Near(row.read(*subject), row.expected)) << row.name;
        EXPECT_FALSE(tween.IsActive()) << row.name;
    }
}

TEST_F(TweenShortcuts, AxisTweensOfOneTransformRunTogether) {
    // The x tween outlives the y tween by two frames. If it wrote a whole position remembered from
    // its start, those frames would put y back to 2, so the 6 below shows that each tween writes
    // only its own axis.
    Tweens::LocalMoveX(*subject, 5.0f, 0.5f);
    Tweens::LocalMoveY(*subject, 6.0f, 0.3f);
    Step(5);
    EXPECT_TRUE(Near(subject->localPosition(), Vector3(5.0f, 6.0f, 3.0f)));
}

TEST_F(TweenShortcuts, FastRotationTakesTheShortWayAndFastBeyond360TurnsThroughTheAngles) {
    subject->SetRotation(Quaternion::identity());
    // 270 and -90 degrees are the same orientation, so the end cannot show which way the turn
    // went. The half-time check can: -45 by the short way, 135 by the long one.
    Tweens::Rotate(*subject, Vector3(0.0f, 270.0f, 0.0f), 1.0f).SetEase(Ease::Linear);
    Step(5);
    EXPECT_TRUE(SameRotation(subject->rotation(), Quaternion::Euler(0.0f, -45.0f, 0.0f))) << "the short way is -90";
    Step(5);
    EXPECT_TRUE(SameRotation(subject->rotation(), Quaternion::Euler(0.0f, 270.0f, 0.0f)));

    subject->SetRotation(Quaternion::identity());
    // 450 degrees is a full turn plus 90. Going through the angles gives 225 at half time, where
    // the short way would give 45, and the end is the same orientation as 90.
    Tweens::Rotate(*subject, Vector3(0.0f, 450.0f, 0.0f), 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Step(5);
    EXPECT_TRUE(SameRotation(subject->rotation(), Quaternion::Euler(0.0f, 225.0f, 0.0f)));
    Step(5);
    EXPECT_TRUE(SameRotation(subject->rotation(), Quaternion::Euler(0.0f, 90.0f, 0.0f)));
}

TEST_F(TweenShortcuts, LocalRotationIsRelativeToTheParent) {
    // Turning the parent makes the local and world rotations differ, so a tween that wrote the
    // world rotation would fail the local check.
    parent->SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    subject->SetLocalRotation(Quaternion::identity());
    // A wagon tilt: out and back again, passing through the angles.
    Tweens::LocalRotate(*subject, Vector3(0.0f, 0.0f, 25.0f), 0.15f, RotateMode::FastBeyond360)
        .SetEase(Ease::OutBack, 2.0f);
    // Two frames make 0.2 seconds, past the 0.15 second duration. OutBack overshoots on its way,
    // so this also checks that the tween settles on 25 degrees and not on an overshot angle.
    Step(2);
    EXPECT_TRUE(SameRotation(subject->localRotation(), Quaternion::Euler(0.0f, 0.0f, 25.0f)));
    // The world rotation is the parent's rotation times the local one, in that order; swapping the
    // factors would tilt about a different axis.
    EXPECT_TRUE(SameRotation(subject->rotation(), Quaternion::Euler(0.0f, 90.0f, 0.0f) * Quaternion::Euler(0, 0, 25)));
    Tweens::LocalRotate(*subject, Vector3::zero(), 0.15f, RotateMode::FastBeyond360);
    Step(2);
    EXPECT_TRUE(SameRotation(subject->localRotation(), Quaternion::identity()));
}

TEST_F(TweenShortcuts, AJumpHopsAndLandsExactlyOnItsEndPoint) {
    // Without a parent, world and local positions are the same, so the expected points can be read
    // straight from the arguments.
    subject->SetParent(nullptr, false);
    subject->SetPosition(Vector3::zero());
    // One hop of height 2 over 4 units of x. With linear ease, half the time is half the way, x =
    // 2, and also the top of the hop, y = 2.
    Tweens::Jump(*subject, Vector3(4.0f, 0.0f, 0.0f), 2.0f, 1, 1.0f).SetEase(Ease::Linear);
    Step(5);
    EXPECT_TRUE(Near(subject->position(), Vector3(2.0f, 2.0f, 0.0f))) << "the top of the hop at half time";
    Step(5);
    EXPECT_EQ(subject->position(), Vector3(4.0f, 0.0f, 0.0f));

    // Three hops: back on the ground after each third, at full height in the middle of each.
    subject->SetPosition(Vector3::zero());
    // The end lies 3 units above the start, so the hop height is added to a steady climb. Each of
    // the three hops takes a third of a second, and a frame of a sixth of a second lands on a peak
    // or on a touchdown.
    Tweens::Jump(*subject, Vector3(0.0f, 3.0f, 6.0f), 1.0f, 3, 1.0f).SetEase(Ease::Linear);
    Step(1, 1.0f / 6.0f);
    // One sixth of the climb is 0.5 and the hop is at its full height of 1, so y is 1.5; z is a
    // sixth of 6.
    EXPECT_TRUE(Near(subject->position(), Vector3(0.0f, 0.5f + 1.0f, 1.0f), 1e-3f));
    Step(1, 1.0f / 6.0f);
    // After a third of the time the first hop is over and only the climb is left: y = 3 / 3 = 1
    // and z = 6 / 3 = 2.
    EXPECT_TRUE(Near(subject->position(), Vector3(0.0f, 1.0f, 2.0f), 1e-3f));
    Step(4, 1.0f / 6.0f);
    EXPECT_TRUE(Near(subject->position(), Vector3(0.0f, 3.0f, 6.0f), 1e-5f));
}

TEST_F(TweenShortcuts, ALocalJumpHopsAlongLocalYAndCanSnap) {
    // The hop of 0.3 above y = 2 reaches at most 2.3, which snaps back to 2, so snapping has to
    // apply to the height as well as to the way along x.
    Tween jump = Tweens::LocalJump(*subject, Vector3(2.0f, 2.0f, 3.0f), 0.3f, 3, 0.2f, true);
    std::vector<Vector3> seen;
    // The callback collects the position in each frame the tween updates, so the whole-number
    // check covers the points on the way and not just the landing.
    jump.OnUpdate([this, &seen] { seen.push_back(subject->localPosition()); });
    Step(3);
    for (const Vector3& p : seen)
        EXPECT_TRUE(p.x == std::round(p.x) && p.y == std::round(p.y) && p.z == std::round(p.z)) << p.ToString();
    EXPECT_EQ(subject->localPosition(), Vector3(2.0f, 2.0f, 3.0f));
}

// One shake with its own way to measure displacement: units for position and scale, degrees for
// rotation. The bound is in the same unit as the measure.
struct ShakeRow {
    const char* name;
    std::function<Tween(Transform&)> make;
    std::function<float(Transform&)> distanceFromStart;
    float bound; // the largest distance the strength allows
};

TEST_F(TweenShortcuts, AShakeMovesWithinItsStrengthAndEndsWhereItStarted) {
    const Vector3 startPosition = subject->localPosition();
    // A start other than identity, so a shake that ended by clearing the rotation would not pass
    // as having returned.
    const Quaternion startRotation = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    // The rotation bound is larger than the strength because the axes add up: 20 degrees on each
    // of three axes comes to about 20 * sqrt(3) = 34.6, just under 35.
    const std::vector<ShakeRow> rows = {
        {"position", [](Transform& t) { return Tweens::ShakePosition(t, 0.5f, 1.0f); },
         [startPosition](Transform& t) { return Vector3::Distance(t.localPosition(), startPosition); }, 1.0f},
        {"position, harmonic, no fade",
         [](Transform& t) {
             return Tweens::ShakePosition(t, 0.5f, 2.0f, 10, 90.0f, false, false, ShakeRandomnessMode::Harmonic);
         },
         [startPosition](Transform& t) { return Vector3::Distance(t.localPosition(), startPosition); }, 2.0f},
        {"scale", [](Transform& t) { return Tweens::ShakeScale(t, 0.3f, 0.1f, 10, 90.0f, false); },
         [](Transform& t) { return Vector3::Distance(t.localScale(), Vector3::one()); }, 0.1f},
        {"rotation", [](Transform& t) { return Tweens::ShakeRotation(t, 0.5f, 20.0f); },
         [startRotation](Transform& t) { return Quaternion::Angle(t.localRotation(), startRotation); }, 35.0f},
    };
    for (const ShakeRow& row : rows) {
        // Position, scale and rotation are all put back, since each row measures its distance from
        // these exact values.
        subject->SetLocalPosition(startPosition);
        subject->SetLocalScale(Vector3::one());
        subject->SetLocalRotation(startRotation);
        Tween shake = row.make(*subject);
        float largest = 0.0f;
        // The callback refers to locals of this loop pass, so the shake must end before the pass
        // does. Forty frames of a sixtieth make 0.67 seconds, more than the longest row's 0.5.
        shake.OnUpdate([&] { largest = std::max(largest, row.distanceFromStart(*subject)); });
        Step(40, 1.0f / 60.0f);
        EXPECT_FALSE(shake.IsActive()) << row.name;
        // The lower limit keeps a shake that barely moves from passing: at least 0.2 units for the
        // first row and 7 degrees for the rotation.
        EXPECT_GT(largest, row.bound * 0.2f) << row.name << ": it shook";
        // The extra 0.1 percent is room for float rounding at full strength.
        EXPECT_LE(largest, row.bound * 1.001f) << row.name;
        EXPECT_NEAR(row.distanceFromStart(*subject), 0.0f, 1e-3f) << row.name << ": back at the start";
    }
}

TEST_F(TweenShortcuts, AFadingShakeShrinksTowardsItsEnd) {
    float early = 0.0f, late = 0.0f;
    const Vector3 start = subject->localPosition();
    // The last argument turns the fade on; the harmonic row of the test above passes false in the
    // same place.
    Tween shake = Tweens::ShakePosition(*subject, 1.0f, 1.0f, 10, 90.0f, false, true);
    // The handle is assigned before this callback is set, so the captured reference is already a
    // live tween when Elapsed is read in it.
    shake.OnUpdate([&] {
        const float d = Vector3::Distance(subject->localPosition(), start);
        if (shake.Elapsed() < 0.3f)
            early = std::max(early, d);
        else if (shake.Elapsed() > 0.8f)
            late = std::max(late, d);
    });
    // One hundred frames of 0.01 seconds give many samples in both windows. The stretch from 0.3
    // to 0.8 seconds is ignored, so the two maxima are clearly apart in time.
    Step(100, 0.01f);
    EXPECT_GT(early, 0.6f);
    EXPECT_LT(late, 0.25f);
}

TEST_F(TweenShortcuts, APerAxisShakeMovesOnlyAlongItsAxes) {
    const Vector3 start = subject->localPosition();
    // A vector gives each axis its own strength. With zero on x and z, those two must hold their
    // starting values in every frame, which is why they are checked inside the callback and not
    // after the run.
    Tween shake = Tweens::ShakePosition(*subject, 0.5f, Vector3(0.0f, 2.0f, 0.0f));
    float largest = 0.0f;
    shake.OnUpdate([&] {
        const Vector3 p = subject->localPosition();
        EXPECT_FLOAT_EQ(p.x, start.x);
        EXPECT_FLOAT_EQ(p.z, start.z);
        // The shake goes both ways along y, so the size of the offset is taken without its sign.
        largest = std::max(largest, std::fabs(p.y - start.y));
    });
    Step(40, 1.0f / 60.0f);
    EXPECT_LE(largest, 2.0f);
    EXPECT_TRUE(Near(subject->localPosition(), start, 1e-5f));
}

TEST_F(TweenShortcuts, APunchGoesOutSwingsBackAndSettles) {
    // Elasticity decides how far the punch swings past its start: with 1 it goes well below zero,
    // with 0 it stays on the side it was punched to.
    for (float elasticity : {1.0f, 0.0f}) {
        subject->SetLocalPosition(Vector3::zero());
        // Both begin outside the range the punch can reach, so the first sample replaces them.
        float highest = -10.0f, lowest = 10.0f;
        Tween punch = Tweens::PunchPosition(*subject, Vector3(0.0f, 1.0f, 0.0f), 0.5f, 10, elasticity);
        punch.OnUpdate([&] {
            highest = std::max(highest, subject->localPosition().y);
            lowest = std::min(lowest, subject->localPosition().y);
        });
        // Frames of 0.005 seconds are short enough that some sample falls close to the peak of 1;
        // with coarse frames the highest value could be missed between two of them.
        Step(100, 0.005f);
        EXPECT_NEAR(highest, 1.0f, 0.05f) << elasticity;
        if (elasticity > 0.0f)
            EXPECT_LT(lowest, -0.5f) << "swings past the start";
        else
            EXPECT_GE(lowest, -1e-5f) << "never past the start";
        EXPECT_TRUE(Near(subject->localPosition(), Vector3::zero(), 1e-5f));
    }
    // A scale punch with one swing: out and back.
    Tweens::PunchScale(*subject, Vector3(1.0f, 1.0f, 0.0f), 0.5f, 2, 1.0f).SetEase(Ease::Linear);
    // Five frames of 0.05 reach the middle of the half second, the top of the swing: 1 + 1 = 2 on
    // x and y. The punch is 0 on z, so z stays at 1.
    Step(5, 0.05f);
    EXPECT_TRUE(Near(subject->localScale(), Vector3(2.0f, 2.0f, 1.0f)));
    Step(5, 0.05f);
    EXPECT_TRUE(Near(subject->localScale(), Vector3::one()));
}

TEST_F(TweenShortcuts, ALinearPathRunsThroughItsPointsAtConstantSpeed) {
    subject->SetParent(nullptr, false);
    subject->SetPosition(Vector3::zero());
    // The current position is the path's first point, so two points make two legs of 10 units
    // each, 20 in all. Constant speed then means 5 units for each quarter second.
    Tweens::Path(*subject, {Vector3(0.0f, 0.0f, 10.0f), Vector3(10.0f, 0.0f, 10.0f)}, 1.0f).SetEase(Ease::Linear);
    Step(1, 0.25f);
    EXPECT_TRUE(Near(subject->position(), Vector3(0.0f, 0.0f, 5.0f)));
    // At 0.75 seconds the distance is 15: the whole first leg and 5 units of the second.
    Step(2, 0.25f);
    EXPECT_TRUE(Near(subject->position(), Vector3(5.0f, 0.0f, 10.0f)));
    Step(1, 0.25f);
    EXPECT_EQ(subject->position(), Vector3(10.0f, 0.0f, 10.0f));
}

TEST_F(TweenShortcuts, ACatmullRomPathPassesThroughItsPointsInThreeDimensions) {
    subject->SetParent(nullptr, false);
    subject->SetPosition(Vector3::zero());
    // The points change on all three axes and y goes both up and down, so a path that flattened
    // one axis would miss them.
    const std::vector<Vector3> points = {Vector3(2.0f, 4.0f, 6.0f), Vector3(4.0f, 1.0f, 8.0f),
                                         Vector3(9.0f, -2.0f, 9.0f)};
    Tween path = Tweens::Path(*subject, points, 2.0f, PathType::CatmullRom, PathMode::Full3D, 10).SetEase(Ease::Linear);
    // Holds the nearest approach to each point, starting far away so that the first sample always
    // counts.
    std::vector<float> closest(points.size(), 1e9f);
    path.OnUpdate([&] {
        for (std::size_t i = 0; i < points.size(); ++i)
            closest[i] = std::min(closest[i], Vector3::Distance(subject->position(), points[i]));
    });
    // The straight legs add up to about 17.5 units, so 400 frames move the subject roughly 0.044
    // units each. A curve through a point therefore has a sample well within the 0.1 allowed
    // below.
    Step(400, 0.005f);
    for (std::size_t i = 0; i < points.size(); ++i)
        EXPECT_LT(closest[i], 0.1f) << "point " << i;
    EXPECT_TRUE(Near(subject->position(), points.back(), 1e-5f));
}

// Stand-ins for the UI types, which only need these members.
class FakeGroup : public Component {
public:
    // This type has an alpha pair and no colour, while the sprite below has a colour and no alpha.
    // Fade is called on both, so it must work through either pair.
    float alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = alpha; }

private:
    float m_Alpha = 1.0f;
};

class FakeSprite : public Component {
public:
    Color color() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }

private:
    // Three different colour channels, so a fade that touched or mixed them would show.
    Color m_Color = Color(0.2f, 0.4f, 0.6f, 1.0f);
};

class FakeSlider : public Component {
public:
    float value() const { return m_Value; }
    void SetValue(float value) { m_Value = value; }

private:
    float m_Value = 1.0f;
};

class FakeRect : public Component {
public:
    Vector2 sizeDelta() const { return m_Size; }
    void SetSizeDelta(const Vector2& size) { m_Size = size; }

private:
    // Only the width is tweened to another value: 225 to 275 makes 250 at half time, while the
    // height is 100 at both ends.
    Vector2 m_Size = Vector2(225.0f, 100.0f);
};

TEST_F(TweenShortcuts, FadeColourSliderAndSizeTweenTheirTargets) {
    GameObject* ui = GameObject::Create("UI");
    auto* group = ui->AddComponent<FakeGroup>();
    auto* sprite = ui->AddComponent<FakeSprite>();
    auto* slider = ui->AddComponent<FakeSlider>();
    auto* rect = ui->AddComponent<FakeRect>();

    // This one keeps the default ease on purpose, unlike the other three. At half time the default
    // is three quarters of the way, so alpha is 1 - 0.75 = 0.25 where a linear fade would give
    // 0.5.
    Tween fadeGroup = Tweens::Fade(*group, 0.0f, 1.0f);
    Tweens::Fade(*sprite, 0.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::SliderValue(*slider, 0.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::SizeDelta(*rect, Vector2(275.0f, 100.0f), 1.0f).SetEase(Ease::Linear);
    // The target is the component, not the game object that owns it.
    EXPECT_EQ(fadeGroup.target(), group);
    Step(5);
    EXPECT_NEAR(group->alpha(), 0.25f, 1e-5f) << "default ease at half time";
    EXPECT_NEAR(sprite->color().a, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(sprite->color().r, 0.2f) << "a fade leaves the colour";
    EXPECT_NEAR(slider->value(), 0.5f, 1e-5f);
    EXPECT_NEAR(rect->sizeDelta().x, 250.0f, 1e-3f);
    Step(5);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(sprite->color().a, 0.0f);

    // Unlike the fade, a colour tween drives all four channels, so alpha comes back from 0 to 1
    // here.
    Tweens::Color(*sprite, Color(1.0f, 0.0f, 0.0f, 1.0f), 0.2f);
    Step(2);
    EXPECT_EQ(sprite->color(), Color(1.0f, 0.0f, 0.0f, 1.0f));

    // Its component destroyed, a fade dies without touching it.
    Tween late = Tweens::Fade(*group, 1.0f, 1.0f);
    Step(1);
    // Takes the components along with the game object, so group must not be read after this line;
    // only the tween's handle is.
    Object::DestroyImmediate(ui);
    Step(2);
    EXPECT_FALSE(late.IsActive());
}

TEST_F(TweenShortcuts, ADelayedCallRunsOnceAfterItsDelay) {
    int calls = 0, unscaledCalls = 0;
    Tweens::DelayedCall(0.5f, [&calls] { ++calls; });
    Tweens::DelayedCall(
        0.5f, [&unscaledCalls] { ++unscaledCalls; }, true);
    // Four frames are 0.4 seconds, just short of the delay, and the fifth reaches it. Both calls
    // must run in that frame, neither earlier.
    Step(4);
    EXPECT_EQ(calls, 0);
    Step(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(unscaledCalls, 1);
    // The scale drops to zero only after the first two calls have run, so it affects just the pair
    // made below.
    Time::SetTimeScale(0.0f);
    int paused = 0, pausedUnscaled = 0;
    Tweens::DelayedCall(0.2f, [&paused] { ++paused; });
    Tweens::DelayedCall(
        0.2f, [&pausedUnscaled] { ++pausedUnscaled; }, true);
    // Ten frames are a full second of unscaled time, five times the delay: enough to show that the
    // unscaled call does not repeat and that the scaled one gets no time at all.
    Step(10);
    EXPECT_EQ(paused, 0);
    EXPECT_EQ(pausedUnscaled, 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenShortcuts, ValueTweensOfEveryType) {
    int number = 0;
    Vector2 v2{};
    Vector4 v4{};
    Color colour = Color(0.0f, 0.0f, 0.0f, 0.0f);
    Quaternion q = Quaternion::identity();
    // The getters and setters refer to locals of this test, so every tween has to end before it
    // returns; all of them last one second, which the two steps below fill exactly.
    Tweens::To([&] { return number; }, [&](int v) { number = v; }, 10, 1.0f).SetEase(Ease::Linear);
    Tweens::To([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2(2.0f, 4.0f), 1.0f).SetEase(Ease::Linear);
    Tweens::To([&] { return v4; }, [&](Vector4 v) { v4 = v; }, Vector4(1.0f, 2.0f, 3.0f, 4.0f), 1.0f)
        .SetEase(Ease::Linear);
    Tweens::To([&] { return colour; }, [&](Color v) { colour = v; }, Color(1.0f, 1.0f, 1.0f, 1.0f), 1.0f)
        .SetEase(Ease::Linear);
    Tweens::To([&] { return q; }, [&](Quaternion v) { q = v; }, Quaternion::Euler(0.0f, 90.0f, 0.0f), 1.0f)
        .SetEase(Ease::Linear);
    // After 0.3 of the second each value is 0.3 of the way: 3 of 10, 1.2 of 4, and 27 of 90
    // degrees. The integer passes through float progress and must still come out whole.
    Step(3);
    EXPECT_EQ(number, 3);
    EXPECT_NEAR(v2.y, 1.2f, 1e-5f);
    EXPECT_NEAR(v4.w, 1.2f, 1e-5f);
    EXPECT_NEAR(colour.g, 0.3f, 1e-5f);
    EXPECT_TRUE(SameRotation(q, Quaternion::Euler(0.0f, 27.0f, 0.0f)));
    // The tenth frame ends them all, and the last write must be the end value itself, so most of
    // the checks below allow no tolerance.
    Step(7);
    EXPECT_EQ(number, 10);
    EXPECT_EQ(v2, Vector2(2.0f, 4.0f));
    EXPECT_EQ(v4, Vector4(1.0f, 2.0f, 3.0f, 4.0f));
    EXPECT_EQ(colour, Color(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_TRUE(SameRotation(q, Quaternion::Euler(0.0f, 90.0f, 0.0f)));
}

} // namespace
} // namespace engine
