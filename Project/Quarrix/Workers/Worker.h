#pragma once
// A hired worker mine's worker. It walks on the navigation mesh between its mine's points: into the mine, where it
// loads one currency piece of the mine's current currency into its wagon and mines for a while, out to the exit
// point, where it tips the piece onto the deposit; again and again until it has worked longer than its level's
// working time. Then it sleeps at the idle point with its cooldown bar, and whenever a drop-off leaves the deposit
// full it sleeps until the deposit has room. Its numbers come from the worker level that matches the mine's level,
// looked up again at every use.
#include "Novu/Core/MonoBase.h"

#include "engine/anim/Animator.h"
#include "engine/anim/RigBuilder.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/di/PlaceholderFactory.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace engine::di {
class Injector;
}

namespace Project::Quarrix {

class CurrencyManager;
class CurrencyObject;
class Deposit;
class PlayerSettings;
class PrefabContainer;
class TransformSynchronizer;
class Vagon;
class WorkerIndicator;
class WorkerMine;
struct WorkerAgentSettings;
struct WorkerSettings;

class Worker : public Novu::MonoBase {
public:
    // Made by the installer's binding: instantiates PrefabContainer.Worker with injection.
    class Factory : public engine::di::PlaceholderFactory<Worker> {};

    // A walk ends when the worker is this close to its target on the ground.
    static constexpr float kArriveDistance = 0.5f;
    static constexpr float kWalkBlend = 0.5f;
    // The mining wait is the level's frequency plus a random extra in this range.
    static constexpr float kMiningJitterMin = -0.2f;
    static constexpr float kMiningJitterMax = 2.0f;
    static constexpr float kWagonScaleDuration = 0.15f;
    static constexpr float kRigBlendDuration = 0.25f;

    // Binds the worker to its mine and starts it: a restored hire (`isAwakeSetup`) appears at the idle point, a new
    // one at the spawn point; both walk to the exit point and start their first trip.
    Worker& Setup(WorkerMine& workerMine, bool isAwakeSetup);

    void Inject(engine::di::Injector& injector) override;
    void Serialize(engine::Fields& f) override;

    // Read-outs for tests and debug tools.
    WorkerMine* workerMine() const { return m_WorkerMine.get(); }
    WorkerIndicator* workerIndicator() const { return m_WorkerIndicator.get(); }
    TransformSynchronizer* transformSynchronizer() const { return m_TransformSynchronizer.get(); }
    engine::NavMeshAgent* agent() const { return m_Agent.get(); }

    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<Vagon> m_Vagon;
    engine::Ref<engine::RigBuilder> m_RigBuilder;
    engine::Ref<engine::ParticleSystem> m_SleepingParticle;
    engine::Ref<TransformSynchronizer> m_HeadPosSynchronizer;

protected:
    void Subscriptions(bool subscribe) override;

private:
    // The worker level entry of the mine's level (level - 1); a level past the list takes the last entry with an
    // error; nullptr (with an error) when the list is empty, and the sequence asking stops.
    const WorkerSettings* Data();
    int m_Level() const;
    int m_ID() const;
    const WorkerAgentSettings& m_WorkerAgentSettings() const;
    bool DepositAvailable() const;

    engine::Task<> StartWorking(bool isAwakeSetup);
    engine::Task<> MiningSequence(bool callingFromResting);
    engine::Task<> RestSequence();
    engine::Task<> RestUntil(std::function<bool()> predicate);
    engine::Task<> MoveTo(engine::Ref<engine::Transform> target);
    engine::Task<> DropOff();
    // Loads a new piece into the wagon; false (with an error) when none could be made.
    engine::Task<bool> CollectMine();
    CurrencyObject* CreateCo();
    void ShowVagon();
    void HideVagon();
    void SetRigWeights(int to);
    void PlaySleepingParticle();
    void StopSleepingParticle();
    void SetSleep(bool sleep);
    void SetWalkValue(float value);

    CurrencyManager* m_CurrencyManager = nullptr;
    PrefabContainer* m_PrefabContainer = nullptr;
    PlayerSettings* m_PlayerSettings = nullptr;
    engine::Ref<engine::NavMeshAgent> m_Agent;
    engine::Ref<WorkerMine> m_WorkerMine;
    engine::Ref<TransformSynchronizer> m_TransformSynchronizer;
    engine::Ref<WorkerIndicator> m_WorkerIndicator;

    float m_WalkValue = 0.0f;
    engine::Tween m_WalkTween;
    engine::Tween m_RigTween;
    engine::Tween m_VagonScaleTween;
    // The mine level whose missing entry was last reported (one error per level, not one per use).
    static constexpr int kEmptyListReported = -1000;
    int m_ReportedMissingLevel = -1;
};

} // namespace Project::Quarrix
