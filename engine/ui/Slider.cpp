/*
 * Clamps a slider's value and mirrors it in the fill and handle rectangles. Changes to the value,
 * the bounds or whole-number mode go through Set, which clamps, stores, updates the visuals and
 * then notifies; changes of direction or rectangles only update the visuals. Loading and waking
 * clamp the value without raising the event.
 */
#include "engine/ui/Slider.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

ENGINE_REGISTER_COMPONENT(engine::Slider)

namespace engine {

float Slider::ClampValue(float value) const {
    // NaN compares false with everything and could pass through the clamp, so it is replaced
    // first.
    if (std::isnan(value))
        value = m_MinValue;
    // Ordering the bounds lets them be given in reverse: 10 and 0 still clamp to 0..10.
    const float low = Mathf::Min(m_MinValue, m_MaxValue);
    const float high = Mathf::Max(m_MinValue, m_MaxValue);
    float clamped = Mathf::Clamp(value, low, high);
    if (m_WholeNumbers)
        clamped = Mathf::Round(clamped);
    return clamped;
}

void Slider::Set(float value, bool notify) {
    const float clamped = ClampValue(value);
    const bool changed = clamped != m_Value;
    m_Value = clamped;
    // Runs even when the value is unchanged, since a bound may have moved: 5 of 0..10 sits at 0.5,
    // but at 0.25 once the maximum is 20. It precedes the event, so listeners find the visuals up
    // to date.
    UpdateVisuals();
    if (changed && notify)
        m_OnValueChanged.Invoke(m_Value);
}

void Slider::SetValue(float value) {
    Set(value, true);
}
void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::SetMinValue(float value) {
    m_MinValue = value;
    Set(m_Value, true);
}

void Slider::SetMaxValue(float value) {
    m_MaxValue = value;
    Set(m_Value, true);
}

void Slider::SetWholeNumbers(bool value) {
    m_WholeNumbers = value;
    Set(m_Value, true);
}

float Slider::normalizedValue() const {
    // Equal bounds leave no range to divide by.
    if (Mathf::Approximately(m_MinValue, m_MaxValue))
        return 0.0f;
    return Mathf::InverseLerp(m_MinValue, m_MaxValue, m_Value);
}

void Slider::SetNormalizedValue(float value) {
    // The result still passes through the clamp and rounding: 0.33 of 0..10 gives 3.3, stored as 3
    // with whole numbers.
    SetValue(Mathf::Lerp(m_MinValue, m_MaxValue, value));
}

void Slider::SetDirection(SliderDirection direction) {
    m_Direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    m_FillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    m_HandleRect = rect;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    // The comparison converts to 0 for x or 1 for y and indexes the anchor vectors below.
    const int axis = (m_Direction == SliderDirection::BottomToTop || m_Direction == SliderDirection::TopToBottom);
    const bool reversed = m_Direction == SliderDirection::RightToLeft || m_Direction == SliderDirection::TopToBottom;
    const float t = normalizedValue();
    if (RectTransform* fill = m_FillRect.get()) {
        Image* image = fill->GetComponent<Image>();
        if (image && image->type() == ImageType::Filled) {
            // A filled image keeps its anchors; the slider's direction plays no part in this
            // branch.
            image->SetFillAmount(t);
        } else {
            Vector2 anchorMin = fill->anchorMin();
            Vector2 anchorMax = fill->anchorMax();
            // The fill spans from the starting edge to the value: t = 0.25 gives anchors 0..0.25,
            // or 0.75..1 when reversed. The other axis keeps the anchors read above.
            if (reversed) {
                anchorMin[axis] = 1.0f - t;
                anchorMax[axis] = 1.0f;
            } else {
                anchorMin[axis] = 0.0f;
                anchorMax[axis] = t;
            }
            fill->SetAnchorMin(anchorMin);
            fill->SetAnchorMax(anchorMax);
        }
    }
    if (RectTransform* handle = m_HandleRect.get()) {
        Vector2 anchorMin = handle->anchorMin();
        Vector2 anchorMax = handle->anchorMax();
        // Both anchors share one point, so the parent's size along this axis does not stretch the
        // handle.
        anchorMin[axis] = anchorMax[axis] = reversed ? 1.0f - t : t;
        handle->SetAnchorMin(anchorMin);
        handle->SetAnchorMax(anchorMax);
    }
}

void Slider::Awake() {
    Selectable::Awake();
    m_Value = ClampValue(m_Value);
    UpdateVisuals();
}

void Slider::Serialize(Fields& fields) {
    Selectable::Serialize(fields);
    fields("m_MinValue", m_MinValue);
    fields("m_MaxValue", m_MaxValue);
    fields("m_WholeNumbers", m_WholeNumbers);
    fields("m_Value", m_Value);
    fields("m_Direction", m_Direction);
    fields("m_FillRect", m_FillRect);
    fields("m_HandleRect", m_HandleRect);
    // Must follow the bounds and the whole-number flag: against the default maximum of 1, a stored
    // 7 of 0..10 would be cut to 1.
    if (fields.IsReading())
        m_Value = ClampValue(m_Value);
}

} // namespace engine
