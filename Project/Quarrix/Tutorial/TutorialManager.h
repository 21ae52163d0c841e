#pragma once
// The tutorial's manager. Its static flags and achievement calls are what the base's zones, tanks and deposits use
// to report guided actions; the manager enables the tutorial when it wakes and switches it off once every step is
// done. It runs a fixed starting chain (into the mine, sell, fill the fuel from a tank, into the mine again), then
// offers the worker hire, the engine upgrade and the oil driller steps as soon as the coins cover them, and the
// deposit collection step once a worker mine's deposit holds a piece. Progress is kept in the preference store.
#include "Project/Quarrix/Economy/CurrencyType.h"
#include "Project/Quarrix/Upgrades/UpgradeType.h"

#include "Novu/Core/MonoBase.h"

#include "engine/core/Ref.h"
#include "engine/task/Task.h"

#include <array>
#include <memory>

namespace engine {
class Transform;
namespace di {
class Injector;
}
} // namespace engine

namespace Project::Quarrix {

class CurrencyManager;
class FuelController;
class PlayerSettings;
class TutorialStep;

class TutorialManager : public Novu::MonoBase {
public:
    // The starting chain's saved flag.
    static constexpr const char* kStartingTutorialsEndedKey = "StartingTutorialsEnded__";
    // The wait after the wake before the starting chain, and the wait before every offer check.
    static constexpr float kStartDelay = 0.5f;
    static constexpr float kCheckDelay = 0.1f;
    // The worker mine whose hire the tutorial offers.
    static constexpr int kWorkerHireMineId = 0;

    // The tutorial is running. False at process start.
    static bool Enabled() noexcept { return m_Enabled; }
    // The player is in a mine or walking into one; a step waits for this to clear before it guides.
    static bool OnHold() noexcept { return m_OnHold; }
    static void SetOnHold(bool onHold) noexcept { m_OnHold = onHold; }

    // A purchase in the upgrade panel (the type is not looked at).
    static void AchieveUpgradeTutorial(UpgradeType type);
    // A payment into an oil driller's zone began (callers pass only oil driller types).
    static void AchieveOilDrillerTutorial(UpgradeType type);

    // A step is guiding right now (set by the steps).
    bool IsAnyTutorialActive() const noexcept { return m_IsAnyTutorialActive; }
    void SetIsAnyTutorialActive(bool active) noexcept { m_IsAnyTutorialActive = active; }

    // The fixed chain at the start; returns at once once it has been saved as done.
    engine::Task<> StartingTutorial();
    // The first offer after the chain: the worker hire, else the engine upgrade.
    engine::Task<> UpgradeTutorials();
    // Each runs its step (awaiting the whole guidance) when its conditions hold and returns whether it did.
    engine::Task<bool> CheckWorkerHireTutorial();
    engine::Task<bool> CheckUpgradeTutorial();
    engine::Task<bool> CheckOilDrillerTutorial();
    // Switches the tutorial off when the chain and all seven steps are saved as done.
    void CheckAllCompleted();
    // Every step is done: the tutorial switches off and the manager's object is destroyed.
    void OnTutorialsCompleted();

    // Back to process-start values (a new world).
    static void ResetFlags() noexcept;

    // The steps, in field order.
    std::array<TutorialStep*, 7> Steps() const;
    // Whether the wake found every step with its target and seven distinct save keys.
    bool StepsValid() const noexcept { return m_StepsValid; }

    void Inject(engine::di::Injector& injector) override;
    void Serialize(engine::Fields& f) override;

    // The marker a guiding step puts on its target and the arrow it keeps at the player.
    engine::Ref<engine::Transform> LocationIndicator;
    engine::Ref<engine::Transform> DirectionIndicator;
    // The arrow's turning factor per frame (minus the frame time) and the distance within which it hides.
    float DirIRotateSpeed = 0.0f;
    float DirIDisableDistance = 0.0f;

    engine::Ref<TutorialStep> m_MineEntranceTutorial;
    engine::Ref<TutorialStep> m_SellMineTutorial;
    engine::Ref<TutorialStep> m_FillOilTutorial;
    engine::Ref<TutorialStep> m_WorkerHireTutorial;
    engine::Ref<TutorialStep> m_EngineUpgradeTutorial;
    engine::Ref<TutorialStep> m_WorkerMineCollectTutorial;
    engine::Ref<TutorialStep> m_OilDrillerTutorial;

protected:
    void OnInitialize() override;
    void Subscriptions(bool subscribe) override;

private:
    bool m_StartingTutorialsEnded() const;
    void SetStartingTutorialsEnded(bool ended) const;
    // Logs an error naming every missing step or target and every shared save key; true when there is none.
    bool CheckSteps() const;
    engine::Task<> Run();
    engine::Task<> OnCurrencyChange(float oldValue, float newValue, CurrencyType type);
    engine::Task<> OnWorkerMineCollect();
    bool CoinsCover(int price) const;
    static void Complete(const engine::Ref<TutorialStep>& step);

    static inline bool m_Enabled = false;
    static inline bool m_OnHold = false;

    // Shared: the handler is removed at the manager's destroy, which may follow the container's at a shutdown.
    std::shared_ptr<CurrencyManager> m_CurrencyManager;
    engine::Ref<FuelController> m_FuelController;
    PlayerSettings* m_PlayerSettings = nullptr;
    bool m_IsAnyTutorialActive = false;
    bool m_StepsValid = false;
    bool m_Finished = false;
};

} // namespace Project::Quarrix
