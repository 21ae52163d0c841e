#pragma once
// A one-shot effect of the mine: a particle system taken from the object pool, played for its main duration and
// handed back. Nothing cancels the wait; a copy destroyed meanwhile (a scene teardown) simply ends it.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/task/Task.h"

namespace engine {
class ParticleSystem;
}

namespace Project::Quarrix::PooledParticle {

// Takes a copy of `original` from the pool at the world pose, with no parent, and plays it; after its main duration
// it is stopped first when `stopBeforeRelease` is set, then released. The task ends then.
engine::Task<> PlayOnce(const engine::ParticleSystem& original, engine::Vector3 position, engine::Quaternion rotation,
                        bool stopBeforeRelease = false);

} // namespace Project::Quarrix::PooledParticle
