/*
 * Builds a complete tutorial scene in code and gives the tests derived from it the means to play
 * it. SetUp prepares prices and currencies and starts recording signals, but creates no scene
 * objects; a test then adjusts the authoring, the economy or the saved progress and calls Build,
 * which creates, injects and wakes everything. After that the test runs frames, raises signals or
 * changes balances, and reads the recorded starts and ends. Arrays indexed by step tie the ids,
 * names, targets and manager fields together.
 */
#pragma once
// A small tutorial: the manager with its seven steps, each aimed at its own target in a row, a location marker and a
// direction arrow, a player, a fuel gauge and an economy of Coin, Silver (salable) and Oil, with level-1 prices of
// 50 (worker mine 0), 100 (Engine) and 200 (OilDrillerNo2). The fixture counts the steps' start and end signals.
#include "Quarrix/support/QuarrixTest.h"

#include "Project/Quarrix/Economy/CurrencyManager.h"
#include "Project/Quarrix/Mine/Fuel/FuelController.h"
#include "Project/Quarrix/Player/Player.h"
#include "Project/Quarrix/Tutorial/TutorialManager.h"
#include "Project/Quarrix/Tutorial/TutorialSignals.h"
#include "Project/Quarrix/Tutorial/TutorialStep.h"
#include "Project/Quarrix/Upgrades/PlayerSettings.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/prefs/PlayerPrefs.h"

#include <array>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace tutorial_test {

using namespace Project::Quarrix;

// Step index in the manager's field order.
enum StepIndex { kMineEntrance, kSell, kFillOil, kWorkerHire, kEngine, kCollect, kOilDriller };

// Parallel to the two name arrays below and to the field list in Build: the same index means the
// same step in all of them, so a reordering has to be made everywhere. The names do not always
// match; kEngine goes with DrillUpgrade.
inline constexpr std::array<TutorialID, 7> kIds{
    TutorialID::MineEntrance, TutorialID::SellMine,          TutorialID::FillOil,   TutorialID::WorkerHire,
    TutorialID::DrillUpgrade, TutorialID::WorkerMineCollect, TutorialID::OilDriller};
inline constexpr std::array<const char*, 7> kStepNames{"MineEntranceTutorial", "SellTutorial",   "FillOilTutorial",
                                                       "WorkerHireTutorial",   "EngineTutorial", "CollectTutorial",
                                                       "OilDrillerTutorial"};
// A target's name is the second half of its step's save key, so renaming one changes where
// progress is stored.
inline constexpr std::array<const char*, 7> kTargetNames{"Entrance", "Sell",    "Tank",   "WorkerMine",
                                                         "Panel",    "Deposit", "Driller"};

class TutorialFixture : public Project::Quarrix::Testing::QuarrixTest {
public:
    // What the scene is built with; a test may change it before Build.
    struct Authoring {
        // False leaves the manager's field empty, though the step object is still created.
        std::array<bool, 7> stepSet{true, true, true, true, true, true, true};
        // False leaves the step without a target, though the target object is still created.
        std::array<bool, 7> targetSet{true, true, true, true, true, true, true};
        std::array<std::string, 7> stepNames{kStepNames[0], kStepNames[1], kStepNames[2], kStepNames[3],
                                             kStepNames[4], kStepNames[5], kStepNames[6]};
        std::array<std::string, 7> targetNames{kTargetNames[0], kTargetNames[1], kTargetNames[2], kTargetNames[3],
                                               kTargetNames[4], kTargetNames[5], kTargetNames[6]};
        float rotateSpeed = 2.0f;
        // The nearest target stands at (10, 0, 10), about 14.1 from the player at the origin, so
        // every step begins far outside this distance.
        float disableDistance = 1.5f;
    };

protected:
    void SetUp() override {
        QuarrixTest::SetUp();
        // Tests change starting amounts by position (0 Coin, 1 Silver, 2 Oil), so the order of
        // these rows must stay.
        economy = MakeEconomy({{CurrencyType::Coin, 0.0f, 1, false},
                               {CurrencyType::Silver, 0.0f, 5, true},
                               {CurrencyType::Oil, 0.0f, 0, false}});
        settings = std::make_shared<PlayerSettings>();
        auto& lists = settings->UpgradeData.UpgradeDataContainer;
        lists.FuelUpgradeData.UpgradeData = {Entry(0)};
        // The index is the level, so the first engine upgrade is offered at the 100 of entry 1,
        // not at the 0 of entry 0.
        lists.DrillSpeedUpgradeData.UpgradeData = {Entry(0), Entry(100), Entry(150)};
        lists.OilDrillerUpgradeData.UpgradeData.resize(2);
        lists.OilDrillerUpgradeData.UpgradeData[1].Cost = 200;
        // A test that starts with 20 oil therefore starts with a full gauge.
        settings->UpgradeData.DefaultMachineSettings.FuelSettings.FuelCapacity = 20.0f;
        settings->WorkerMineSettings.UpgradeData.resize(3);
        settings->WorkerMineSettings.UpgradeData[1].Cost = 50;
        settings->WorkerMineSettings.UpgradeData[2].Cost = 500;

        // Both handlers are added before Build, so a signal sent as early as the wake would be
        // recorded too.
        TutorialSignals::OnTutorialStarted.Add(engine::Delegate<void(TutorialID)>::Keyed(
            this, [this](TutorialID id) { started.push_back(id); }, 1));
        TutorialSignals::OnTutorialCompleted.Add(engine::Delegate<void(TutorialID)>::Keyed(
            this, [this](TutorialID id) { ended.push_back(id); }, 2));
    }

