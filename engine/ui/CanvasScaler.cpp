/*
 * Turns a screen size into pixels per canvas unit by one of three rules: a constant factor, a
 * blend of width and height ratios, or the ratio of short sides. Non-positive sizes and factors
 * yield 1, which matters because Canvas::DriveRect divides by the result.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

ENGINE_REGISTER_COMPONENT(engine::CanvasScaler)

namespace engine {

void CanvasScaler::SetMatchWidthOrHeight(float value) noexcept {
    m_MatchWidthOrHeight = Mathf::Clamp01(value);
}

float CanvasScaler::ScaleForScreen(const Vector2& screenSize, const Vector2& reference, float match) {
    if (screenSize.x <= 0.0f || screenSize.y <= 0.0f || reference.x <= 0.0f || reference.y <= 0.0f)
        return 1.0f;
    // Blending in log space keeps a 2x wider and 2x narrower screen symmetric.
    const float logWidth = std::log2(screenSize.x / reference.x);
    const float logHeight = std::log2(screenSize.y / reference.y);
    // With reference 1080x1920, a 2160x1920 screen has logs 1 and 0; match 0.5 gives 2^0.5, about
    // 1.41, where a linear blend would give 1.5.
    return std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, Mathf::Clamp01(match)));
}

float CanvasScaler::ScaleForShortSide(const Vector2& screenSize, const Vector2& reference) {
    if (screenSize.x <= 0.0f || screenSize.y <= 0.0f || reference.x <= 0.0f || reference.y <= 0.0f)
        return 1.0f;
    // Orientation drops out: against 1080x1920, both 1440x2560 and 2560x1440 give 1440 / 1080,
    // about 1.33.
    return std::min(screenSize.x, screenSize.y) / std::min(reference.x, reference.y);
}

float CanvasScaler::ComputeScaleFactor(const Vector2& screenSize) const {
    if (m_UiScaleMode == ScaleMode::ConstantPixelSize)
        return m_ScaleFactor > 0.0f ? m_ScaleFactor : 1.0f;
    if (m_ScreenMatchMode == ScreenMatchMode::ShortSide)
        return ScaleForShortSide(screenSize, m_ReferenceResolution);
    return ScaleForScreen(screenSize, m_ReferenceResolution, m_MatchWidthOrHeight);
}

void CanvasScaler::Serialize(Fields& fields) {
    fields("m_UiScaleMode", m_UiScaleMode);
    fields("m_ReferenceResolution", m_ReferenceResolution);
    fields("m_MatchWidthOrHeight", m_MatchWidthOrHeight);
    fields("m_ScreenMatchMode", m_ScreenMatchMode);
    fields("m_ScaleFactor", m_ScaleFactor);
    // Serialize fills the field directly, so the setter's clamp is repeated.
    m_MatchWidthOrHeight = Mathf::Clamp01(m_MatchWidthOrHeight);
}

} // namespace engine
