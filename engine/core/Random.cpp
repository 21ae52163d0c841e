/*
 * Draws every value from one shared generator, so a seed fixes the sequence and an extra draw
 * shifts what follows. The shape helpers map uniform floats onto circles, spheres and angles.
 */
#include "engine/core/Random.h"

#include "engine/math/Mathf.h"

#include <random>

namespace engine {
namespace {
std::mt19937& Engine() {
    static std::mt19937 engine(0x5eed1234u);
    return engine;
}
} // namespace

void Random::InitState(std::uint32_t seed) { Engine().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range returns without using up a draw.
    if (maxExclusive <= minInclusive)
        return minInclusive;
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(Engine());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive < minInclusive)
        return Range(maxInclusive, minInclusive);
    // Keeps 24 bits, which a float holds exactly: 0 gives t = 0 and 0xFFFFFF gives t = 1, so both
    // ends can occur.
    const float t = static_cast<float>(Engine()() & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
    return minInclusive + (maxInclusive - minInclusive) * t;
}

float Random::value() { return Range(0.0f, 1.0f); }

Vector2 Random::insideUnitCircle() {
    const float angle = Range(0.0f, 2.0f * Mathf::PI);
    // The square root spreads points evenly by area; a plain radius would crowd the centre.
    const float radius = Mathf::Sqrt(value());
    return Vector2(Mathf::Cos(angle) * radius, Mathf::Sin(angle) * radius);
}

Vector3 Random::onUnitSphere() {
    // Equal steps in z cover equal areas of a sphere, so a uniform z needs no correction.
    const float z = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2.0f * Mathf::PI);
    const float r = Mathf::Sqrt(1.0f - z * z);
    return Vector3(r * Mathf::Cos(angle), r * Mathf::Sin(angle), z);
}

Vector3 Random::insideUnitSphere() { return onUnitSphere() * Mathf::Pow(value(), 1.0f / 3.0f); }

Quaternion Random::rotation() {
    return Quaternion::Euler(Range(0.0f, 360.0f), Range(0.0f, 360.0f), Range(0.0f, 360.0f));
}

} // namespace engine
