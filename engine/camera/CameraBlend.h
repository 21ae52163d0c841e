#pragma once
// How the brain moves from one virtual camera to the next: a cut, or a blend of a given length along a curve.
#include <string>

namespace engine {

class Fields;

struct CameraBlend {
    enum class Style { Cut = 0, EaseInOut = 1, EaseIn = 2, EaseOut = 3, HardIn = 4, HardOut = 5, Linear = 6 };

    Style style = Style::EaseInOut;
    float time = 2.0f; // seconds; 0 (or less) cuts

    bool isCut() const noexcept { return style == Style::Cut || time <= 0.0f; }
    // The blend's progress curve: 0 at t = 0, 1 at t = 1.
    float Evaluate(float t) const;
    void Serialize(Fields& fields);
};

// A blend used between two particular cameras (by object name; "**ANY CAMERA**" matches any).
struct CustomCameraBlend {
    std::string from;
    std::string to;
    CameraBlend blend;
    void Serialize(Fields& fields);
};

} // namespace engine
