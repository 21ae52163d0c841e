/*
 * Runs the player's drill during a mining run: part setup from upgrades, descent, steering, fuel
 * use, hops and the final depth check. Start leaves the tip's collider off, the Mining state lets
 * Update work once the level is ready, and the first press then switches the tip on. From there
 * Update moves the drill while the tip reports hits to OnHit, which starts a hop. Three flags tie
 * this together: m_IsAvailable gates Update, m_StartCheck holds the descent until the first press,
 * and m_IsJumping suspends it during a hop.
 */
#include "Project/Quarrix/Mine/Drill/Drill.h"

#include "Project/Quarrix/Core/GameManager.h"
#include "Project/Quarrix/Core/GameSignals.h"
#include "Project/Quarrix/Core/Helper.h"
#include "Project/Quarrix/Core/PrefabContainer.h"
#include "Project/Quarrix/Mine/Bombs/BombGun.h"
#include "Project/Quarrix/Mine/Drill/DrillContainer.h"
#include "Project/Quarrix/Mine/Drill/DrillFlamer.h"
#include "Project/Quarrix/Mine/Drill/DrillTip.h"
#include "Project/Quarrix/Mine/Fuel/FuelController.h"
#include "Project/Quarrix/Mine/Level.h"
#include "Project/Quarrix/Mine/LevelData.h"
#include "Project/Quarrix/Mine/LevelManager.h"
#include "Project/Quarrix/Mine/RunEnd/HighScoreController.h"
#include "Project/Quarrix/Upgrades/PlayerSettings.h"

#include "Novu/Extensions/StringExtensions.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/Application.h"
#include "engine/core/Cancellation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/pool/ObjectPool.h"
#include "engine/task/Waits.h"
#include "engine/tween/Tweens.h"

#include <cmath>
#include <functional>

ENGINE_REGISTER_COMPONENT(Project::Quarrix::Drill)

