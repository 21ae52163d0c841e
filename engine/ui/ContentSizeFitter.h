#pragma once
// Sizes its own rectangle to what its layout elements ask for (a text's preferred size, a layout group's total),
// per axis; the pivot stays in place.
#include "engine/content/Fields.h"
#include "engine/core/Component.h"

namespace engine {

enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

class ContentSizeFitter final : public Component {
public:
    FitMode horizontalFit() const noexcept { return m_HorizontalFit; }
    void SetHorizontalFit(FitMode mode) noexcept { m_HorizontalFit = mode; }
    FitMode verticalFit() const noexcept { return m_VerticalFit; }
    void SetVerticalFit(FitMode mode) noexcept { m_VerticalFit = mode; }

    void SetLayoutHorizontal();
    void SetLayoutVertical();

    void OnEnable() override;
    void OnDisable() override;
    void Serialize(Fields& fields) override;

private:
    void Fit(int axis, FitMode mode);

    FitMode m_HorizontalFit = FitMode::Unconstrained;
    FitMode m_VerticalFit = FitMode::Unconstrained;
};

} // namespace engine

template <> struct engine::EnumNames<engine::FitMode> {
    static constexpr std::array<engine::EnumEntry, 3> entries{
        {{0, "Unconstrained"}, {1, "MinSize"}, {2, "PreferredSize"}}};
};
