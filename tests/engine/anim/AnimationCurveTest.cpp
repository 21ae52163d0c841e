/*
 * Checks curve evaluation, tangent smoothing and key order on plain values, with no engine world.
 * Smoothing and evaluation depend on each other: SmoothTangents sets a key's tangents from its
 * neighbours, and Evaluate then shapes the segments by those tangents. Key indices follow time
 * order, so adding or moving a key can shift the others.
 */
#include "engine/anim/AnimationCurve.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using engine::AnimationCurve;
using engine::Keyframe;

TEST(AnimationCurve, SmoothedCurvesPassExactlyThroughEveryKeyAndHoldOutside) {
    AnimationCurve curve;
    const float times[] = {0.0f, 1.0f, 2.0f, 3.5f, 4.0f};
    const float values[] = {1.0f, 3.0f, -2.0f, 0.1f, 0.1f};
    for (int i = 0; i < 5; ++i)
        curve.AddKey(times[i], values[i]);
    // Runs only after all keys are in, because each tangent depends on the keys on both sides.
    for (int i = 0; i < curve.length(); ++i)
        curve.SmoothTangents(i, 0.0f);
    // Compared exactly, not nearly: at a key's own time the curve must give the stored value.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(curve.Evaluate(times[i]), values[i]) << "key " << i;
    EXPECT_EQ(curve.Evaluate(-3.0f), 1.0f);
    EXPECT_EQ(curve.Evaluate(9.0f), 0.1f);
    // An empty curve gives 0, and a curve with a single key gives that key's value at any time.
    EXPECT_EQ(AnimationCurve().Evaluate(1.0f), 0.0f);
    EXPECT_EQ(AnimationCurve({Keyframe(2.0f, 5.0f)}).Evaluate(0.0f), 5.0f);
}

TEST(AnimationCurve, SegmentsFollowTheHermiteOfTheirTangents) {
    const AnimationCurve line = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
    for (float t : {0.25f, 0.5f, 1.0f, 1.75f})
        EXPECT_NEAR(line.Evaluate(t), 2.0f * t, 1e-6f);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-6f);
    // At s = 0.25 this is 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-6f); // 3s^2 - 2s^3
    EXPECT_EQ(AnimationCurve::Constant(0.0f, 1.0f, 7.0f).Evaluate(0.3f), 7.0f);
    // Tangents steer the segment: an out tangent of 4 from (0, 0) towards (1, 0) bulges upwards.
    const AnimationCurve bulge({Keyframe(0.0f, 0.0f, 0.0f, 4.0f), Keyframe(1.0f, 0.0f, 0.0f, 0.0f)});
    EXPECT_NEAR(bulge.Evaluate(0.5f), 0.5f, 1e-6f); // h10(0.5) * 4 = 0.125 * 4
}

TEST(AnimationCurve, SmoothTangentsBlendTheNeighbouringSlopesByWeight) {
    struct Case {
        int index;
        float weight;
        float tangent;
    };
    // Slopes: 1 into key 1, 2 out of it.
    const Case cases[] = {{1, 0.0f, 1.5f},  {1, -1.0f, 1.0f}, {1, 1.0f, 2.0f}, {1, 5.0f, 2.0f},
                          {1, 0.5f, 1.75f}, {0, 0.0f, 1.0f},  {2, 0.0f, 2.0f}};
    for (const auto& c : cases) {
        AnimationCurve curve({Keyframe(0, 0), Keyframe(1, 1), Keyframe(2, 3)});
        curve.SmoothTangents(c.index, c.weight);
        EXPECT_FLOAT_EQ(curve[c.index].inTangent, c.tangent) << "key " << c.index << " weight " << c.weight;
        EXPECT_FLOAT_EQ(curve[c.index].outTangent, c.tangent) << "key " << c.index << " weight " << c.weight;
    }
    // The slope is continuous across a smoothed key.
    AnimationCurve curve({Keyframe(0, 0), Keyframe(1, 1), Keyframe(2, 3)});
    for (int i = 0; i < 3; ++i)
        curve.SmoothTangents(i, 0.0f);
    const float h = 1e-3f;
    // Slopes measured just before and just after key 1 must both be near its tangent of 1.5; the
    // tolerance covers the bend within the small step.
    const float left = (curve.Evaluate(1.0f) - curve.Evaluate(1.0f - h)) / h;
    const float right = (curve.Evaluate(1.0f + h) - curve.Evaluate(1.0f)) / h;
    EXPECT_NEAR(left, 1.5f, 0.01f);
    EXPECT_NEAR(right, 1.5f, 0.01f);
}

TEST(AnimationCurve, KeysStaySortedThroughAddMoveAndRemove) {
    AnimationCurve curve;
    // AddKey returns the slot the key lands in, so the second key, being earlier, also gets 0.
    EXPECT_EQ(curve.AddKey(2.0f, 20.0f), 0);
    EXPECT_EQ(curve.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(curve.AddKey(1.0f, 10.0f), 1);
    EXPECT_EQ(curve.AddKey(1.0f, 99.0f), -1); // a key already sits there
    EXPECT_EQ(curve.length(), 3);
    EXPECT_EQ(curve[1].value, 10.0f);

    // Times 0, 1, 2 become 1, 2, 3: the moved key goes to the last slot and the others shift down.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(3.0f, 30.0f)), 2);
    EXPECT_EQ(curve[0].time, 1.0f);
    EXPECT_EQ(curve[2].value, 30.0f);
    // Moving onto another key's time keeps the moved key's old time.
    EXPECT_EQ(curve.MoveKey(2, Keyframe(1.0f, 31.0f)), 2);
    EXPECT_EQ(curve[2].time, 3.0f);
    EXPECT_EQ(curve[2].value, 31.0f);

    curve.RemoveKey(0);
    EXPECT_EQ(curve.length(), 2);
    EXPECT_EQ(curve[0].time, 2.0f);
    // Two keys are left, so index 2 is the first one out of range.
    EXPECT_THROW(curve.RemoveKey(2), std::out_of_range);
    EXPECT_THROW(curve.SmoothTangents(-1, 0.0f), std::out_of_range);

    // Keys given out of order are sorted by time.
    curve.SetKeys({Keyframe(5, 1), Keyframe(4, 2)});
    EXPECT_EQ(curve[0].time, 4.0f);
}

} // namespace
