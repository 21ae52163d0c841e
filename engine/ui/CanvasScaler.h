#pragma once
// Scales a screen-space canvas with the screen: UI authored for the reference resolution keeps its proportions on
// any screen, matched to the width, the height or a blend of the two, or to the screen's short side whichever way
// the screen is turned.
#include "engine/content/Fields.h"
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
// How ScaleWithScreenSize compares the screen with the reference: by the width/height blend, or short side to short
// side (a phone held either way shows the UI at the same size).
enum class ScreenMatchMode { MatchWidthOrHeight = 0, ShortSide = 1 };

class CanvasScaler final : public Component {
public:
    static constexpr Vector2 kDefaultReferenceResolution{1080.0f, 1920.0f};

    ScaleMode uiScaleMode() const noexcept { return m_UiScaleMode; }
    void SetUiScaleMode(ScaleMode mode) noexcept { m_UiScaleMode = mode; }
    Vector2 referenceResolution() const noexcept { return m_ReferenceResolution; }
    void SetReferenceResolution(const Vector2& value) noexcept { m_ReferenceResolution = value; }
    // 0 matches the width, 1 the height; values between blend the two logarithmically.
    float matchWidthOrHeight() const noexcept { return m_MatchWidthOrHeight; }
    void SetMatchWidthOrHeight(float value) noexcept;
    ScreenMatchMode screenMatchMode() const noexcept { return m_ScreenMatchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode) noexcept { m_ScreenMatchMode = mode; }
    // The factor used in ConstantPixelSize mode.
    float scaleFactor() const noexcept { return m_ScaleFactor; }
    void SetScaleFactor(float value) noexcept { m_ScaleFactor = value; }

    // Screen pixels per canvas unit for a screen of `screenSize` pixels.
    float ComputeScaleFactor(const Vector2& screenSize) const;
    // The ScaleWithScreenSize rule on its own; a degenerate size or reference gives 1.
    static float ScaleForScreen(const Vector2& screenSize, const Vector2& reference, float match);
    // The short-side rule on its own: the screen's shorter side over the reference's; degenerate sizes give 1.
    static float ScaleForShortSide(const Vector2& screenSize, const Vector2& reference);

    void Serialize(Fields& fields) override;

private:
    ScaleMode m_UiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 m_ReferenceResolution = kDefaultReferenceResolution;
    float m_MatchWidthOrHeight = 0.0f;
    ScreenMatchMode m_ScreenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float m_ScaleFactor = 1.0f;
};

} // namespace engine

template <> struct engine::EnumNames<engine::ScaleMode> {
    static constexpr std::array<engine::EnumEntry, 2> entries{{{0, "ConstantPixelSize"}, {1, "ScaleWithScreenSize"}}};
};

template <> struct engine::EnumNames<engine::ScreenMatchMode> {
    static constexpr std::array<engine::EnumEntry, 2> entries{{{0, "MatchWidthOrHeight"}, {1, "ShortSide"}}};
};
