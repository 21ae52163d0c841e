/*
 * Steps particles on the CPU: each Update moves and ages the living ones, removes the dead, then
 * lets EmitCycle work out how many new ones the bursts and the rate owe. Emit creates them within
 * the particle limit, from the shape and the system's own random sequence. Playing and emitting
 * are separate flags, so a system whose emission is over still counts as playing until its
 * particles are gone.
 */
#include "engine/fx/ParticleSystem.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <array>
#include <cmath>

template <> struct engine::EnumNames<engine::ParticleSystem::SimulationSpace> {
    static constexpr std::array<engine::EnumEntry, 2> entries{{{0, "Local"}, {1, "World"}}};
};
template <> struct engine::EnumNames<engine::ParticleSystem::ShapeType> {
    static constexpr std::array<engine::EnumEntry, 2> entries{{{0, "Sphere"}, {1, "Cone"}}};
};

ENGINE_REGISTER_COMPONENT(engine::ParticleSystem)

namespace engine {
namespace {
// A cycle shorter than this would make a looping system spin in place.
constexpr float kMinDuration = 0.05f;
// More cycles than this in one frame (a long hitch on a short loop) are skipped.
constexpr int kMaxCyclesPerFrame = 64;
} // namespace

void ParticleSystem::MainModule::Serialize(Fields& fields) {
    fields("m_Duration", duration);
    fields("m_Looping", looping);
    fields("m_StartLifetime", startLifetime);
    fields("m_StartSpeed", startSpeed);
    fields("m_StartSize", startSize);
    fields("m_StartColor", startColor);
    fields("m_MaxParticles", maxParticles);
    fields("m_PlayOnAwake", playOnAwake);
    fields("m_SimulationSpace", simulationSpace);
}

void ParticleSystem::Burst::Serialize(Fields& fields) {
    fields("m_Time", time);
    fields("m_Count", count);
}

void ParticleSystem::EmissionModule::Serialize(Fields& fields) {
    fields("m_RateOverTime", rateOverTime);
    fields("m_Bursts", bursts);
}

void ParticleSystem::ShapeModule::Serialize(Fields& fields) {
    fields("m_ShapeType", shapeType);
    fields("m_Radius", radius);
    fields("m_Angle", angle);
}

// Each system draws from its own sequence, so effects never disturb the game's random numbers.
ParticleSystem::ParticleSystem() : m_RandomState(static_cast<std::uint32_t>(GetInstanceID() * 2654435761ULL) | 1u) {}

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
    if (!withChildren)
        return {this};
    return GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Targets(withChildren))
        system->PlaySelf();
}

// Does nothing while the system plays, even when a non-looping one has finished emitting and only
// waits for its last particles. After a Stop it restarts from time 0 and keeps the particles still
// alive.
void ParticleSystem::PlaySelf() {
    if (m_Playing)
        return;
    m_Playing = true;
    m_Emitting = true;
    m_Time = 0.0f;
    m_EmitCarry = 0.0f;
    m_BurstFired.assign(m_Emission.bursts.size(), false);
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    for (ParticleSystem* system : Targets(withChildren)) {
        // Living particles go on moving and ageing, because Simulate does not look at m_Playing;
        // isStopped turns true once the last one is gone.
        system->m_Playing = false;
        system->m_Emitting = false;
        if (behavior == StopBehavior::StopEmittingAndClear)
            system->m_Particles.clear();
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Targets(withChildren))
        system->m_Particles.clear();
}

void ParticleSystem::OnEnable() {
    // Children are left out, since each system handles its own enabling.
    if (m_Main.playOnAwake)
        Play(false);
}

void ParticleSystem::OnDisable() {
    Stop(false, StopBehavior::StopEmittingAndClear);
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f)
        return;
    // Old particles are stepped before new ones are made, so a new particle spends its first frame
    // at its spawn point with its full lifetime.
    for (auto& p : m_Particles) {
        p.remainingLifetime -= dt;
        p.position += p.velocity * dt;
    }
    m_Particles.erase(std::remove_if(m_Particles.begin(), m_Particles.end(),
                                     [](const Particle& p) { return p.remainingLifetime <= 0.0f; }),
                      m_Particles.end());
    if (m_Emitting)
        EmitCycle(dt);
    // A finished non-looping system stops playing once its last particle is gone.
    if (m_Playing && !m_Emitting && m_Particles.empty())
        m_Playing = false;
}

