/*
 * Runs two values per frame: a target heat that bites push down and time pushes back up, and a
 * displayed heat that moves towards it by a share of the gap. The displayed heat alone feeds the
 * material and decides about the flame, so a sudden bite still shows as a smooth glow. Flame and
 * Cooldown change just the target; its clamping is left to Update.
 */
#include "Project/Quarrix/Mine/Drill/DrillFlamer.h"

#include "Novu/Extensions/FloatExtensions.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Renderer.h"

ENGINE_REGISTER_COMPONENT(Project::Quarrix::DrillFlamer)

namespace Project::Quarrix {

// May leave the target below 0 until the next Update clamps it. With the default factor of 2, a
// bite at target 1 gives -1, and a second bite before that Update changes nothing because the
// target is no longer above 0.
void DrillFlamer::Flame() {
    if (m_TargetHeat > 0.0f)
        m_TargetHeat -= m_HaeatingFactor;
}

// Makes the same step as Update does by itself, so a call adds to that frame's cooling.
void DrillFlamer::Cooldown() {
    if (m_TargetHeat < 1.0f)
        m_TargetHeat += m_CooldownSpeed * engine::Time::deltaTime();
}

void DrillFlamer::Start() {
    // The block is filled from the renderer first, so that writing it back in Update carries along
    // what the renderer already had set.
    m_Mpb = std::make_unique<engine::MaterialPropertyBlock>();
    if (engine::Renderer* renderer = m_Renderer.get())
        renderer->GetPropertyBlock(*m_Mpb);
}

void DrillFlamer::Update() {
    const float dt = engine::Time::deltaTime();
    if (m_TargetHeat < 1.0f)
        m_TargetHeat += m_CooldownSpeed * dt;
    m_TargetHeat = engine::Mathf::Clamp01(m_TargetHeat);
    // The clamp keeps the share at 1 or less, so a long frame lands on the target and does not
    // overshoot. At speed 1 and a frame of 0.02 s, heat 1 with target 0 becomes 0.98.
    m_Heat += (m_TargetHeat - m_Heat) * engine::Mathf::Clamp01(dt * m_HeatingSpeed);

    if (engine::Renderer* renderer = m_Renderer.get(); renderer && m_Mpb) {
        const float brightness = Novu::Extensions::FloatExtensions::Remap(m_Heat, 1.0f, 0.0f, 0.0f, 0.5f);
        m_Mpb->SetFloat(m_BrightnessPropertyName, brightness);
        renderer->SetPropertyBlock(*m_Mpb);
        m_Mpb->SetFloat(m_ColorPropertyName, m_Heat);
        renderer->SetPropertyBlock(*m_Mpb);
    }

    if (engine::ParticleSystem* flame = m_FlameParticle.get()) {
        // With m_FlameHeat at 0.25 the limit is 0.75. The isPlaying tests make Play and Stop run
        // just when the limit is crossed, not on each frame.
        if (m_Heat <= targetFlameHeat()) {
            if (!flame->isPlaying())
                flame->Play();
        } else if (flame->isPlaying()) {
            flame->Stop();
        }
    }

    if (engine::Input::GetKeyDown(engine::KeyCode::Space))
        Flame();
}

void DrillFlamer::Serialize(engine::Fields& f) {
    f("m_Renderer", m_Renderer);
    f("m_ColorPropertyName", m_ColorPropertyName);
    f("m_BrightnessPropertyName", m_BrightnessPropertyName);
    f("m_HeatingSpeed", m_HeatingSpeed);
    f("m_HaeatingFactor", m_HaeatingFactor);
    f("m_CooldownSpeed", m_CooldownSpeed);
    f("m_TargetHeat", m_TargetHeat);
    f("m_Heat", m_Heat);
    f("m_FlameHeat", m_FlameHeat);
    f("m_FlameParticle", m_FlameParticle);
}

} // namespace Project::Quarrix
