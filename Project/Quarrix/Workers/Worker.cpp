/*
 * Runs a worker's life as a chain of coroutines. Setup binds the mine and starts StartWorking,
 * which leads into MiningSequence; that loops over trips until the deposit has no room (RestUntil)
 * or the shift is over (RestSequence), and both rests start a new MiningSequence. Walking goes
 * through MoveTo, which also drives the walk animation. The sequences hand over by starting the
 * next one detached and returning, so one of them is in charge at a time. They use the mine's
 * points without null tests and rely on WorkerMine::Validate having refused a mine that lacks one.
 */
#include "Project/Quarrix/Workers/Worker.h"

#include "Project/Quarrix/Core/PrefabContainer.h"
#include "Project/Quarrix/Deposits/CurrencyObject.h"
#include "Project/Quarrix/Deposits/Deposit.h"
#include "Project/Quarrix/Economy/CurrencyManager.h"
#include "Project/Quarrix/Upgrades/PlayerSettings.h"
#include "Project/Quarrix/Workers/CooldownBar.h"
#include "Project/Quarrix/Workers/TransformSynchronizer.h"
#include "Project/Quarrix/Workers/Vagon.h"
#include "Project/Quarrix/Workers/WorkerIndicator.h"
#include "Project/Quarrix/Workers/WorkerMine.h"

#include "Novu/Core/Utils.h"
#include "Novu/Extensions/RigidbodyExtensions.h"
#include "Novu/Extensions/TweenExtensions.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/di/Injector.h"
#include "engine/math/Mathf.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Rigidbody.h"
#include "engine/pool/ObjectPool.h"
#include "engine/task/Waits.h"
#include "engine/tween/Tweens.h"

#include <exception>
#include <memory>
#include <string>

ENGINE_REGISTER_COMPONENT(Project::Quarrix::Worker)

