#include "Novu/Extensions/FloatExtensions.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace Novu::Extensions::FloatExtensions {

float Remap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

bool IsBetween(float value, float lower, float upper, bool inclusive) {
    return inclusive ? lower <= value && value <= upper : lower < value && value < upper;
}

float PercentToRatio(float value) {
    return value * 0.01f;
}

int DigitCount(float value) {
    if (value == 0.0f)
        return 1;
    return engine::Mathf::FloorToInt(std::log10(std::fabs(value)) + 1.0f);
}

} // namespace Novu::Extensions::FloatExtensions
