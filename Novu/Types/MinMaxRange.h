#pragma once
// A float interval carried as one serialized field; nothing requires Min <= Max.
#include "engine/content/Fields.h"

namespace Novu::Types {

class MinMaxRange {
public:
    float Min = 0.0f;
    float Max = 0.0f;

    MinMaxRange() = default;
    MinMaxRange(float min, float max) : Min(min), Max(max) {}

    // A random value in [Min, Max], both ends included.
    float GetRandom() const;
    // Where `value` lies in the range as a fraction; not clamped (Min == Max divides by zero).
    float GetFraction(float value) const { return (value - Min) / (Max - Min); }
    float GetValueFromFraction(float value) const { return Min + (Max - Min) * value; }

    void Serialize(engine::Fields& f) {
        f("Min", Min);
        f("Max", Max);
    }
};

} // namespace Novu::Types
