#pragma once
// Scalar helpers with the engine's conventions: angles in degrees, half-to-even rounding, tolerant comparison.
#include <cmath>
#include <limits>

namespace engine {

struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive (denormal) float, as engines conventionally define it.
    static constexpr float Epsilon = 1.401298E-45f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // 0 when a == b, otherwise where value lies between a and b, clamped to [0, 1].
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    // Interpolates along the shorter way round the circle.
    static float LerpAngle(float a, float b, float t);

    static bool Approximately(float a, float b) {
        const float largest = Max(std::fabs(a), std::fabs(b));
        return std::fabs(b - a) < Max(1e-6f * largest, Epsilon * 8.0f);
    }

    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // Shortest signed difference target - current, in (-180, 180].
    static float DeltaAngle(float current, float target);
    // Wraps t into [0, length].
    static float Repeat(float t, float length);
    static float PingPong(float t, float length);
    static float SmoothStep(float from, float to, float t);
    // A critically damped spring towards target. There is no implicit frame time in this layer, so deltaTime is
    // always passed (and so is maxSpeed, Mathf::Infinity for none): a call with one argument fewer must not
    // compile and silently read the speed limit as the time step.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime);

    // Half to even: Round(2.5) == 2, Round(-0.5) == -0.
    static float Round(float value);
    // The int conversions saturate at the int range and give 0 for NaN instead of overflowing.
    static int RoundToInt(float value) { return ToIntSaturated(Round(value)); }
    static int FloorToInt(float value) { return ToIntSaturated(std::floor(value)); }
    static int CeilToInt(float value) { return ToIntSaturated(std::ceil(value)); }
    static float Floor(float value) { return std::floor(value); }
    static float Ceil(float value) { return std::ceil(value); }

    static constexpr float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }
    static float Abs(float value) { return std::fabs(value); }
    static constexpr int Abs(int value) { return value < 0 ? -value : value; }
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }

    static float Sqrt(float value) { return std::sqrt(value); }
    static float Pow(float value, float power) { return std::pow(value, power); }
    static float Sin(float radians) { return std::sin(radians); }
    static float Cos(float radians) { return std::cos(radians); }
    static float Tan(float radians) { return std::tan(radians); }
    static float Asin(float value) { return std::asin(value); }
    static float Acos(float value) { return std::acos(value); }
    static float Atan(float value) { return std::atan(value); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Exp(float power) { return std::exp(power); }
    static float Log(float value) { return std::log(value); }
    static float Log(float value, float base) { return std::log(value) / std::log(base); }
    static float Log10(float value) { return std::log10(value); }

    static constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
    // Powers of two are clamped to 2^30, the largest an int holds; values <= 0 give 0.
    static int NextPowerOfTwo(int value);
    // Ties go to the larger power.
    static int ClosestPowerOfTwo(int value);

private:
    static int ToIntSaturated(float integral);
};

} // namespace engine
