#include "Project/Quarrix/Oil/LiquidOil.h"

#include "Novu/Core/Utils.h"
#include "Novu/Extensions/TweenExtensions.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"

ENGINE_REGISTER_COMPONENT(Project::Quarrix::LiquidOil)

namespace Project::Quarrix {

namespace {
constexpr float kShakeDuration = 0.2f;
constexpr float kShakeStrength = 0.1f;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90.0f;
} // namespace

void LiquidOil::Serialize(engine::Fields& f) {
    f("m_PropertyRange", m_PropertyRange);
    f("m_PropertyName", m_PropertyName);
}

void LiquidOil::OnInitialize() {
    MonoBase::OnInitialize();
    m_Renderer = GetComponent<engine::Renderer>();
    if (engine::Renderer* renderer = m_Renderer.get())
        renderer->GetPropertyBlock(m_PropertyBlock);
}

float LiquidOil::Target(float current, float max) const {
    // An empty range of litres would divide by zero: a tank without capacity shows empty.
    if (!(max > 0.0f))
        return m_PropertyRange.Min;
    return Novu::Utils::Remap(current, 0.0f, max, m_PropertyRange.Min, m_PropertyRange.Max);
}

float LiquidOil::value() const {
    return m_PropertyBlock.GetFloat(m_PropertyName, 0.0f);
}

void LiquidOil::Write(float value) {
    m_PropertyBlock.SetFloat(m_PropertyName, value);
    if (engine::Renderer* renderer = m_Renderer.get())
        renderer->SetPropertyBlock(m_PropertyBlock);
}

void LiquidOil::Fill(float current, float max) {
    const float target = Target(current, max);
    engine::Renderer* renderer = m_Renderer.get();
    if (renderer) {
        // Any earlier shake (running or not) is stopped and the liquid put back to its rest scale: a shake stopped
        // halfway would otherwise leave the liquid at whatever scale it had reached.
        if (m_Shaken) {
            Novu::Extensions::TweenExtensions::KillIfIsAlive(m_ShakeTween);
            renderer->transform().SetLocalScale(engine::Vector3(kRestScale, kRestScale, kRestScale));
        }
        m_Shaken = true;
        m_ShakeTween = engine::Tweens::ShakeScale(renderer->transform(), kShakeDuration, kShakeStrength, kShakeVibrato,
                                                  kShakeRandomness, true, engine::ShakeRandomnessMode::Full);
    }
    const float start = value();
    Novu::Extensions::TweenExtensions::KillIfIsAlive(m_FillerTween);
    // Bound to the liquid, so the tween ends with it.
    m_FillerTween = engine::Tweens::To([start] { return start; }, [this](float v) { Write(v); }, target, kFillDuration)
                        .SetTarget(this);
}

} // namespace Project::Quarrix
