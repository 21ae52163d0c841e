#pragma once
// Smoothing of a polyline: samples of one smooth curve per axis through every input point.
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

#include <span>
#include <vector>

class LineSmoother : public engine::Component {
public:
    // A span gets floor(length / segmentSize) - 1 evenly spaced samples in curve time; a segment size of 0 or
    // below or a count that is not finite gives none, and the count is capped so a tiny segment stays bounded.
    static std::vector<engine::Vector3> SmoothLine(std::span<const engine::Vector3> inputPoints, float segmentSize);

    static constexpr int kMaxSamplesPerSpan = 4096;
};
