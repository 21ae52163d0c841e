#pragma once
// The drill's heat glow: each bite lowers a target heat that cools back over time; the heat follows it and drives
// two float properties of the machine's material and a flame particle that burns while the drill is hot.
// Heat 1 is cold, 0 the hottest. Space heats it too (a desktop test key).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MaterialPropertyBlock.h"

#include <memory>
#include <string>

namespace engine {
class ParticleSystem;
class Renderer;
} // namespace engine

namespace Project::Quarrix {

class DrillFlamer : public engine::Component {
public:
    engine::Ref<engine::Renderer> m_Renderer;
    std::string m_ColorPropertyName;
    std::string m_BrightnessPropertyName;
    float m_HeatingSpeed = 1.0f;
    float m_HaeatingFactor = 2.0f;
    float m_CooldownSpeed = 1.0f;
    float m_TargetHeat = 1.0f;
    float m_Heat = 1.0f;
    // The flame burns while the heat is at most 1 minus this.
    float m_FlameHeat = 0.25f;
    engine::Ref<engine::ParticleSystem> m_FlameParticle;

    float targetFlameHeat() const noexcept { return 1.0f - m_FlameHeat; }

    // Lowers the target heat by the heating factor while it is above 0.
    void Flame();
    // Raises the target heat by one frame of cooling while it is below 1.
    void Cooldown();

    void Start() override;
    void Update() override;
    void Serialize(engine::Fields& f) override;

private:
    std::unique_ptr<engine::MaterialPropertyBlock> m_Mpb;
};

} // namespace Project::Quarrix
