/*
 * Runs the tutorial as coroutines: a saved starting chain first, then one-off offers checked
 * against the player's coins and upgrade levels. OnInitialize validates the steps and launches
 * Run; Subscriptions wires the static signals to Complete, which ends the guidance a StartTutorial
 * call is waiting in, and only then does the awaiting method go on. Offers stay closed until the
 * chain's flag is saved, and each offer check that ran a step asks CheckAllCompleted whether
 * everything is done. The static enabled flag gates the achievement calls and waiting steps, and
 * the last completion clears it before destroying the object.
 */
#include "Project/Quarrix/Tutorial/TutorialManager.h"

#include "Project/Quarrix/Economy/CurrencyManager.h"
#include "Project/Quarrix/Mine/Fuel/FuelController.h"
#include "Project/Quarrix/Tutorial/TutorialSignals.h"
#include "Project/Quarrix/Tutorial/TutorialStep.h"
#include "Project/Quarrix/Upgrades/PlayerSettings.h"

#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/task/Waits.h"

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

namespace Project::Quarrix {

namespace {

// Parallel to Steps(): CheckSteps reads both with the same index, so a change of order in one
// alone makes its errors name the wrong field.
constexpr std::array<const char*, 7> kStepFields{
    "m_MineEntranceTutorial",  "m_SellMineTutorial",          "m_FillOilTutorial",   "m_WorkerHireTutorial",
    "m_EngineUpgradeTutorial", "m_WorkerMineCollectTutorial", "m_OilDrillerTutorial"};

// Handler tags: one per subscription of the manager, so each can be removed by its key.
enum Tag : std::size_t {
    kCurrencyTag = 1,
    kMineEntranceTag,
    kSellMineTag,
    kFillOilTag,
    kEngineUpgradeTag,
    kWorkerHireTag,
    kCollectDepositTag,
    kOilDrillerTag,
    kAnyMineCollectedTag,
};

} // namespace

void TutorialManager::AchieveUpgradeTutorial(UpgradeType type) {
    (void)type;
    if (m_Enabled)
        TutorialSignals::OnEngineUpgradeTutorialAchieved.Invoke();
}

void TutorialManager::AchieveOilDrillerTutorial(UpgradeType type) {
    (void)type;
    if (m_Enabled)
        TutorialSignals::OilDrillerTutorialAchieved.Invoke();
}

void TutorialManager::Inject(engine::di::Injector& injector) {
    injector(m_CurrencyManager);
    injector(m_FuelController);
    injector(m_PlayerSettings);
}

void TutorialManager::Serialize(engine::Fields& f) {
    f("LocationIndicator", LocationIndicator);
    f("DirectionIndicator", DirectionIndicator);
    f("DirIRotateSpeed", DirIRotateSpeed);
    f("DirIDisableDistance", DirIDisableDistance);
    f("m_MineEntranceTutorial", m_MineEntranceTutorial);
    f("m_SellMineTutorial", m_SellMineTutorial);
    f("m_FillOilTutorial", m_FillOilTutorial);
    f("m_WorkerHireTutorial", m_WorkerHireTutorial);
    f("m_EngineUpgradeTutorial", m_EngineUpgradeTutorial);
    f("m_WorkerMineCollectTutorial", m_WorkerMineCollectTutorial);
    f("m_OilDrillerTutorial", m_OilDrillerTutorial);
}

std::array<TutorialStep*, 7> TutorialManager::Steps() const {
    return {m_MineEntranceTutorial.get(), m_SellMineTutorial.get(),      m_FillOilTutorial.get(),
            m_WorkerHireTutorial.get(),   m_EngineUpgradeTutorial.get(), m_WorkerMineCollectTutorial.get(),
            m_OilDrillerTutorial.get()};
}

bool TutorialManager::CheckSteps() const {
    bool valid = true;
    const std::array<TutorialStep*, 7> steps = Steps();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (!steps[i]) {
            engine::Log::Error(std::string("TutorialManager: the step ") + kStepFields[i] + " is not set", this);
            valid = false;
        } else if (!steps[i]->TutorialTarget()) {
            engine::Log::Error(std::string("TutorialManager: the step ") + kStepFields[i] + " (" + steps[i]->name() +
                                   ") has no target",
                               this);
            valid = false;
        }
    }
    // Keys are compared only once every step and target is present: the loop below dereferences
    // each step, and steps without a target would all share the empty key.
    if (!valid)
        return false;
    // A shared key would let one step's completion mark the other as done. Starting j at i + 1
    // compares each of the 21 pairs once and never a step with itself.
    for (std::size_t i = 0; i < steps.size(); ++i)
        for (std::size_t j = i + 1; j < steps.size(); ++j)
            if (steps[i]->SaveKey() == steps[j]->SaveKey()) {
                engine::Log::Error(std::string("TutorialManager: the steps ") + kStepFields[i] + " and " +
                                       kStepFields[j] + " share the save key \"" + steps[i]->SaveKey() + "\"",
                                   this);
                valid = false;
            }
    return valid;
}

