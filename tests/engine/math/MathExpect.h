/*
 * Each helper returns a GoogleTest AssertionResult, so a test wraps it in EXPECT_TRUE and gets
 * both values in the failure message.
 */
#pragma once
// Tolerant comparisons for the math tests that print both values on failure.
#include "engine/math/Math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine::mathtest {

// The tolerance holds for each component, not for the distance. A NaN component makes its
// comparison false and so fails.
inline ::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

// Compares the components themselves, so q and -q count as different here.
inline ::testing::AssertionResult Near(const Quaternion& actual, const Quaternion& expected, float tolerance = 1e-5f) {
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance && std::fabs(actual.w - expected.w) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

// The same rotation, allowing q and -q.
inline ::testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected,
                                               float tolerance = 1e-5f) {
    // For unit quaternions |dot| is the cosine of half the angle between them. The default
    // tolerance of 1e-5 therefore accepts rotations up to about half a degree apart, much looser
    // than it looks.
    const float dot = std::fabs(Quaternion::Dot(actual, expected));
    if (dot >= 1.0f - tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not the rotation " << expected << " (|dot| " << dot << ")";
}

// Angles equal modulo 360.
inline ::testing::AssertionResult SameAngle(float actual, float expected, float tolerance = 1e-3f) {
    // DeltaAngle wraps the difference, so 350 and -10 are equal here.
    if (std::fabs(Mathf::DeltaAngle(actual, expected)) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not the angle " << expected;
}

} // namespace engine::mathtest
