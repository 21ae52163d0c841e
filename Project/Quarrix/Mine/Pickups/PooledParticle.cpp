/*
 * Borrows one pooled particle copy per call, plays it inside a coroutine and returns it once its
 * main duration has passed.
 */
#include "Project/Quarrix/Mine/Pickups/PooledParticle.h"

#include "engine/core/Ref.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/pool/ObjectPool.h"
#include "engine/task/Waits.h"

namespace Project::Quarrix::PooledParticle {

engine::Task<> PlayOnce(const engine::ParticleSystem& original, engine::Vector3 position, engine::Quaternion rotation,
                        bool stopBeforeRelease) {
    engine::Ref<engine::ParticleSystem> particle = engine::ObjectPool::Get(original, position, rotation);
    if (!particle)
        co_return;
    particle->Play();
    const float duration = particle->main().duration;
    co_await engine::Delay(duration);
    // The copy can be destroyed while the coroutine is suspended, so the reference is tested again
    // before use.
    if (!particle)
        co_return;
    if (stopBeforeRelease)
        particle->Stop();
    engine::ObjectPool::Release(particle.get());
}

} // namespace Project::Quarrix::PooledParticle