    void TearDown() override {
        if (HasFailure())
            for (const engine::LogEntry& entry : log.entries())
                std::cerr << "log: " << entry.message << " (" << entry.contextName << ")\n";
        QuarrixTest::TearDown();
    }

    static UpgradeData Entry(int cost) {
        UpgradeData data;
        data.Cost = cost;
        return data;
    }

    // Builds the services, the player, the gauge and the tutorial, then wakes them all at once.
    void Build() {
        // Holds back the wakes until Release below. Without it a component would wake as soon as
        // it is added, before its fields are set and its dependencies injected.
        engine::WakeBatch batch;
        joystick = engine::GameObject::Create("Joystick")->AddComponent<engine::OnScreenJoystick>();
        engine::GameObject* playerObject = engine::GameObject::Create("Player");
        playerObject->transform().SetPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
        engine::AnimatorParameter speed;
        speed.name = "speed";
        playerObject->AddComponent<engine::Animator>()->AddParameter(speed);
        player = playerObject->AddComponent<Player>();
        player->m_Agent = playerObject->AddComponent<engine::NavMeshAgent>();
        player->m_Animator = playerObject->GetComponent<engine::Animator>();
        player->SetEnabled(false);
        fuel = engine::GameObject::Create("FuelGauge")->AddComponent<FuelController>();

        Di().BindInstance(*economy);
        // Bound as a type, unlike the ready-made instances around it: the container creates the
        // manager, and the fixture fetches its pointer after the roots are resolved.
        Di().BindInterfacesAndSelfTo<CurrencyManager>();
        Di().BindInstance(joystick);
        Di().BindInstance(*settings);
        Di().BindInstance(player);
        Di().BindInstance(fuel);

        engine::GameObject* managerObject = engine::GameObject::Create("Tutorial");
        manager = managerObject->AddComponent<TutorialManager>();
        // Steps and indicators are children of the manager, as in the base.
        engine::Transform* parent = &managerObject->transform();
        marker = engine::GameObject::Create("LocationIndicator");
        arrow = engine::GameObject::Create("DirectionIndicator");
        marker->transform().SetParent(parent);
        arrow->transform().SetParent(parent);
        // Both indicators start hidden, so a test that finds one active knows that the tutorial
        // showed it.
        marker->SetActive(false);
        arrow->SetActive(false);
        manager->LocationIndicator = &marker->transform();
        manager->DirectionIndicator = &arrow->transform();
        manager->DirIRotateSpeed = authoring.rotateSpeed;
        manager->DirIDisableDistance = authoring.disableDistance;

        // Addresses of the manager's fields in StepIndex order, which lets the loop fill them by
        // index.
        engine::Ref<TutorialStep>* fields[] = {&manager->m_MineEntranceTutorial,  &manager->m_SellMineTutorial,
                                               &manager->m_FillOilTutorial,       &manager->m_WorkerHireTutorial,
                                               &manager->m_EngineUpgradeTutorial, &manager->m_WorkerMineCollectTutorial,
                                               &manager->m_OilDrillerTutorial};
        for (int i = 0; i < 7; ++i) {
            engine::GameObject* target = engine::GameObject::Create(authoring.targetNames[i]);
            // Step 0 aims at x 10 and step 6 at x 70. No two targets share a place, so the
            // marker's position alone tells which step is guiding.
            target->transform().SetPosition(engine::Vector3(10.0f * static_cast<float>(i + 1), 0.0f, 10.0f));
            targets[i] = &target->transform();
            engine::GameObject* stepObject = engine::GameObject::Create(authoring.stepNames[i]);
            stepObject->transform().SetParent(parent);
            TutorialStep* step = stepObject->AddComponent<TutorialStep>();
            step->TutorialID = kIds[i];
            if (authoring.targetSet[i])
                step->SetTutorialTarget(targets[i]);
            steps[i] = step;
            if (authoring.stepSet[i])
                *fields[i] = step;
        }
        // Runs after all bindings and after the last component is added, because it reaches only
        // what exists now. The true takes in inactive objects, such as the hidden indicators.
        for (engine::Component* c : engine::World::Get().FindObjectsOfType<engine::Component>(true))
            Di().Inject(*c);
        Di().ResolveRoots();
        currency = Di().Resolve<CurrencyManager>();
        // The components wake with their dependencies in place, and the container's services are
        // initialized only afterwards, so handlers added during the wake already hear what the
        // services do as they start.
        batch.Release();
        Di().Initialize();
    }

