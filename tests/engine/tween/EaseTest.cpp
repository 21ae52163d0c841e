// Every ease against the published values of the classic easing equations.
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine {
namespace {

struct EaseRow {
    Ease ease;
    float atQuarter; // NAN where the quarter adds nothing to the half
    float atHalf;
};

const float kNone = std::nanf("");

// Values at 0.5 (and 0.25 for the in-out families, which all pass 0.5 at the half) as the standard formulas give
// them: back with overshoot 1.70158, elastic with amplitude 1 and period 0.3 (0.45 in-out), bounce with 7.5625/2.75.
const std::vector<EaseRow> kRows = {
    {Ease::Linear, 0.25f, 0.5f},
    {Ease::InSine, kNone, 0.29289322f},
    {Ease::OutSine, kNone, 0.70710678f},
    {Ease::InOutSine, 0.14644661f, 0.5f},
    {Ease::InQuad, kNone, 0.25f},
    {Ease::OutQuad, kNone, 0.75f},
    {Ease::InOutQuad, 0.125f, 0.5f},
    {Ease::InCubic, kNone, 0.125f},
    {Ease::OutCubic, kNone, 0.875f},
    {Ease::InOutCubic, 0.0625f, 0.5f},
    {Ease::InQuart, kNone, 0.0625f},
    {Ease::OutQuart, kNone, 0.9375f},
    {Ease::InOutQuart, 0.03125f, 0.5f},
    {Ease::InQuint, kNone, 0.03125f},
    {Ease::OutQuint, kNone, 0.96875f},
    {Ease::InOutQuint, 0.015625f, 0.5f},
    {Ease::InExpo, kNone, 0.03125f},
    {Ease::OutExpo, kNone, 0.96875f},
    {Ease::InOutExpo, 0.015625f, 0.5f},
    {Ease::InCirc, kNone, 0.13397460f},
    {Ease::OutCirc, kNone, 0.86602540f},
    {Ease::InOutCirc, 0.06698730f, 0.5f},
    {Ease::InElastic, kNone, -0.015625f},
    {Ease::OutElastic, kNone, 1.015625f},
    {Ease::InOutElastic, 0.01196944f, 0.5f},
    {Ease::InBack, kNone, -0.08769750f},
    {Ease::OutBack, kNone, 1.08769750f},
    {Ease::InOutBack, -0.09968184f, 0.5f},
    {Ease::InBounce, kNone, 0.234375f},
    {Ease::OutBounce, kNone, 0.765625f},
    {Ease::InOutBounce, 0.1171875f, 0.5f},
};

TEST(TweenEase, EveryEaseMatchesThePublishedValues) {
    EXPECT_EQ(kRows.size(), static_cast<std::size_t>(Ease::InOutBounce) + 1) << "every ease is in the table";
    for (const EaseRow& row : kRows) {
        const char* name = EaseName(row.ease);
        EXPECT_NEAR(EvaluateEase(row.ease, 0.0f), 0.0f, 1e-6f) << name;
        EXPECT_NEAR(EvaluateEase(row.ease, 0.5f), row.atHalf, 2e-6f) << name;
        EXPECT_NEAR(EvaluateEase(row.ease, 1.0f), 1.0f, 1e-6f) << name;
        if (!std::isnan(row.atQuarter)) {
            EXPECT_NEAR(EvaluateEase(row.ease, 0.25f), row.atQuarter, 2e-6f) << name;
        }
    }
}

TEST(TweenEase, BackEasesTakeTheirOvershoot) {
    // t^2 ((s + 1) t - s) with s = 2 at 0.5: 0.25 * (1.5 - 2).
    EXPECT_NEAR(EvaluateEase(Ease::InBack, 0.5f, 2.0f), -0.125f, 1e-6f);
    EXPECT_NEAR(EvaluateEase(Ease::OutBack, 0.5f, 2.0f), 1.125f, 1e-6f);
    EXPECT_NEAR(EvaluateEase(Ease::OutBack, 1.0f, 2.0f), 1.0f, 1e-6f);
    EXPECT_NEAR(EvaluateEase(Ease::InBack, 0.5f, 0.0f), 0.125f, 1e-6f) << "no overshoot is a cubic";
}

TEST(TweenEase, ElasticEasesTakeAmplitudeAndPeriod) {
    // A larger amplitude shifts the phase; an amplitude below 1 counts as 1.
    EXPECT_NEAR(EvaluateEase(Ease::OutElastic, 0.5f, 0.5f, 0.3f), 1.015625f, 1e-6f);
    const float stronger = EvaluateEase(Ease::OutElastic, 0.1f, 2.0f, 0.3f);
    const float standard = EvaluateEase(Ease::OutElastic, 0.1f);
    EXPECT_GT(stronger, standard);
    // Period 0 is the default period.
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::InElastic, 0.7f, 1.0f, 0.0f), EvaluateEase(Ease::InElastic, 0.7f));
    EXPECT_NE(EvaluateEase(Ease::InElastic, 0.7f, 1.0f, 0.5f), EvaluateEase(Ease::InElastic, 0.7f));
}

} // namespace
} // namespace engine