namespace Project::Quarrix {

namespace {
constexpr const char* kSpeedParameter = "speed";
constexpr const char* kSleepParameter = "sleep";

// Looks the value up in the enum's name table for log messages; a value without a name comes out
// as its number, so the message still tells which one it was.
std::string CurrencyName(CurrencyType type) {
    for (const engine::EnumEntry& entry : engine::EnumNames<CurrencyType>::entries)
        if (entry.value == static_cast<long long>(type))
            return std::string(entry.name);
    return std::to_string(static_cast<int>(type));
}

// Leaves height out: (3, 10, 4) and the origin are 5 apart.
float GroundDistance(const engine::Vector3& a, const engine::Vector3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return engine::Mathf::Sqrt(dx * dx + dz * dz);
}
} // namespace

void Worker::Inject(engine::di::Injector& injector) {
    injector(m_CurrencyManager);
    injector(m_PrefabContainer);
    injector(m_PlayerSettings);
}

void Worker::Serialize(engine::Fields& f) {
    f("m_Animator", m_Animator);
    f("m_Vagon", m_Vagon);
    f("m_RigBuilder", m_RigBuilder);
    f("m_SleepingParticle", m_SleepingParticle);
    f("m_HeadPosSynchronizer", m_HeadPosSynchronizer);
}

void Worker::Subscriptions(bool subscribe) {
    (void)subscribe;
}

// Turns the mine's level into a list index: level 1 uses entry 0. An unhired mine, level 0, gives
// -1, which Data() treats as out of range.
int Worker::m_Level() const {
    return m_WorkerMine->Level() - 1;
}
int Worker::m_ID() const {
    return m_WorkerMine->ID();
}
const WorkerAgentSettings& Worker::m_WorkerAgentSettings() const {
    return m_WorkerMine->WorkerAgentSettings;
}

// Call it again after a wait instead of keeping the pointer: the mine can level up in between, and
// the next lookup then gives the new numbers.
const WorkerSettings* Worker::Data() {
    const auto& list = m_PlayerSettings->WorkerSettings;
    if (list.UpgradeData.empty()) {
        if (m_ReportedMissingLevel != kEmptyListReported) {
            m_ReportedMissingLevel = kEmptyListReported;
            engine::Log::Error("Worker: PlayerSettings/WorkerSettings/UpgradeData is empty; the worker of mine " +
                                   std::to_string(m_ID()) + " stops",
                               this);
        }
        return nullptr;
    }
    const int level = m_Level();
    // Valid indexes run from 0 to MaxLevel() inclusive. With MaxLevel() 4, a mine at level 6 asks
    // for entry 5 and gets the last entry. The reported index is remembered, so the same gap is
    // not logged on each trip.
    if (level < 0 || level > list.MaxLevel()) {
        if (m_ReportedMissingLevel != level) {
            m_ReportedMissingLevel = level;
            engine::Log::Error("Worker: PlayerSettings/WorkerSettings has no entry " + std::to_string(level) +
                                   " for worker mine " + std::to_string(m_ID()) + " at level " +
                                   std::to_string(level + 1) + "; the worker uses the last entry",
                               this);
        }
        return &list.UpgradeData.back();
    }
    return &list.GetUpgradeData(m_ID(), level);
}

// A missing deposit counts as having no room, so the worker goes to sleep instead of mining for
// nothing.
bool Worker::DepositAvailable() const {
    const Deposit* deposit = m_WorkerAgentSettings().Deposit.get();
    return deposit && deposit->Available();
}

Worker& Worker::Setup(WorkerMine& workerMine, bool isAwakeSetup) {
    m_TransformSynchronizer = GetComponent<TransformSynchronizer>();
    // The flag is on at construction; it is switched off here so that the copying runs only during
    // DropOff.
    if (TransformSynchronizer* sync = m_TransformSynchronizer.get())
        sync->SetSyncEnabled(false);
    m_Agent = GetComponent<engine::NavMeshAgent>();
    // Has to be set before the mine's settings, level or ID are read below, since those helpers go
    // through it.
    m_WorkerMine = &workerMine;
    if (!m_Agent) {
        engine::Log::Error("Worker: the worker has no NavMeshAgent; it stays where it was made", this);
        return *this;
    }
    m_Agent->SetSpeed(m_WorkerAgentSettings().Speed);
    m_WorkerIndicator = GetComponent<WorkerIndicator>();
    engine::GameObject* barTemplate = m_PrefabContainer->CooldownBar.get();
    const CooldownBar* bar = barTemplate ? barTemplate->GetComponent<CooldownBar>() : nullptr;
    if (m_WorkerIndicator && bar)
        m_WorkerIndicator->Setup(*bar);
    else
        engine::Log::Error("Worker: a WorkerIndicator and PrefabContainer.CooldownBar with a CooldownBar are needed "
                           "for the cooldown bar; the worker rests without one",
                           this);
    // Without level entries the first trip would stop inside the mine, so the worker is only
    // placed at its starting point and no sequence is started.
    if (m_PlayerSettings->WorkerSettings.UpgradeData.empty()) {
        engine::Log::Error("Worker: PlayerSettings/WorkerSettings/UpgradeData is empty; the worker of mine " +
                               std::to_string(m_ID()) + " stays idle",
                           this);
        const WorkerAgentSettings& points = m_WorkerAgentSettings();
        if (engine::Transform* start = (isAwakeSetup ? points.IdlePoint : points.SpawnPoint).get())
            m_Agent->Warp(start->position());
        return *this;
    }
    // Detached: Setup returns while the worker goes on by itself.
    StartWorking(isAwakeSetup).Forget();
    m_Agent->SetObstacleAvoidanceType(engine::ObstacleAvoidanceType::None);
    return *this;
}

engine::Task<> Worker::StartWorking(bool isAwakeSetup) {
    const WorkerAgentSettings& points = m_WorkerAgentSettings();
    m_Agent->Warp((isAwakeSetup ? points.IdlePoint : points.SpawnPoint)->position());
    co_await MoveTo(points.ExitPoint);
    co_await MiningSequence(false);
}

engine::Task<> Worker::MiningSequence(bool callingFromResting) {
    // Taken once per shift, not per trip. The time is compared only after a finished trip: with a
    // WorkDuration of 60 and trips of 25 s, the checks at 25 and 50 pass and the worker rests
    // after 75.
    const float startTime = engine::Time::time();
    StopSleepingParticle();
    while (true) {
        const WorkerAgentSettings& points = m_WorkerAgentSettings();
        // After a rest the wagon is still scaled to zero, so the worker walks in without it and it
        // appears once the piece is loaded. On other trips it is shown before the walk.
        if (!callingFromResting)
            ShowVagon();
        co_await MoveTo(points.EnterPoint);
        const bool loaded = co_await CollectMine();
        if (callingFromResting)
            ShowVagon();
        // Read after the walk, so an upgrade bought on the way in already counts for this wait.
        const WorkerSettings* data = Data();
        if (!data)
            co_return;
        // A frequency of 3 gives a wait between 2.8 and 5 seconds.
        const float miningWait = data->MiningFrequency + Novu::Utils::RandomRange(kMiningJitterMin, kMiningJitterMax);
        co_await engine::Delay(miningWait);
        co_await MoveTo(points.ExitPoint);
        // When no piece could be made the worker still walks out, but does not tip: the wagon may
        // still remember the piece of an earlier trip.
        if (loaded)
            co_await DropOff();
        // Tested before the working time, so a full deposit wins over a finished shift. That rest
        // has no cooldown bar and ends as soon as there is room; the shift clock then starts anew.
        if (!DepositAvailable()) {
            // Started detached, not awaited: rest and work call each other without end, and
            // awaiting would keep every finished sequence's frame alive.
            RestUntil([this] { return DepositAvailable(); }).Forget();
            co_return;
        }
        callingFromResting = false;
        const WorkerSettings* worked = Data();
        if (!worked)
            co_return;
        if (engine::Time::time() - startTime > worked->WorkDuration) {
            RestSequence().Forget();
            co_return;
        }
    }
}

engine::Task<> Worker::RestSequence() {
    HideVagon();
    co_await MoveTo(m_WorkerAgentSettings().IdlePoint);
    SetSleep(true);
    PlaySleepingParticle();
    const WorkerSettings* data = Data();
    if (!data)
        co_return;
    // Copied once so that the bar and the sleep last equally long even if the mine levels up
    // meanwhile.
    const float duration = data->SleepDuration;
    if (WorkerIndicator* indicator = m_WorkerIndicator.get())
        if (CooldownBar* bar = indicator->Cooldown())
            bar->StartCooldown(duration, false).Forget();
    co_await engine::Delay(duration);
    SetSleep(false);
    // If there is no room at wake-up the worker goes back to sleep through RestUntil; it already
    // stands at the idle point, so that walk is over at once apart from the animation blend.
    if (DepositAvailable())
        MiningSequence(true).Forget();
    else
        RestUntil([this] { return DepositAvailable(); }).Forget();
}

// The predicate is taken by value so that it lives in this coroutine's frame for the whole wait,
// after the caller has returned.
engine::Task<> Worker::RestUntil(std::function<bool()> predicate) {
    HideVagon();
    co_await MoveTo(m_WorkerAgentSettings().IdlePoint);
    SetSleep(true);
    PlaySleepingParticle();
    // A plain pointer to the frame's parameter: captures with destructors inside a co_await are destroyed twice.
    const std::function<bool()>* condition = &predicate;
    co_await engine::WaitUntil([condition] { return (*condition)(); });
    SetSleep(false);
    MiningSequence(true).Forget();
}

void Worker::SetWalkValue(float value) {
    m_WalkValue = value;
    if (engine::Animator* animator = m_Animator.get())
        animator->SetFloat(kSpeedParameter, value);
}

// Blends the walk value up to 1, sends the agent off, polls for arrival once per frame, then
// blends back to 0 and returns when the worker stands still. The target must be set.
engine::Task<> Worker::MoveTo(engine::Ref<engine::Transform> target) {
    Novu::Extensions::TweenExtensions::KillIfIsAlive(m_WalkTween);
    m_WalkValue = 0.0f;
    m_WalkTween =
        engine::Tweens::To([this] { return m_WalkValue; }, [this](float v) { SetWalkValue(v); }, 1.0f, kWalkBlend)
            .SetTarget(this);
    m_Agent->SetDestination(target->position());
    // Arrival is judged on the ground, at the point the agent can reach: the agent keeps its own height and stays
    // on the walkable area, so a point at another height or beside the area still ends the walk.
    const engine::CancellationToken token = m_DestroyToken();
    while (GroundDistance(transform().position(), engine::NavMesh::ClampToWalkable(target->position())) >=
           kArriveDistance)
        co_await engine::NextFrame(token);
    // A short walk can arrive before the 0.5 s blend-in is done. Killing it leaves one tween
    // writing the value, and the blend-out starts from what was reached, such as 0.4.
    Novu::Extensions::TweenExtensions::KillIfIsAlive(m_WalkTween);
    m_WalkTween =
        engine::Tweens::To([this] { return m_WalkValue; }, [this](float v) { SetWalkValue(v); }, 0.0f, kWalkBlend)
            .SetTarget(this);
    co_await engine::AwaitTween(m_WalkTween, token);
    // A worker destroyed during the slow-down ends its sequence here.
    token.ThrowIfCancellationRequested();
}

// Takes a piece of the mine's current currency from the pool. Each failure is logged and gives
// nullptr, which CollectMine turns into a trip without a load.
CurrencyObject* Worker::CreateCo() {
    const CurrencyType type = m_WorkerMine->MiningCurrencyType();
    const engine::GameObject* prefab = nullptr;
    // The lookup's exception is caught here because it would otherwise end the whole mining
    // sequence.
    try {
        prefab = m_CurrencyManager->GetCurrencyPrefab(type);
    } catch (const std::exception& error) {
        engine::Log::Error("Worker: no currency piece template for " + CurrencyName(type) + ": " + error.what(), this);
        return nullptr;
    }
    if (!prefab) {
        engine::Log::Error("Worker: the economy has no currency piece template for " + CurrencyName(type), this);
        return nullptr;
    }
    engine::GameObject* copy = engine::ObjectPool::Get(*prefab);
    CurrencyObject* co = copy ? copy->GetComponent<CurrencyObject>() : nullptr;
    if (!co) {
        engine::Log::Error("Worker: the currency piece template " + prefab->name() + " has no CurrencyObject", this);
        engine::ObjectPool::Release(copy);
        return nullptr;
    }
    // A pooled copy may have been in play before, so its body is reset before the wagon takes it.
    if (engine::Rigidbody* rb = co->Rb())
        Novu::Extensions::RigidbodyExtensions::Reset(*rb, false);
    return co;
}

engine::Task<bool> Worker::CollectMine() {
    CurrencyObject* co = CreateCo();
    if (co)
        m_Vagon->LoadToVagon(*co);
    // Waits a frame whether or not a piece was made; a destroyed worker's token is seen here.
    co_await engine::NextFrame(m_DestroyToken());
    co_return co != nullptr;
}

// Keeps the synchronizer on from the start of the tip until the piece has been handed over.
engine::Task<> Worker::DropOff() {
    Deposit* deposit = m_WorkerAgentSettings().Deposit.get();
    if (!deposit)
        co_return;
    if (TransformSynchronizer* sync = m_TransformSynchronizer.get())
        sync->SetSyncEnabled(true);
    co_await m_Vagon->UnloadVagon(*deposit);
    // Fetched again after the wait, as the component may be gone by now.
    if (TransformSynchronizer* sync = m_TransformSynchronizer.get())
        sync->SetSyncEnabled(false);
}

void Worker::ShowVagon() {
    SetRigWeights(1);
    // Show and hide can follow each other within the 0.15 s scale; the older tween has to go or
    // both would write the scale.
    Novu::Extensions::TweenExtensions::KillIfIsAlive(m_VagonScaleTween);
    m_VagonScaleTween = engine::Tweens::Scale(m_Vagon->transform(), engine::Vector3::one(), kWagonScaleDuration);
}

void Worker::HideVagon() {
    SetRigWeights(0);
    Novu::Extensions::TweenExtensions::KillIfIsAlive(m_VagonScaleTween);
    m_VagonScaleTween = engine::Tweens::Scale(m_Vagon->transform(), engine::Vector3::zero(), kWagonScaleDuration);
}

void Worker::SetRigWeights(int to) {
    engine::RigBuilder* rigs = m_RigBuilder.get();
    if (!rigs)
        return;
    Novu::Extensions::TweenExtensions::KillIfIsAlive(m_RigTween);
    // The blend starts at the opposite end: 1 runs from 0 to 1, 0 runs from 1 to 0.
    const float from = to < 1 ? 1.0f : 0.0f;
    const float end = engine::Mathf::Clamp01(static_cast<float>(to));
    // Shared by the getter and the setter, which outlive this call; a local float would be gone by
    // the tween's first step.
    auto weight = std::make_shared<float>(from);
    m_RigTween = engine::Tweens::To([weight] { return *weight; },
                                    [weight, rigs](float v) {
                                        *weight = v;
                                        rigs->SetWeights(v);
                                    },
                                    end, kRigBlendDuration)
                     .SetTarget(rigs);
}

void Worker::SetSleep(bool sleep) {
    if (engine::Animator* animator = m_Animator.get())
        animator->SetBool(kSleepParameter, sleep);
}

void Worker::PlaySleepingParticle() {
    // The head synchronizer goes on before the particle starts, so the effect has its copied pose
    // while it plays.
    if (TransformSynchronizer* head = m_HeadPosSynchronizer.get())
        head->SetSyncEnabled(true);
    if (engine::ParticleSystem* particle = m_SleepingParticle.get())
        particle->Play();
}

// Called at the start of every mining sequence, also the first one, when nothing has played yet.
// The head synchronizer, which is on from construction, is switched off by that first call.
void Worker::StopSleepingParticle() {
    CancelExternalToken(true);
    if (TransformSynchronizer* head = m_HeadPosSynchronizer.get())
        head->SetSyncEnabled(false);
    if (engine::ParticleSystem* particle = m_SleepingParticle.get())
        particle->Stop();
}

} // namespace Project::Quarrix
