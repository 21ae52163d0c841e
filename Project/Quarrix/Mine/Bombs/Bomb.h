#pragma once
// A pooled bomb of the bomb gun: flies along its barrel's curved path, cuts every terrain chunk it enters (and the
// neighbours whose squares hold its position), spins on the way and explodes at the path's end.
#include "Project/Quarrix/Mine/Bombs/BombBinds.h"
#include "Project/Quarrix/Upgrades/BombGunSettings.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Collider;
class ParticleSystem;
} // namespace engine

namespace Project::Quarrix {

class Bomb : public engine::Component {
public:
    // Set when fired.
    bool IsAlive() const noexcept { return m_IsAlive; }

    // Launches this bomb (just taken from the pool at the barrel): it turns to the barrel's rotation and flies
    // through the path's world positions, the last one moved by up to 0.2 on each axis, over the settings' Duration
    // on a Catmull-Rom curve; at the end it explodes in `bombParticle`.
    void Fire(const BombBinds& binds, const BombGunSettings& bombSettings, const engine::ParticleSystem* bombParticle);
    // Back to the pool, with the warning haptic and one explosion particle. The explosion cuts nothing.
    void Explode();

    const BombGunSettings& bombSettings() const noexcept { return m_BombSettings; }

    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool m_IsAlive = false;
    BombGunSettings m_BombSettings;
    BombBinds m_Binds;
    engine::Ref<const engine::ParticleSystem> m_BombParticle;
    engine::Tween m_PathTween;
};

} // namespace Project::Quarrix