void TutorialManager::OnInitialize() {
    MonoBase::OnInitialize();
    m_Enabled = true;
    m_StepsValid = CheckSteps();
    if (!m_StepsValid) {
        engine::Log::Error("TutorialManager: the tutorial has missing or shared steps and guides nothing", this);
        return;
    }
    Run().Forget();
}

engine::Task<> TutorialManager::Run() {
    // Subscriptions(true) follows this call at the wake, so the handlers are in place while the wait runs.
    co_await engine::Delay(kStartDelay);
    // The offers need the chain's saved flag, so they come second; once that flag is saved, later
    // starts pass through the chain at once and go straight to the offers.
    co_await StartingTutorial();
    co_await UpgradeTutorials();
}

void TutorialManager::Complete(const engine::Ref<TutorialStep>& step) {
    if (TutorialStep* s = step.get())
        s->CompleteTutorial();
}

void TutorialManager::Subscriptions(bool subscribe) {
    if (subscribe && !m_StepsValid)
        return;
    // Built anew on each call; the owner and tag form the key by which the removal finds the
    // handler added earlier, since two lambdas cannot be compared.
    const OnCurrencyChanged currency = OnCurrencyChanged::Keyed(
        this,
        [this](float oldValue, float newValue, CurrencyType type) {
            OnCurrencyChange(oldValue, newValue, type).Forget();
        },
        kCurrencyTag);
    if (m_CurrencyManager)
        m_CurrencyManager->RegisterCurrencyChangeEvent(subscribe, currency);

    // One table serves adding and removing, so a signal listed here is covered both ways. The
    // first seven entries complete a step; the last one starts the collection step instead.
    const std::pair<engine::Event<>*, engine::Delegate<void()>> handlers[] = {
        {&TutorialSignals::OnMineEntranceTutorialAchieved,
         engine::Delegate<void()>::Keyed(
             this, [this] { Complete(m_MineEntranceTutorial); }, kMineEntranceTag)},
        {&TutorialSignals::OnSellMineTutorialAchieved,
         engine::Delegate<void()>::Keyed(
             this, [this] { Complete(m_SellMineTutorial); }, kSellMineTag)},
        {&TutorialSignals::OnFillOilTutorialAchieved, engine::Delegate<void()>::Keyed(
                                                          this, [this] { Complete(m_FillOilTutorial); }, kFillOilTag)},
        {&TutorialSignals::OnEngineUpgradeTutorialAchieved,
         engine::Delegate<void()>::Keyed(
             this, [this] { Complete(m_EngineUpgradeTutorial); }, kEngineUpgradeTag)},
        {&TutorialSignals::OnWorkerHireTutorialAchieved,
         engine::Delegate<void()>::Keyed(
             this, [this] { Complete(m_WorkerHireTutorial); }, kWorkerHireTag)},
        {&TutorialSignals::OnPlayerCollectDeposit,
         engine::Delegate<void()>::Keyed(
             this, [this] { Complete(m_WorkerMineCollectTutorial); }, kCollectDepositTag)},
        {&TutorialSignals::OilDrillerTutorialAchieved,
         engine::Delegate<void()>::Keyed(
             this, [this] { Complete(m_OilDrillerTutorial); }, kOilDrillerTag)},
        {&TutorialSignals::OnWorkerAnyMineCollected,
         engine::Delegate<void()>::Keyed(
             this, [this] { OnWorkerMineCollect().Forget(); }, kAnyMineCollectedTag)},
    };
    for (const auto& [signal, handler] : handlers) {
        if (subscribe)
            signal->Add(handler);
        else
            signal->Remove(handler);
    }
}

