#pragma once
// A slider: a value between a minimum and a maximum (clamped, optionally whole numbers) shown by a fill rectangle
// (stretched by its anchors, or a filled image's fill amount) and an optional handle.
#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

class Slider : public Selectable {
public:
    float minValue() const noexcept { return m_MinValue; }
    // Changing a bound re-clamps the value (and reports the change).
    void SetMinValue(float value);
    float maxValue() const noexcept { return m_MaxValue; }
    void SetMaxValue(float value);
    bool wholeNumbers() const noexcept { return m_WholeNumbers; }
    void SetWholeNumbers(bool value);
    float value() const noexcept { return m_Value; }
    // Clamped to [minValue, maxValue] (rounded when wholeNumbers); onValueChanged runs when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0..1 between the bounds (0 when they coincide).
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    SliderDirection direction() const noexcept { return m_Direction; }
    void SetDirection(SliderDirection direction);
    RectTransform* fillRect() const { return m_FillRect.get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* handleRect() const { return m_HandleRect.get(); }
    void SetHandleRect(RectTransform* rect);

    Event<float>& onValueChanged() noexcept { return m_OnValueChanged; }

    void Awake() override;
    void Serialize(Fields& fields) override;

private:
    float ClampValue(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();

    float m_MinValue = 0.0f;
    float m_MaxValue = 1.0f;
    bool m_WholeNumbers = false;
    float m_Value = 0.0f;
    SliderDirection m_Direction = SliderDirection::LeftToRight;
    Ref<RectTransform> m_FillRect;
    Ref<RectTransform> m_HandleRect;
    Event<float> m_OnValueChanged;
};

} // namespace engine

template <> struct engine::EnumNames<engine::SliderDirection> {
    static constexpr std::array<engine::EnumEntry, 4> entries{
        {{0, "LeftToRight"}, {1, "RightToLeft"}, {2, "BottomToTop"}, {3, "TopToBottom"}}};
};
