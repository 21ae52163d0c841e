#pragma once
// One key of an AnimationCurve: a value at a time with the curve's slope arriving at (in) and leaving (out) it.
namespace engine {

class Fields;

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float keyTime, float keyValue) : time(keyTime), value(keyValue) {}
    constexpr Keyframe(float keyTime, float keyValue, float in, float out)
        : time(keyTime), value(keyValue), inTangent(in), outTangent(out) {}

    void Serialize(Fields& fields);
};

} // namespace engine
