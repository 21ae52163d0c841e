#pragma once
// A currency pickup lying in the mine's terrain during a run. Mine generation takes it from the pool and grows it in;
// touched by the drill's detector while mining it shrinks away, counts one unit of its currency and shows "+Amount".
// Every pickup goes back to its pool when the game returns to the base.
#include "Project/Quarrix/Core/GameState.h"
#include "Project/Quarrix/Mine/Pickups/ICollectible.h"

#include "Novu/Core/MonoBase.h"

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class ParticleSystem;
}

namespace Project::Quarrix {

class EconomySettings;

class CollectibleCurrency : public Novu::MonoBase, public ICollectible {
public:
    // The number the collect pop-up shows (the balance always rises by 1).
    int Amount = 0;

    Quarrix::CurrencyType CurrencyType() const override { return m_CurrencyType; }
    // Shows the pickup: active, from scale 0 to `scaleFactor` over 0.25 s.
    void Initialize(float scaleFactor);
    // Only while mining, and only once per appearance.
    void Collect() override;
    // On the return to the base the pickup goes back to its pool.
    void OnGameStateChanged(GameState state);

    // Whether this appearance was collected already.
    bool collected() const noexcept { return m_Collected; }

    void Serialize(engine::Fields& fields) override;

protected:
    void Subscriptions(bool subscribe) override;

private:
    void OnShrunk();

    Quarrix::CurrencyType m_CurrencyType = Quarrix::CurrencyType::Coin;
    engine::Ref<EconomySettings> m_EconomySettings;
    engine::Ref<engine::ParticleSystem> m_OnCollectParticle;
    engine::Tween m_ScaleTween;
    bool m_Collected = false;
};

} // namespace Project::Quarrix
