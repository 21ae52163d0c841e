#pragma once
// The liquid in an oil tank: a float property of its renderer's material (through a property block) that runs from
// m_PropertyRange.Min for an empty tank to Max for a full one, animated with a small shake on every change.
#include "Novu/Core/MonoBase.h"
#include "Novu/Types/MinMaxRange.h"

#include "engine/core/Ref.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/tween/Tween.h"

#include <string>

namespace engine {
class Renderer;
}

namespace Project::Quarrix {

class LiquidOil : public Novu::MonoBase {
public:
    static constexpr float kFillDuration = 1.0f;
    // The liquid's local scale between shakes (author the liquid at this scale).
    static constexpr float kRestScale = 0.95f;

    Novu::Types::MinMaxRange m_PropertyRange{0.0f, 1.0f};
    std::string m_PropertyName = "_Fill";

    // The property value for `current` of `max` (linear, not clamped); a max of 0 or less gives the range's Min.
    float Target(float current, float max) const;
    void Fill(float current, float max);

    // The value last written (0 before the first write).
    float value() const;

    void Serialize(engine::Fields& f) override;

protected:
    void OnInitialize() override;
    void Subscriptions(bool subscribe) override { (void)subscribe; }

private:
    void Write(float value);

    engine::Ref<engine::Renderer> m_Renderer;
    engine::MaterialPropertyBlock m_PropertyBlock;
    engine::Tween m_FillerTween;
    engine::Tween m_ShakeTween;
    bool m_Shaken = false;
};

} // namespace Project::Quarrix