namespace Project::Quarrix {

namespace {

constexpr float kConeTurnSpeed = 360.0f; // degrees per second, twice that while the stick is pushed
constexpr float kSteerFactor = 0.1f;     // share of the way to the steering target per frame
constexpr float kSparksStopDelay = 0.5f;
constexpr int kHopHaptics = 3;
constexpr float kHopHapticDelay = 0.15f;

constexpr int kBombGunId = static_cast<int>(UpgradeType::BombGun);

} // namespace

void Drill::Inject(engine::di::Injector& injector) {
    injector(m_Joystick);
    injector(m_FuelController);
    injector(m_PlayerSettings);
    injector(m_PrefabContainer);
    injector(m_LevelManager);
}

void Drill::Serialize(engine::Fields& f) {
    f("m_DrillMachine", m_DrillMachine);
    f("m_DrillingSparks", m_DrillingSparks);
    f("m_DrillLoader", m_DrillLoader);
    f("m_Power", m_Power);
    f("m_DrillTip", m_DrillTip);
    f("m_DrillCone", m_DrillCone);
    f("m_BombGun", m_BombGun);
}

// SetupParts reads the injected services, so Inject has to come first.
void Drill::OnInitialize() {
    SetupParts();
}

// Chooses meshes by the saved levels of three upgrades, then arms or hides the gun. A missing
// DrillContainer costs only the meshes, as the gun is still set up; missing player settings leave
// the gun untouched as well.
void Drill::SetupParts() {
    if (!m_PlayerSettings) {
        engine::Log::Error("Drill: no PlayerSettings was injected; the parts keep the template's meshes", this);
        return;
    }
    const PlayerUpgradeData& upgrades = m_PlayerSettings->UpgradeData;
    const int engineLevel = upgrades.LoadLevel(UpgradeType::Engine);
    const int nipperLevel = upgrades.LoadLevel(UpgradeType::HelixNipper);
    const int gunLevel = upgrades.LoadLevel(UpgradeType::BombGun);

    // The cast gives null for an object of another type, so a wrong container ends in the same
    // error as a missing one.
    const auto* parts =
        m_PrefabContainer ? dynamic_cast<const DrillContainer*>(m_PrefabContainer->DrillContainer.get()) : nullptr;
    if (parts)
        m_DrillLoader.Setup(parts->GetDrillMesh(engineLevel), parts->GetDrillConeMesh(nipperLevel),
                            parts->GetDrillBombGunMesh(gunLevel), parts->GetDrillConeScaleFactor(nipperLevel));
    else
        engine::Log::Error("Drill: the PrefabContainer holds no DrillContainer; the parts keep the template's meshes",
                           this);

    BombGun* gun = m_BombGun.get();
    if (!gun)
        return;
    // Level 0 means the gun has not been bought; returning here avoids asking for settings of a
    // level 0.
    if (gunLevel == 0) {
        gun->Deactivate();
        return;
    }
    const BombGunSettings& settings = upgrades.UpgradeDataContainer.BombSettings.GetUpgradeData(kBombGunId, gunLevel);
    gun->Initialize(m_PrefabContainer, settings, m_Joystick.get());
}

void Drill::Subscriptions(bool subscribe) {
    GameManager::AddGameStateListener(Project::Quarrix::OnGameStateChanged(this, &Drill::OnGameStateChanged),
                                      subscribe);
    // Remove matches on object and method, so delegates rebuilt here take off the ones added by an
    // earlier call.
    const engine::Delegate<void(Level&)> levelStart(this, &Drill::OnLevelStart);
    const engine::Delegate<void()> levelEnd(this, &Drill::OnLevelComplete);
    if (subscribe) {
        GameSignals::LevelStartSignal.Add(levelStart);
        GameSignals::LevelEndSignal.Add(levelEnd);
    } else {
        GameSignals::LevelStartSignal.Remove(levelStart);
        GameSignals::LevelEndSignal.Remove(levelEnd);
    }
}

void Drill::Start() {
    if (DrillTip* tip = m_DrillTip.get()) {
        // Stays off until the first press in Update, so the tip cannot report a hit before the
        // player begins.
        tip->EnableCollider(false);
        tip->HitCallback.Add(engine::Delegate<void()>(this, &Drill::OnHit));
        if (m_PlayerSettings)
            tip->m_Radius = m_PlayerSettings->DrillRadius();
        // The radius comes from the player settings, whereas the power is the drill's own
        // serialized value.
        tip->m_Power = m_Power;
    } else {
        engine::Log::Error("Drill: m_DrillTip is not set; the drill cannot bite", this);
    }
    if (HighScoreController* record = HighScoreController::Instance())
        record->m_Player = &transform();
}

void Drill::OnLevelStart(Level& level) {
    engine::Log::Info("Level Start!");
    // A level without data counts as length 0, so any depth other than 0 passes the check in
    // OnLevelComplete.
    m_LevelLength = level.LevelData ? level.LevelData->Length : 0.0f;
}

// IdleArcade stops the drill at once, Mining starts it only after the level is ready, and other
// states leave it as it is.
void Drill::OnGameStateChanged(GameState state) {
    if (state == GameState::IdleArcade)
        m_IsAvailable = false;
    else if (state == GameState::Mining)
        WaitForLevel().Forget();
}

engine::Task<> Drill::WaitForLevel() {
    co_await engine::WaitUntil([] { return Level::IsInitialized(); });
    m_IsAvailable = true;
}

void Drill::Update() {
    if (!m_IsAvailable)
        return;
    const float dt = engine::Time::deltaTime();

    // Clears the flag before the descent check below, so a press with the stick already pulled
    // down moves the drill in the same frame.
    if (m_StartCheck && engine::Input::GetMouseButtonDown(0)) {
        m_StartCheck = false;
        if (DrillTip* tip = m_DrillTip.get())
            tip->EnableCollider(true);
    }

    // Without a stick these read as zero: the drill stands still and the cone turns at its base
    // speed.
    const engine::OnScreenJoystick* joystick = m_Joystick.get();
    const float vertical = joystick ? joystick->Vertical() : 0.0f;
    const float horizontal = joystick ? joystick->Horizontal() : 0.0f;
    const bool pushed = joystick && joystick->Direction().magnitude() > 0.0f;
    engine::Transform* machine = m_DrillMachine.get();

    // Moves against the machine's up axis, so tilting the machine is what steers the descent. The
    // stick's depth changes fuel use but not speed: at -0.5 the drill moves at full speed and
    // passes 0.5 to ConsumeFuel.
    if (!m_IsJumping && !m_StartCheck && vertical < 0.0f && machine && m_PlayerSettings) {
        transform().SetPosition(transform().position() - m_PlayerSettings->DrillSpeed() * (machine->up() * dt));
        if (m_FuelController)
            m_FuelController->ConsumeFuel([this] { onFuelEmpty(); }, std::fabs(vertical));
    }

    // Follows the stick alone, so sparks also fly during a hop. The isPlaying checks make Play and
    // Stop run only on a change.
    if (engine::ParticleSystem* sparks = m_DrillingSparks.get()) {
        if (vertical < 0.0f) {
            if (!sparks->isPlaying())
                sparks->Play();
        } else if (sparks->isPlaying()) {
            sparks->Stop();
        }
    }

    // A 0.02 s frame turns the cone by 7.2 degrees, or 14.4 while the stick is pushed.
    if (engine::GameObject* cone = m_DrillCone.get())
        cone->transform().Rotate(engine::Vector3::up(), kConeTurnSpeed * dt * (pushed ? 2.0f : 1.0f));

    // The up axis leans away from the stick so that the opposite axis, the direction of travel,
    // points towards it. With the stick at 1 the target is (-1, 1, 0); an upright machine moves a
    // tenth of the way, to (-0.1, 1, 0), before SetUp. A centred stick keeps the current tilt.
    if (horizontal != 0.0f && machine) {
        const engine::Vector3 up = machine->up();
        const engine::Vector3 target(-horizontal, 1.0f, 0.0f);
        machine->SetUp(up + (target - up) * kSteerFactor);
    }
}

void Drill::OnHit() {
    // Further hits during a hop are dropped, so one hop costs fuel once and spawns one particle.
    if (m_IsJumping)
        return;
    if (DrillFlamer* flamer = GetComponent<DrillFlamer>())
        flamer->Flame();
    Hop();
    PlayDiggingParticle().Forget();
}

// Moves the drill by a short jump with a scale shake. The tip's object is off for the duration and
// comes back on landing, together with the flag that lets Update descend again.
void Drill::Hop() {
    m_IsJumping = true;
    engine::Ref<DrillTip> tip = m_DrillTip;
    if (tip)
        tip->gameObject().SetActive(false);

    // Completing the old sequence brings position and scale to their end values, so the new hop
    // does not start from a half-finished pose.
    if (m_Sequence.IsActive()) {
        m_Sequence.Complete();
        m_Sequence.Kill();
    }

    engine::Transform& self = transform();
    m_Sequence = engine::Tweens::Sequence();
    m_Sequence.Append(
        engine::Tweens::ShakeScale(self, 0.3f, 0.1f, 10, 90.0f, false, engine::ShakeRandomnessMode::Full));

    // Uses the same sign as the descent in Update, so a positive kHopDistance lands the drill
    // further along its drilling direction.
    const engine::Vector3 axis = m_DrillMachine ? m_DrillMachine->up() : self.up();
    const engine::Vector3 target = self.position() - axis * kHopDistance;

    // A hop costs one full-strength unit of consumption. No callback is passed here; onFuelEmpty
    // is reached from the descent.
    if (m_FuelController)
        m_FuelController->ConsumeFuel(nullptr, 1.0f);

    // Inserted at time 0 so that the jump runs beside the shake; appending would make it wait for
    // the shake to end. The tip is captured as a Ref and tested, since it may be gone by the
    // landing.
    m_Sequence.Insert(0.0f, engine::Tweens::Jump(self, target, 0.3f, 3, kHopDuration, false).OnComplete([this, tip] {
        if (tip)
            tip->gameObject().SetActive(true);
        m_IsJumping = false;
    }));

    if (engine::Application::platform() == engine::RuntimePlatform::Android)
        Helper::RepetetitveHaptic(engine::HapticPreset::MediumImpact, kHopHaptics, kHopHapticDelay);
}

// Borrows a pooled particle at the tip, waits until it has finished and gives it back.
engine::Task<> Drill::PlayDiggingParticle() {
    const engine::ParticleSystem* original =
        m_PrefabContainer ? m_PrefabContainer->DiggingParticlePrefab.get() : nullptr;
    const DrillTip* tip = m_DrillTip.get();
    if (!original || !tip)
        co_return;
    engine::Ref<engine::ParticleSystem> particle =
        engine::ObjectPool::Get(*original, tip->transform().position(), engine::Quaternion::identity());
    if (!particle)
        co_return;
    particle->Play();
    // A destroyed particle counts as finished; otherwise the wait would query an object that is
    // gone.
    std::function<bool()> playing = [particle] { return particle && particle->isPlaying(); };
    const engine::CancellationToken token = m_DestroyToken();
    bool canceled = false;
    try {
        co_await engine::WaitWhile(playing, token);
    } catch (const engine::OperationCanceled&) {
        // Only noted here, so that the release below still runs before the cancellation is thrown
        // on to the caller.
        canceled = true;
    }
    // Back to the pool also when the drill went first: a copy left out would never be handed out again.
    if (particle)
        engine::ObjectPool::Release(particle.get());
    if (canceled)
        throw engine::OperationCanceled();
}

// Ends the work of Update, including its handling of the sparks, which is why they need a separate
// stop.
void Drill::onFuelEmpty() {
    m_IsAvailable = false;
    StopSparksLater().Forget();
}

engine::Task<> Drill::StopSparksLater() {
    // The destroy token cancels the delay, so the lines after it are not reached once the drill is
    // destroyed.
    co_await engine::Delay(kSparksStopDelay, m_DestroyToken());
    if (engine::ParticleSystem* sparks = m_DrillingSparks.get(); sparks && sparks->isPlaying())
        sparks->Stop();
}

void Drill::OnLevelComplete() {
    // Takes height 0 as the surface. With a length of 120, y = -120.5 succeeds, while exactly -120
    // does not, because the comparison is strict.
    const float depth = std::fabs(transform().position().y);
    if (depth > m_LevelLength) {
        engine::Log::Info("Level Success! " + Novu::Extensions::StringExtensions::FormatFloat(depth) + " / " +
                          Novu::Extensions::StringExtensions::FormatFloat(m_LevelLength));
        GameSignals::LevelSuccessSignal.Invoke();
    }
}

} // namespace Project::Quarrix
