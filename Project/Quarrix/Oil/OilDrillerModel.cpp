/*
 * Links the pump's animation clip to a pooled particle and gives the driller access to the
 * animator.
 */
#include "Project/Quarrix/Oil/OilDrillerModel.h"

#include "Project/Quarrix/Mine/Pickups/PooledParticle.h"

#include "engine/anim/Animator.h"
#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Quaternion.h"

// ParticleTrigger is registered as well because the clip calls it by name: renaming it means
// changing the clip too.
ENGINE_REGISTER_COMPONENT(Project::Quarrix::OilDrillerModel)
ENGINE_REGISTER_METHOD(Project::Quarrix::OilDrillerModel, ParticleTrigger)

namespace Project::Quarrix {

void OilDrillerModel::Serialize(engine::Fields& f) {
    f("m_ParticleSystem", m_ParticleSystem);
    f("m_ParticlePoint", m_ParticlePoint);
}

engine::Animator* OilDrillerModel::Animator() const {
    return GetComponent<engine::Animator>();
}

// An animation event cannot await a task, so it is started here and left to run.
void OilDrillerModel::ParticleTrigger() {
    ParticleTriggerAsync().Forget();
}

engine::Task<> OilDrillerModel::ParticleTriggerAsync() {
    const engine::ParticleSystem* particle = m_ParticleSystem.get();
    if (!particle)
        co_return;
    const engine::Transform* point = m_ParticlePoint.get();
    // Without a particle point the model's own position serves. The value is copied, so the effect
    // stays where it was triggered.
    const engine::Vector3 at = point ? point->position() : transform().position();
    co_await PooledParticle::PlayOnce(*particle, at, engine::Quaternion::identity());
}

} // namespace Project::Quarrix
