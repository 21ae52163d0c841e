#pragma once
// The pump model of one oil-driller level (the root of the level's template). Its clip's authored event calls
// ParticleTrigger, which plays the model's particle at its particle point.
#include "Novu/Core/MonoBase.h"

#include "engine/core/Ref.h"
#include "engine/task/Task.h"

namespace engine {
class Animator;
class ParticleSystem;
class Transform;
} // namespace engine

namespace Project::Quarrix {

class OilDrillerModel : public Novu::MonoBase {
public:
    engine::Ref<engine::ParticleSystem> m_ParticleSystem;
    engine::Ref<engine::Transform> m_ParticlePoint;

    // The animator on the model's object, looked up on every access.
    engine::Animator* Animator() const;

    // Plays a pooled copy of the particle at the particle point for its main duration (called by the clip).
    void ParticleTrigger();

    void Serialize(engine::Fields& f) override;

protected:
    void Subscriptions(bool subscribe) override { (void)subscribe; }

private:
    engine::Task<> ParticleTriggerAsync();
};

} // namespace Project::Quarrix