void ParticleSystem::EmitCycle(float dt) {
    const float duration = std::max(m_Main.duration, kMinDuration);
    // The burst list can be changed through emission() during play; matching the sizes keeps the
    // index below in range.
    if (m_BurstFired.size() != m_Emission.bursts.size())
        m_BurstFired.assign(m_Emission.bursts.size(), false);
    float remaining = dt;
    for (int cycle = 0; remaining > 0.0f && m_Emitting && cycle < kMaxCyclesPerFrame; ++cycle) {
        const float step = std::min(remaining, duration - m_Time);
        const float end = m_Time + step;
        const bool cycleEnds = end >= duration;
        for (std::size_t i = 0; i < m_Emission.bursts.size(); ++i) {
            const Burst& burst = m_Emission.bursts[i];
            // A burst fires in the pass that goes beyond its time, so one at 0 fires in the first
            // pass. The second test catches a burst placed exactly at the end of the cycle, which
            // the strict comparison would miss.
            if (!m_BurstFired[i] && (burst.time < end || (cycleEnds && burst.time <= duration))) {
                m_BurstFired[i] = true;
                Emit(burst.count);
            }
        }
        // At 10 particles per second and steps of 0.016 the carry grows by 0.16 a frame. The
        // seventh frame brings it to 1.12, so one particle is emitted and 0.12 stays; without the
        // carry every frame would round down to none.
        m_EmitCarry += std::max(m_Emission.rateOverTime, 0.0f) * step;
        const int owed = static_cast<int>(m_EmitCarry);
        m_EmitCarry -= static_cast<float>(owed);
        Emit(owed);
        m_Time = end;
        remaining -= step;
        if (cycleEnds) {
            if (m_Main.looping) {
                m_Time = 0.0f;
                m_BurstFired.assign(m_Emission.bursts.size(), false);
            } else {
                m_Time = duration;
                m_Emitting = false;
            }
        }
    }
}

// Returns a value from 0 up to but not including 1. The top 24 bits are used because a float holds
// them exactly, and 16777216 is 2 to the 24th. The state must not be zero, since the shifts would
// keep it there; the constructor sets its lowest bit for that reason.
float ParticleSystem::Random01() {
    // xorshift32
    m_RandomState ^= m_RandomState << 13;
    m_RandomState ^= m_RandomState >> 17;
    m_RandomState ^= m_RandomState << 5;
    return static_cast<float>(m_RandomState >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::Emit(int count) {
    // Negative when maxParticles was lowered below the living count; nothing is emitted then, and
    // the surplus dies of age. Particles that find no room are dropped, not owed for later.
    const int room = std::max(m_Main.maxParticles, 0) - particleCount();
    count = std::min(count, room);
    if (count <= 0)
        return;
    const bool world = m_Main.simulationSpace == SimulationSpace::World;
    const float radius = std::max(m_Shape.radius, 0.0f);
    for (int n = 0; n < count; ++n) {
        Vector3 position;
        Vector3 direction;
        if (m_Shape.shapeType == ShapeType::Sphere) {
            Vector3 unit;
            do {
                // Points of the cube outside the unit sphere are drawn again, which fills the
                // sphere evenly. Points almost at the centre are refused too, as they give no
                // usable direction.
                unit = Vector3(Random01() * 2.0f - 1.0f, Random01() * 2.0f - 1.0f, Random01() * 2.0f - 1.0f);
            } while (unit.sqrMagnitude() > 1.0f || unit.sqrMagnitude() < 1e-8f);
            position = unit * radius;
            direction = unit.normalized();
        } else {
            float dx, dy;
            do {
                dx = Random01() * 2.0f - 1.0f;
                dy = Random01() * 2.0f - 1.0f;
            } while (dx * dx + dy * dy > 1.0f);
            position = Vector3(dx * radius, dy * radius, 0.0f);
            // The same disc point sets position and tilt: straight ahead at the centre, the full
            // angle at the rim. For 45 degrees the spread is 1, so a rim point at dx 1 flies along
            // (1, 0, 1) normalised. The clamp to 89 keeps the tangent finite.
            const float spread = std::tan(Mathf::Clamp(m_Shape.angle, 0.0f, 89.0f) * Mathf::Deg2Rad);
            direction = Vector3(dx * spread, dy * spread, 1.0f).normalized();
        }
        Particle p;
        p.position = position;
        p.velocity = direction * m_Main.startSpeed;
        if (world) {
            p.position = transform().TransformPoint(position);
            p.velocity = transform().TransformDirection(direction) * m_Main.startSpeed;
        }
        p.color = m_Main.startColor;
        p.size = m_Main.startSize;
        p.startLifetime = m_Main.startLifetime;
        p.remainingLifetime = m_Main.startLifetime;
        m_Particles.push_back(p);
    }
}

void ParticleSystem::Serialize(Fields& fields) {
    fields("m_Main", m_Main);
    fields("m_Emission", m_Emission);
    fields("m_Shape", m_Shape);
}

} // namespace engine
