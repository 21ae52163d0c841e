/*
 * Carries one pooled bomb from launch to release. Fire copies its inputs and starts a path tween
 * whose completion calls Explode; until then Update spins the bomb and trigger contacts cut
 * terrain with the copied radius and power. Explode gives the object back to the pool, so a later
 * Fire must set up everything the flight needs again.
 */
#include "Project/Quarrix/Mine/Bombs/Bomb.h"

#include "Project/Quarrix/Mine/Pickups/PooledParticle.h"
#include "Project/Quarrix/Mine/Terrain/DeformPlane.h"

#include "Novu/Core/Utils.h"

#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/pool/ObjectPool.h"
#include "engine/tween/Tweens.h"

#include <vector>

ENGINE_REGISTER_COMPONENT(Project::Quarrix::Bomb)

namespace Project::Quarrix {

namespace {
// Degrees per second about the local x, y and z axes.
const engine::Vector3 kSpin{50.0f, 125.0f, 500.0f};
constexpr float kPathSpread = 0.2f;
constexpr int kPathResolution = 10;
} // namespace

void Bomb::Fire(const BombBinds& binds, const BombGunSettings& bombSettings,
                const engine::ParticleSystem* bombParticle) {
    m_BombSettings = bombSettings;
    m_Binds = binds;
    m_IsAlive = true;
    if (engine::Transform* barrel = binds.Barrel.get())
        transform().SetRotation(barrel->rotation());
    m_BombParticle = bombParticle;

    std::vector<engine::Vector3> points;
    points.reserve(binds.Path.size());
    for (const auto& point : binds.Path)
        if (engine::Transform* p = point.get())
            points.push_back(p->position());
    // Points whose transform is gone were skipped above, so this also covers a path that has lost
    // all of them.
    if (points.empty()) {
        engine::Log::Warning("Bomb: the barrel has no flight path; the bomb explodes where it is", this);
        Explode();
        return;
    }
    // Only the end point is scattered: an end at x = 3 lands between 2.8 and 3.2.
    points.back() += Novu::Utils::RngVector3(-kPathSpread, kPathSpread);

    // A reused bomb may still hold the tween of its last flight, which must not move or explode it
    // during this one.
    m_PathTween.Kill();
    m_PathTween = engine::Tweens::Path(transform(), std::move(points), m_BombSettings.Duration,
                                       engine::PathType::CatmullRom, engine::PathMode::Full3D, kPathResolution)
                      .SetEase(engine::Ease::Linear)
                      .OnComplete([this] { Explode(); });
}

void Bomb::Explode() {
    engine::Haptics::Play(engine::HapticPreset::Warning);
    // Read before the release, after which the pool may hand the object out again and move it.
    const engine::Vector3 position = transform().position();
    engine::ObjectPool::Release(&gameObject());
    if (const engine::ParticleSystem* particle = m_BombParticle.get())
        PooledParticle::PlayOnce(*particle, position, engine::Quaternion::identity()).Forget();
}

void Bomb::Update() {
    // Scaling by frame time keeps the spin independent of frame rate: a 0.02 s frame turns z by 10
    // degrees.
    transform().Rotate(kSpin * engine::Time::deltaTime());
}

void Bomb::OnTriggerEnter(engine::Collider& other) {
    auto* plane = other.GetComponent<DeformPlane>();
    if (!plane)
        return;
    // Cuts once per chunk entered, around where the bomb is at that moment.
    plane->DeformWithNeighbours(transform().position(), m_BombSettings.Radius, m_BombSettings.Power);
}

} // namespace Project::Quarrix