    // Plays seconds of frames at 90 fps.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 90.0f + 0.5f)); }

    // Sets the balance instead of adding to it: with 30 coins, SetCoins(50) goes to 0 and then to
    // 50. An amount of zero or less leaves it at 0. Needs Build first, which sets currency.
    void SetCoins(float amount) {
        currency->SpendAll(CurrencyType::Coin);
        if (amount > 0.0f)
            currency->EarnCurrency(CurrencyType::Coin, amount);
    }

    // The save key of a step, such as "WorkerHireTutorialWorkerMine" for kWorkerHire. It is made
    // from the default names, so it does not follow a name changed through authoring.
    static std::string Key(int i) { return std::string(kStepNames[i]) + kTargetNames[i]; }
    // Called before Build, this stands for progress made in an earlier session.
    static void SaveDone(int i) { engine::PlayerPrefs::SetInt(Key(i), 1); }
    static bool Done(int i) { return engine::PlayerPrefs::GetInt(Key(i), 0) == 1; }
    static void EndChain() { engine::PlayerPrefs::SetInt(TutorialManager::kStartingTutorialsEndedKey, 1); }
    static bool ChainEnded() { return engine::PlayerPrefs::GetInt(TutorialManager::kStartingTutorialsEndedKey) == 1; }

    // Frames until a step starts guiding; false when none does within the time.
    bool GuidesWithin(TutorialID id, float seconds) {
        // Only a start after this call counts. The mine entrance guides twice in the first chain,
        // and the second wait needs the count to go from 1 to 2; a step already guiding at the
        // call does not satisfy it. At 90 fps, 1.5 seconds allow 135 frames.
        const std::size_t before = Count(started, id);
        return FramesUntil([&] { return Count(started, id) > before; }, static_cast<int>(seconds * 90.0f));
    }
    static std::size_t Count(const std::vector<TutorialID>& list, TutorialID id) {
        return static_cast<std::size_t>(std::count(list.begin(), list.end(), id));
    }
    // False before Build too, while there is no manager yet.
    bool Guiding() const { return manager && manager->IsAnyTutorialActive(); }
    // Errors and exceptions (a failing sequence is logged as an exception).
    std::size_t Errors() const { return log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Exception); }

    // Read only by Build; later changes have no effect.
    Authoring authoring;
    std::shared_ptr<EconomySettings> economy;
    std::shared_ptr<PlayerSettings> settings;
    engine::OnScreenJoystick* joystick = nullptr;
    Player* player = nullptr;
    FuelController* fuel = nullptr;
    CurrencyManager* currency = nullptr;
    TutorialManager* manager = nullptr;
    engine::GameObject* marker = nullptr;
    engine::GameObject* arrow = nullptr;
    std::array<TutorialStep*, 7> steps{};
    std::array<engine::Transform*, 7> targets{};
    // Kept in the order of the signals and with repeats, so tests can compare whole sequences.
    std::vector<TutorialID> started;
    std::vector<TutorialID> ended;
};

} // namespace tutorial_test