bool TutorialManager::m_StartingTutorialsEnded() const {
    // A key that was never written reads as 0, so a first start counts as not ended.
    return engine::PlayerPrefs::GetInt(kStartingTutorialsEndedKey, 0) == 1;
}

void TutorialManager::SetStartingTutorialsEnded(bool ended) const {
    engine::PlayerPrefs::SetInt(kStartingTutorialsEndedKey, ended ? 1 : 0);
}

// The flag is saved only after the last run, so a chain cut short starts from the top next time.
// Steps already saved as done return at once: after leaving during the fuel step, the first two
// are skipped, both waits are passed again, and guidance resumes at the fuel step.
engine::Task<> TutorialManager::StartingTutorial() {
    if (m_StartingTutorialsEnded())
        co_return;
    co_await m_MineEntranceTutorial->StartTutorial(*this, true);
    const std::function<bool()> salable = m_CurrencyManager->AnySalableCurrencies();
    co_await engine::WaitUntil(salable);
    co_await m_SellMineTutorial->StartTutorial(*this, true);
    const std::function<bool()> room = m_FuelController->IsNotFull();
    co_await engine::WaitUntil(room);
    co_await m_FillOilTutorial->StartTutorial(*this, true);
    // The last run guides even though the step is saved as done: the player goes down once more with the fuel.
    co_await m_MineEntranceTutorial->StartTutorial(*this, false);
    SetStartingTutorialsEnded(true);
}

engine::Task<> TutorialManager::UpgradeTutorials() {
    co_await engine::Delay(kCheckDelay);
    // Read after the delay, so a step that began guiding or a tutorial that ended in the meantime
    // stops the offer.
    if (!m_Enabled || m_IsAnyTutorialActive)
        co_return;
    const bool hired = co_await CheckWorkerHireTutorial();
    if (hired)
        co_return;
    const bool upgraded = co_await CheckUpgradeTutorial();
    (void)upgraded;
}

engine::Task<> TutorialManager::OnCurrencyChange(float oldValue, float newValue, CurrencyType type) {
    (void)oldValue;
    (void)newValue;
    co_await engine::Delay(kCheckDelay);
    // Each currency change starts its own run, and currencies other than coins drop out here. The
    // order below is hire, engine, then driller, with at most one step per change.
    if (!m_Enabled || m_IsAnyTutorialActive || type != CurrencyType::Coin)
        co_return;
    const bool hired = co_await CheckWorkerHireTutorial();
    if (hired)
        co_return;
    const bool upgraded = co_await CheckUpgradeTutorial();
    if (upgraded)
        co_return;
    const bool driller = co_await CheckOilDrillerTutorial();
    (void)driller;
}

bool TutorialManager::CoinsCover(int price) const {
    // An exact match is enough: 100 coins cover a price of 100, 99.5 do not.
    return m_CurrencyManager->GetCurrency(CurrencyType::Coin) >= static_cast<float>(price);
}

