/*
 * Runs a pooled pickup from growing in, through collection, to its return to the pool. Collect
 * only marks the pickup and starts the shrink; the currency is signalled in OnShrunk when that
 * tween completes. Growing and shrinking share one tween handle, which is killed before each new
 * use.
 */
#include "Project/Quarrix/Mine/Pickups/CollectibleCurrency.h"

#include "Project/Quarrix/Core/GameManager.h"
#include "Project/Quarrix/Core/GameSignals.h"
#include "Project/Quarrix/Economy/EconomySettings.h"
#include "Project/Quarrix/Mine/Pickups/PooledParticle.h"

#include "Novu/Core/Utils.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/pool/ObjectPool.h"
#include "engine/tween/Tweens.h"

#include <string>

ENGINE_REGISTER_COMPONENT(Project::Quarrix::CollectibleCurrency)

namespace Project::Quarrix {

namespace {
constexpr float kScaleSeconds = 0.25f;
}

void CollectibleCurrency::Initialize(float scaleFactor) {
    // Cleared for reuse: a copy collected in an earlier run would otherwise ignore every contact.
    m_Collected = false;
    // OnShrunk leaves a collected pickup inactive, so it is switched on again here.
    gameObject().SetActive(true);
    transform().SetLocalScale(engine::Vector3::zero());
    m_ScaleTween.Kill();
    m_ScaleTween =
        engine::Tweens::Scale(transform(), engine::Vector3(scaleFactor, scaleFactor, scaleFactor), kScaleSeconds);
}

void CollectibleCurrency::Collect() {
    if (GameManager::GameState() != GameState::Mining)
        return;
    // A second contact while it shrinks away must not count it twice.
    if (m_Collected)
        return;
    m_Collected = true;
    if (const engine::ParticleSystem* burst = m_OnCollectParticle.get())
        PooledParticle::PlayOnce(*burst, transform().position() - engine::Vector3::forward(),
                                 engine::Quaternion::identity())
            .Forget();
    // A pickup can be hit within its first 0.25 seconds, while still growing, and two tweens would
    // then both write its scale.
    m_ScaleTween.Kill();
    m_ScaleTween =
        engine::Tweens::Scale(transform(), engine::Vector3::zero(), kScaleSeconds).OnComplete([this] { OnShrunk(); });
}

void CollectibleCurrency::OnShrunk() {
    gameObject().SetActive(false);
    // Signalled before the settings are checked, so missing settings cost only the pop-up and not
    // the currency.
    GameSignals::OnCurrencyCollect.Invoke(1, m_CurrencyType);
    const EconomySettings* economy = m_EconomySettings.get();
    if (!economy) {
        engine::Log::Error("CollectibleCurrency: " + name() + " has no economy settings for its pop-up", this);
        return;
    }
    // Taken one unit to the right of the pickup, then passed on as a screen position with zero
    // depth.
    const engine::Vector2 screen = Novu::Utils::GetScreenPos(transform().position() + engine::Vector3::right());
    Novu::Utils::ThrowCanvasTextPopup("+" + std::to_string(Amount), engine::Vector3(screen.x, screen.y, 0.0f),
                                      economy->GetCurrencyIcon(m_CurrencyType),
                                      economy->GetCurrencyColor(m_CurrencyType), 1.0f);
}

void CollectibleCurrency::OnGameStateChanged(GameState state) {
    if (state != GameState::IdleArcade)
        return;
    // A shrink cut short by the return to the base counts nothing.
    m_ScaleTween.Kill();
    // Runs for collected and uncollected pickups alike; OnShrunk only deactivates the object and
    // leaves the release to this step.
    engine::ObjectPool::Release(&gameObject());
}

void CollectibleCurrency::Subscriptions(bool subscribe) {
    GameManager::AddGameStateListener(
        Project::Quarrix::OnGameStateChanged(this, &CollectibleCurrency::OnGameStateChanged), subscribe);
}

void CollectibleCurrency::Serialize(engine::Fields& fields) {
    // These strings are the content's keys and follow no single naming style, so renaming a member
    // must not change them.
    fields("CurrencyType", m_CurrencyType);
    fields("EconomySettings", m_EconomySettings);
    fields("m_OnCollectParticle", m_OnCollectParticle);
    fields("Amount", Amount);
}

} // namespace Project::Quarrix
