/*
 * Counts down and launches bombs in volleys. Initialize arms the gun; from then on Update fires
 * either when the countdown ends or on the key, and both ways lead through Fire to Volley, which
 * restarts the countdown and then launches barrel by barrel. Clearing the ready flag keeps Update
 * from starting volleys, but a volley already under way does not read it.
 */
#include "Project/Quarrix/Mine/Bombs/BombGun.h"

#include "Project/Quarrix/Core/GameManager.h"
#include "Project/Quarrix/Core/PrefabContainer.h"
#include "Project/Quarrix/Mine/Bombs/Bomb.h"
#include "Project/Quarrix/Mine/Fuel/FuelController.h"
#include "Project/Quarrix/Mine/Pickups/PooledParticle.h"

#include "Novu/Core/Utils.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/Input.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/pool/ObjectPool.h"
#include "engine/task/Waits.h"

ENGINE_REGISTER_COMPONENT(Project::Quarrix::BombGun)

namespace Project::Quarrix {

namespace {
constexpr float kShotInterval = 0.2f;
}

void BombGun::Initialize(PrefabContainer* prefabContainer, const BombGunSettings& bombSettings,
                         engine::OnScreenJoystick* joystick) {
    m_PrefabContainer = prefabContainer;
    m_IsReady = true;
    m_BombSettings = bombSettings;
    m_Joystick = joystick;
    // The first volley has to wait a full cooldown too.
    m_FireTime = bombSettings.Cooldown;
}

void BombGun::Deactivate() {
    m_IsReady = false;
    gameObject().SetActive(false);
}

void BombGun::OnFuelEmpty() {
    m_IsReady = false;
}

void BombGun::Subscriptions(bool subscribe) {
    // Built anew on each call; it names the same object and method, which is how Remove finds the
    // handler added earlier.
    const engine::Delegate<void()> handler(this, &BombGun::OnFuelEmpty);
    if (subscribe)
        FuelController::OnFuelEmpty().Add(handler);
    else
        FuelController::OnFuelEmpty().Remove(handler);
}

void BombGun::Update() {
    if (GameManager::GameState() != GameState::Mining || !m_IsReady)
        return;
    // The countdown holds while the stick is not pulled down.
    const engine::OnScreenJoystick* joystick = m_Joystick.get();
    // A centred stick reads 0 and so counts as waiting, as does a missing one.
    const bool wait = !joystick || joystick->Vertical() >= 0.0f;
    Novu::Utils::TimeCounter(
        m_FireTime, [this] { Fire(); }, wait);
    // Needs neither the stick nor a finished countdown, but the volley it starts still resets the
    // countdown.
    if (engine::Input::GetKeyDown(engine::KeyCode::Space))
        Fire();
}

void BombGun::Fire() {
    Volley().Forget();
}

engine::Task<> BombGun::Volley() {
    // The volley's own length is added so that the cooldown is counted from its end: a Cooldown of
    // 2 with three barrels gives 2 + 3 * 0.2 = 2.6 seconds.
    m_FireTime = m_BombSettings.Cooldown + static_cast<float>(m_Binds.size()) * kShotInterval;
    // Settings and barrels as they are now: a volley keeps flying after its gun is gone.
    const BombGunSettings settings = m_BombSettings;
    // Lives in the coroutine's frame, so the loop's reference stays valid across the waits even if
    // m_Binds changes.
    const std::vector<BombBinds> binds = m_Binds;
    const engine::Ref<PrefabContainer> prefabRef = m_PrefabContainer;
    for (const BombBinds& bind : binds) {
        // Looked up again for each shot, because the container can disappear during the wait
        // between two barrels.
        const PrefabContainer* prefabs = prefabRef.get();
        const engine::GameObject* bombTemplate = prefabs ? prefabs->Bomb.get() : nullptr;
        if (!bombTemplate) {
            engine::Log::Error("BombGun: the template container has no bomb to fire", this);
            co_return;
        }
        // The barrel went with its drill: nothing is left to fire from.
        const engine::Transform* barrel = bind.Barrel.get();
        if (!barrel)
            co_return;
        engine::Haptics::Play(engine::HapticPreset::LightImpact);
        engine::GameObject* copy =
            engine::ObjectPool::Get(*bombTemplate, barrel->position(), engine::Quaternion::identity());
        // The bomb copies the barrel and settings, so its flight does not depend on these locals.
        if (Bomb* bomb = copy ? copy->GetComponent<Bomb>() : nullptr)
            bomb->Fire(bind, settings, prefabs->BombExpolisonParticlePrefab.get());
        else
            engine::Log::Error("BombGun: the bomb template has no Bomb component", this);
        PlayMuzzleFash(bind.Barrel, bind.Path);
        co_await engine::Delay(kShotInterval);
    }
}

void BombGun::PlayMuzzleFash(const engine::Ref<engine::Transform>& barrel,
                             const std::vector<engine::Ref<engine::Transform>>& path) {
    (void)path;
    const PrefabContainer* prefabs = m_PrefabContainer.get();
    const engine::ParticleSystem* flash = prefabs ? prefabs->BombMuzzleFlashParticlePrefab.get() : nullptr;
    const engine::Transform* muzzle = barrel.get();
    // A missing flash template or muzzle costs only the effect; the bomb has already been
    // launched.
    if (!flash || !muzzle)
        return;
    PooledParticle::PlayOnce(*flash, muzzle->position(), muzzle->rotation(), true).Forget();
}

void BombGun::Serialize(engine::Fields& fields) {
    fields("m_Binds", m_Binds);
}

} // namespace Project::Quarrix
