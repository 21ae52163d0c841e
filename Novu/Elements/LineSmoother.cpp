#include "Novu/Elements/LineSmoother.h"

#include "engine/anim/AnimationCurve.h"
#include "engine/content/Registry.h"

#include <cmath>
#include <cstddef>

namespace {

// How many pieces a span of `distance` splits into (samples are one fewer).
int PiecesOf(float distance, float segmentSize) {
    if (!(segmentSize > 0.0f))
        return 0;
    const float ratio = distance / segmentSize;
    if (!std::isfinite(ratio))
        return 0;
    if (ratio >= static_cast<float>(LineSmoother::kMaxSamplesPerSpan + 1))
        return LineSmoother::kMaxSamplesPerSpan + 1;
    return static_cast<int>(ratio);
}

} // namespace

std::vector<engine::Vector3> LineSmoother::SmoothLine(std::span<const engine::Vector3> inputPoints, float segmentSize) {
    engine::AnimationCurve curveX, curveY, curveZ;
    for (std::size_t i = 0; i < inputPoints.size(); ++i) {
        const float time = static_cast<float>(i);
        curveX.AddKey(time, inputPoints[i].x);
        curveY.AddKey(time, inputPoints[i].y);
        curveZ.AddKey(time, inputPoints[i].z);
    }
    for (int k = 0; k < curveX.length(); ++k) {
        curveX.SmoothTangents(k, 0.0f);
        curveY.SmoothTangents(k, 0.0f);
        curveZ.SmoothTangents(k, 0.0f);
    }

    std::vector<engine::Vector3> output;
    for (std::size_t i = 0; i < inputPoints.size(); ++i) {
        output.push_back(inputPoints[i]);
        if (i + 1 >= inputPoints.size())
            break;
        const int pieces = PiecesOf(engine::Vector3::Distance(inputPoints[i], inputPoints[i + 1]), segmentSize);
        for (int j = 1; j < pieces; ++j) {
            const float time = static_cast<float>(i) + static_cast<float>(j) / static_cast<float>(pieces);
            output.emplace_back(curveX.Evaluate(time), curveY.Evaluate(time), curveZ.Evaluate(time));
        }
    }
    return output;
}

ENGINE_REGISTER_COMPONENT(LineSmoother)
