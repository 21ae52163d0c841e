/*
 * Scalar routines for wrapping, easing, stepping and rounding. Repeat underlies the periodic ones:
 * PingPong folds its result, DeltaAngle recentres it around zero, and LerpAngle and
 * MoveTowardsAngle work from DeltaAngle's signed difference. ToIntSaturated expects a value that
 * has already been rounded.
 */
#include "engine/math/Mathf.h"

#include <climits>

namespace engine {

float Mathf::Repeat(float t, float length) {
    // Floor, not truncation, makes negative t wrap upward: Repeat(-30, 360) is -30 + 360 = 330.
    // The clamp catches results that rounding pushes just outside the range.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // With length 3, t = 4 gives 3 - |4 - 3| = 2, on the way back down.
    return length - std::fabs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 10 to 350 the wrapped difference is 340, which becomes -20.
    if (delta > 180.0f)
        delta -= 360.0f;
    return delta;
}

float Mathf::LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta)
        return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta)
        return target;
    // The goal is current + delta, not target, so 350 towards 10 by 5 gives 355 instead of 345.
    // The result is not wrapped.
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Polynomial approximation of exp(-x).
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    // Chasing a goal at most maxChange away is what limits the speed; the real target is kept for
    // the overshoot test.
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the original target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::Round(float value) {
    if (!std::isfinite(value))
        return value;
    const float floored = std::floor(value);
    const float diff = value - floored;
    float result;
    if (diff > 0.5f)
        result = floored + 1.0f;
    else if (diff < 0.5f)
        result = floored;
    else
        result = std::fmod(floored, 2.0f) == 0.0f ? floored : floored + 1.0f;
    // Keep the sign of zero: -0.4 and -0.5 round to -0.
    return std::copysign(result, value);
}

int Mathf::ToIntSaturated(float integral) {
    if (std::isnan(integral))
        return 0;
    // 2^31 is exact as a float while INT_MAX is not, hence >= here and a strict < for -2^31, which
    // fits an int.
    if (integral >= 2147483648.0f)
        return INT_MAX;
    if (integral < -2147483648.0f)
        return INT_MIN;
    return static_cast<int>(integral);
}

int Mathf::NextPowerOfTwo(int value) {
    if (value <= 0)
        return 0;
    if (value > (1 << 30))
        return 1 << 30;
    int power = 1;
    while (power < value)
        power <<= 1;
    return power;
}

int Mathf::ClosestPowerOfTwo(int value) {
    if (value <= 0)
        return 0;
    const int next = NextPowerOfTwo(value);
    if (next < value) // saturated
        return next;
    const int previous = next >> 1;
    // For 5 the distances are 3 and 1, giving 4; for 6 they tie at 2, giving 8.
    return (next - value) > (value - previous) ? previous : next;
}

} // namespace engine
