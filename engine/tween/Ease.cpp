/*
 * Turns linear progress into eased progress with one formula per Ease value, and names those
 * values. The short EvaluateEase() picks the shape parameters for the family and hands over to the
 * long one, whose switch computes the curve or calls a helper above it. No state is kept between
 * calls. Progress is not clamped on entry, so Linear returns 1.2 for 1.2. A new Ease value needs a
 * case in both switches, or it runs as linear and is named "Unknown".
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2.0f;

float Pow(float t, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i)
        r *= t;
    return r;
}

float InPow(float t, int n) {
    return Pow(t, n);
}
float OutPow(float t, int n) {
    return 1.0f - Pow(1.0f - t, n);
}
float InOutPow(float t, int n) {
    // The factor 2^(n-1) makes the halves meet at 0.5. For n = 2, t = 0.25 gives 2 * 0.0625 =
    // 0.125 and t = 0.75 gives 1 - 0.25 * 0.5 = 0.875.
    if (t < 0.5f)
        return Pow(2.0f, n - 1) * Pow(t, n);
    return 1.0f - Pow(-2.0f * t + 2.0f, n) * 0.5f;
}

// Four arcs of one parabola. n is d squared, so the first arc reaches 1 at t = 1 / d; each later
// arc is centred by the shift of t and raised so that its edges touch 1 again. At t = 1 the last
// shift leaves 0.125 / d, and 0.015625 + 0.984375 = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d)
        return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
float InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}

// Penner's elastic: an amplitude below 1 is raised to 1 (the curve must still reach 1).
struct Elastic {
    float amplitude;
    float period;
    // The phase offset that makes Wave(0) equal -1 / amplitude, so that the curves below arrive at
    // their end value where the exponential factor is 1.
    float shift;
    Elastic(float a, float p) : amplitude(a), period(p) {
        if (amplitude < 1.0f) {
            amplitude = 1.0f;
            shift = period / 4.0f;
        } else {
            // For amplitude 2, asin(0.5) is a twelfth of a turn and the shift is period / 12.
            shift = period / kTwoPi * std::asin(1.0f / amplitude);
        }
    }
    // Divides by the period, so callers replace a zero or negative one before building an Elastic.
    float Wave(float u) const { return std::sin((u - shift) * kTwoPi / period); }
};

float InElastic(float t, float a, float p) {
    // Without this test the curve would miss 0: with amplitude 1 and period 0.3, t = 0 would give
    // about -0.0005, as the exponential is still 2^-10 there.
    if (t <= 0.0f)
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    const Elastic e(a, p > 0.0f ? p : 0.3f);
    const float u = t - 1.0f;
    return -(e.amplitude * std::exp2(10.0f * u) * e.Wave(u));
}
float OutElastic(float t, float a, float p) {
    if (t <= 0.0f)
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    const Elastic e(a, p > 0.0f ? p : 0.3f);
    return e.amplitude * std::exp2(-10.0f * t) * e.Wave(t) + 1.0f;
}
float InOutElastic(float t, float a, float p) {
    if (t <= 0.0f)
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    const Elastic e(a, p > 0.0f ? p : 0.45f);
    const float u = t * 2.0f - 1.0f;
    // Both halves give 0.5 at u = 0, where amplitude times wave is -1.
    if (u < 0.0f)
        return -0.5f * e.amplitude * std::exp2(10.0f * u) * e.Wave(u);
    return e.amplitude * std::exp2(-10.0f * u) * e.Wave(u) * 0.5f + 1.0f;
}

// Stays below zero until t passes s / (s + 1), about 0.63 for the default overshoot, dipping to
// about -0.1. With s = 0 it is a plain cubic.
float InBack(float t, float s) {
    return t * t * ((s + 1.0f) * t - s);
}
float OutBack(float t, float s) {
    const float u = t - 1.0f;
    return u * u * ((s + 1.0f) * u + s) + 1.0f;
}
float InOutBack(float t, float s) {
    // Each half is scaled by 0.5, which would shrink the overshoot too; the larger s2 makes up for
    // it, so the default still dips by about 0.1.
    const float s2 = s * 1.525f;
    float u = t * 2.0f;
    if (u < 1.0f)
        return 0.5f * (u * u * ((s2 + 1.0f) * u - s2));
    u -= 2.0f;
    return 0.5f * (u * u * ((s2 + 1.0f) * u + s2) + 2.0f);
}

} // namespace

// The third argument is an amplitude to elastic eases and an overshoot to back eases, hence the
// split. A period of 0 lets each elastic helper use its own default.
float EvaluateEase(Ease ease, float t) {
    switch (ease) {
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic:
        return EvaluateEase(ease, t, 1.0f, 0.0f);
    default:
        return EvaluateEase(ease, t, kDefaultOvershoot, 0.0f);
    }
}

float EvaluateEase(Ease ease, float t, float overshootOrAmplitude, float period) {
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * kHalfPi);
    case Ease::OutSine:
        return std::sin(t * kHalfPi);
    case Ease::InOutSine:
        return -0.5f * (std::cos(kPi * t) - 1.0f);
    case Ease::InQuad:
        return InPow(t, 2);
    case Ease::OutQuad:
        return OutPow(t, 2);
    case Ease::InOutQuad:
        return InOutPow(t, 2);
    case Ease::InCubic:
        return InPow(t, 3);
    case Ease::OutCubic:
        return OutPow(t, 3);
    case Ease::InOutCubic:
        return InOutPow(t, 3);
    case Ease::InQuart:
        return InPow(t, 4);
    case Ease::OutQuart:
        return OutPow(t, 4);
    case Ease::InOutQuart:
        return InOutPow(t, 4);
    case Ease::InQuint:
        return InPow(t, 5);
    case Ease::OutQuint:
        return OutPow(t, 5);
    case Ease::InOutQuint:
        return InOutPow(t, 5);
    case Ease::InExpo:
        // The exponential alone gives 2^-10, about 0.001, at t = 0, so that end is set by hand.
        return t <= 0.0f ? 0.0f : std::exp2(10.0f * (t - 1.0f));
    case Ease::OutExpo:
        return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
    case Ease::InOutExpo:
        if (t <= 0.0f)
            return 0.0f;
        if (t >= 1.0f)
            return 1.0f;
        return t < 0.5f ? 0.5f * std::exp2(20.0f * t - 10.0f) : 1.0f - 0.5f * std::exp2(-20.0f * t + 10.0f);
    case Ease::InCirc:
        // fmax keeps the root real when t goes past 1: the result holds at 1 instead of becoming
        // NaN.
        return 1.0f - std::sqrt(std::fmax(0.0f, 1.0f - t * t));
    case Ease::OutCirc: {
        const float u = t - 1.0f;
        return std::sqrt(std::fmax(0.0f, 1.0f - u * u));
    }
    case Ease::InOutCirc: {
        float u = t * 2.0f;
        if (u < 1.0f)
            return -0.5f * (std::sqrt(std::fmax(0.0f, 1.0f - u * u)) - 1.0f);
        u -= 2.0f;
        return 0.5f * (std::sqrt(std::fmax(0.0f, 1.0f - u * u)) + 1.0f);
    }
    case Ease::InElastic:
        return InElastic(t, overshootOrAmplitude, period);
    case Ease::OutElastic:
        return OutElastic(t, overshootOrAmplitude, period);
    case Ease::InOutElastic:
        return InOutElastic(t, overshootOrAmplitude, period);
    case Ease::InBack:
        return InBack(t, overshootOrAmplitude);
    case Ease::OutBack:
        return OutBack(t, overshootOrAmplitude);
    case Ease::InOutBack:
        return InOutBack(t, overshootOrAmplitude);
    case Ease::InBounce:
        return InBounce(t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        // Each half plays a whole bounce at double speed and half height.
        return t < 0.5f ? InBounce(t * 2.0f) * 0.5f : OutBounce(t * 2.0f - 1.0f) * 0.5f + 0.5f;
    }
    // Reached only by a value that is no enumerator.
    return t;
}

// Returns string literals: never null, valid for the whole run, not to be freed.
const char* EaseName(Ease ease) {
    switch (ease) {
    case Ease::Linear:
        return "Linear";
    case Ease::InSine:
        return "InSine";
    case Ease::OutSine:
        return "OutSine";
    case Ease::InOutSine:
        return "InOutSine";
    case Ease::InQuad:
        return "InQuad";
    case Ease::OutQuad:
        return "OutQuad";
    case Ease::InOutQuad:
        return "InOutQuad";
    case Ease::InCubic:
        return "InCubic";
    case Ease::OutCubic:
        return "OutCubic";
    case Ease::InOutCubic:
        return "InOutCubic";
    case Ease::InQuart:
        return "InQuart";
    case Ease::OutQuart:
        return "OutQuart";
    case Ease::InOutQuart:
        return "InOutQuart";
    case Ease::InQuint:
        return "InQuint";
    case Ease::OutQuint:
        return "OutQuint";
    case Ease::InOutQuint:
        return "InOutQuint";
    case Ease::InExpo:
        return "InExpo";
    case Ease::OutExpo:
        return "OutExpo";
    case Ease::InOutExpo:
        return "InOutExpo";
    case Ease::InCirc:
        return "InCirc";
    case Ease::OutCirc:
        return "OutCirc";
    case Ease::InOutCirc:
        return "InOutCirc";
    case Ease::InElastic:
        return "InElastic";
    case Ease::OutElastic:
        return "OutElastic";
    case Ease::InOutElastic:
        return "InOutElastic";
    case Ease::InBack:
        return "InBack";
    case Ease::OutBack:
        return "OutBack";
    case Ease::InOutBack:
        return "InOutBack";
    case Ease::InBounce:
        return "InBounce";
    case Ease::OutBounce:
        return "OutBounce";
    case Ease::InOutBounce:
        return "InOutBounce";
    }
    return "Unknown";
}

} // namespace engine
