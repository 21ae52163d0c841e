#include "engine/camera/CameraBlend.h"

#include "engine/content/Fields.h"
#include "engine/math/Mathf.h"

template <> struct engine::EnumNames<engine::CameraBlend::Style> {
    static constexpr std::array<engine::EnumEntry, 7> entries{
        {{0, "Cut"}, {1, "EaseInOut"}, {2, "EaseIn"}, {3, "EaseOut"}, {4, "HardIn"}, {5, "HardOut"}, {6, "Linear"}}};
};

namespace engine {

float CameraBlend::Evaluate(float t) const {
    t = Mathf::Clamp01(t);
    switch (style) {
    case Style::Cut:
        return 1.0f;
    case Style::EaseInOut:
        return t * t * (3.0f - 2.0f * t);
    case Style::EaseIn: // leaves the outgoing shot at full speed, settles into the incoming one
        return t * (2.0f - t);
    case Style::EaseOut: // leaves the outgoing shot gently, arrives at full speed
        return t * t;
    case Style::HardIn:
        return t * t * t;
    case Style::HardOut: {
        const float u = 1.0f - t;
        return 1.0f - u * u * u;
    }
    case Style::Linear:
        break;
    }
    return t;
}

void CameraBlend::Serialize(Fields& f) {
    f("m_Style", style);
    f("m_Time", time);
}

void CustomCameraBlend::Serialize(Fields& f) {
    f("m_From", from);
    f("m_To", to);
    f("m_Blend", blend);
}

} // namespace engine
