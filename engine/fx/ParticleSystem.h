#pragma once
// ParticleSystem: a small CPU emitter. While playing it emits over time and in bursts for `duration` seconds
// (again and again when looping) from a sphere or cone, moves every particle at its start velocity and ages it out.
// The renderer draws particles() later. A system plays when its object is enabled if playOnAwake is set and is
// stopped and cleared when disabled. A non-looping system plays until its last particle has died.
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace engine {

class ParticleSystem : public Component {
public:
    // Where particles live: Local moves them with the object, World leaves them where they were emitted.
    enum class SimulationSpace { Local, World };
    enum class ShapeType { Sphere, Cone };
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };

    struct MainModule {
        float duration = 5.0f;
        bool looping = true;
        float startLifetime = 5.0f;
        float startSpeed = 5.0f;
        float startSize = 1.0f;
        Color startColor = Color::white();
        int maxParticles = 1000;
        bool playOnAwake = true;
        SimulationSpace simulationSpace = SimulationSpace::Local;
        void Serialize(Fields& fields);
    };
    struct Burst {
        float time = 0.0f; // seconds into each cycle
        int count = 30;
        void Serialize(Fields& fields);
    };
    struct EmissionModule {
        float rateOverTime = 10.0f; // particles per second
        std::vector<Burst> bursts;
        void Serialize(Fields& fields);
    };
    // Sphere: from inside the radius, outwards. Cone: from a disc of the radius facing the object's forward (+z),
    // opening by `angle` degrees towards its rim.
    struct ShapeModule {
        ShapeType shapeType = ShapeType::Cone;
        float radius = 1.0f;
        float angle = 25.0f;
        void Serialize(Fields& fields);
    };
    struct Particle {
        Vector3 position; // in simulationSpace
        Vector3 velocity; // units per second, in simulationSpace
        Color color;
        float size = 1.0f;
        float startLifetime = 0.0f;
        float remainingLifetime = 0.0f;
    };

    ParticleSystem();

    MainModule& main() noexcept { return m_Main; }
    const MainModule& main() const noexcept { return m_Main; }
    EmissionModule& emission() noexcept { return m_Emission; }
    const EmissionModule& emission() const noexcept { return m_Emission; }
    ShapeModule& shape() noexcept { return m_Shape; }
    const ShapeModule& shape() const noexcept { return m_Shape; }

    // Starts a stopped system from time 0 (a playing one goes on). With children: every system below too.
    void Play(bool withChildren = true);
    // Stops emitting; the living particles fade out on their own unless asked to clear.
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void Clear(bool withChildren = true);

    bool isPlaying() const noexcept { return m_Playing; }
    bool isEmitting() const noexcept { return m_Emitting; }
    bool isStopped() const noexcept { return !m_Playing && m_Particles.empty(); }
    // Seconds into the current cycle.
    float time() const noexcept { return m_Time; }
    int particleCount() const noexcept { return static_cast<int>(m_Particles.size()); }
    const std::vector<Particle>& particles() const noexcept { return m_Particles; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Serialize(Fields& fields) override;

private:
    std::vector<ParticleSystem*> Targets(bool withChildren);
    void PlaySelf();
    void Simulate(float dt);
    void EmitCycle(float dt);
    void Emit(int count);
    float Random01();

    MainModule m_Main;
    EmissionModule m_Emission;
    ShapeModule m_Shape;

    std::vector<Particle> m_Particles;
    std::vector<bool> m_BurstFired;
    bool m_Playing = false;
    bool m_Emitting = false;
    float m_Time = 0.0f;
    float m_EmitCarry = 0.0f; // fraction of a particle owed by the rate
    std::uint32_t m_RandomState;
};

} // namespace engine