engine::Task<bool> TutorialManager::CheckWorkerHireTutorial() {
    TutorialStep* step = m_WorkerHireTutorial.get();
    if (!step || step->Completed() || !m_StartingTutorialsEnded())
        co_return false;
    const UpgradeContainer<MineUpgradeData>& mines = m_PlayerSettings->WorkerMineSettings;
    // The order matters: a mine already at level 1 is not offered, and MaxLevel is checked before
    // the level 1 data is read, so settings without a level 1 are never asked for a price.
    if (mines.LoadLevel(kWorkerHireMineId) >= 1 || mines.MaxLevel() < 1 ||
        !CoinsCover(mines.GetUpgradeData(kWorkerHireMineId, 1).Cost))
        co_return false;
    co_await step->StartTutorial(*this, true);
    // StartTutorial can also end without guiding, so completion is looked up in the saved flags
    // rather than assumed.
    CheckAllCompleted();
    co_return true;
}

engine::Task<bool> TutorialManager::CheckUpgradeTutorial() {
    TutorialStep* step = m_EngineUpgradeTutorial.get();
    if (!step || step->Completed() || !m_StartingTutorialsEnded())
        co_return false;
    const PlayerUpgradeData& upgrades = m_PlayerSettings->UpgradeData;
    if (upgrades.LoadLevel(UpgradeType::Engine) >= 1 || upgrades.MaxLevel(UpgradeType::Engine) < 1 ||
        !CoinsCover(upgrades.GetUpgradeData(UpgradeType::Engine, 1).Cost))
        co_return false;
    co_await step->StartTutorial(*this, true);
    CheckAllCompleted();
    co_return true;
}

engine::Task<bool> TutorialManager::CheckOilDrillerTutorial() {
    TutorialStep* step = m_OilDrillerTutorial.get();
    if (!step || step->Completed() || !m_StartingTutorialsEnded())
        co_return false;
    // The first driller is given for free on the first start.
    const PlayerUpgradeData& upgrades = m_PlayerSettings->UpgradeData;
    // Level 1 in either type closes the offer, though only the OilDrillerNo2 price is compared
    // with the coins.
    if (upgrades.LoadLevel(UpgradeType::OilDrillerNo2) >= 1 || upgrades.LoadLevel(UpgradeType::OilDrillerNo3) >= 1 ||
        upgrades.MaxLevel(UpgradeType::OilDrillerNo2) < 1 ||
        !CoinsCover(upgrades.GetUpgradeData(UpgradeType::OilDrillerNo2, 1).Cost))
        co_return false;
    co_await step->StartTutorial(*this, true);
    CheckAllCompleted();
    co_return true;
}

engine::Task<> TutorialManager::OnWorkerMineCollect() {
    if (m_IsAnyTutorialActive || !m_StartingTutorialsEnded())
        co_return;
    TutorialStep* step = m_WorkerMineCollectTutorial.get();
    if (!step)
        co_return;
    // Completed is not tested here because StartTutorial does it when passed true; a finished step
    // returns at once and the overall check still runs.
    co_await step->StartTutorial(*this, true);
    CheckAllCompleted();
}

void TutorialManager::CheckAllCompleted() {
    // The chain's flag is needed besides the step flags: its closing mine run repeats a step
    // already saved as done, so all seven can read done while that run is still guiding.
    if (!m_StartingTutorialsEnded())
        return;
    for (const TutorialStep* step : Steps())
        if (!step || !step->Completed())
            return;
    OnTutorialsCompleted();
}

void TutorialManager::OnTutorialsCompleted() {
    // Runs that overlapped end after the first; the object is destroyed once.
    if (m_Finished)
        return;
    m_Finished = true;
    // Clearing the static flag makes runs still waiting in StartTutorial end without guiding.
    m_Enabled = false;
    engine::Object::Destroy(&gameObject());
}

void TutorialManager::ResetFlags() noexcept {
    // Static flags outlive the world that set them; without the reset, a hold left by the old
    // world would keep the next one's first step waiting.
    m_Enabled = false;
    m_OnHold = false;
}

namespace {
[[maybe_unused]] const int kShutdown = engine::World::Get().AddShutdownListener(&TutorialManager::ResetFlags);
} // namespace

} // namespace Project::Quarrix

ENGINE_REGISTER_COMPONENT(Project::Quarrix::TutorialManager)
