/*
 * Gives each test its own world and an empty store, then builds the services and the gauge on
 * request. SetUp only prepares the store: a test calls Build itself, after saving any preferences
 * it wants and with its own RunSettings, and then advances frames. Build also attaches listeners
 * that record pop-ups, level ends and empty gauges in plain members, so tests can check how often
 * something happened. Services are shared pointers, so a test may still change settings or prefabs
 * after Build.
 */
#pragma once
// A mining-run fixture: an in-memory preference store, an economy with Oil, Gold and Silver, player settings with a
// known capacity, rate, speed and radius, a joystick, a HUD fuel gauge, and a container that injects what the
// run's components ask for.
#include "EngineTest.h"

#include "Project/Quarrix/Core/GameManager.h"
#include "Project/Quarrix/Core/GameSignals.h"
#include "Project/Quarrix/Core/PrefabContainer.h"
#include "Project/Quarrix/Economy/Currency.h"
#include "Project/Quarrix/Economy/CurrencyManager.h"
#include "Project/Quarrix/Economy/EconomySettings.h"
#include "Project/Quarrix/Mine/Fuel/FuelController.h"
#include "Project/Quarrix/Mine/LevelContainer.h"
#include "Project/Quarrix/Mine/LevelManager.h"
#include "Project/Quarrix/Upgrades/PlayerSettings.h"

#include "Novu/UI/UISignals.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace quarrix_testing {

using namespace Project::Quarrix;

// Capacity and oil are in litres, the rate in litres a second at full pedal. The fuel values are
// the capacity increments by level, starting at level 0, so the single 0 leaves the capacity at
// 40. With 10 litres of oil and a rate of 1, a run lasts ten seconds by default.
struct RunSettings {
    float capacity = 40.0f;
    float rate = 1.0f;
    float speed = 2.0f;
    float radius = 1.0f;
    float oil = 10.0f;
    std::vector<float> fuelValues{0.0f};
};

class RunFixture : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::PlayerPrefs::Open(":memory:");
        engine::PlayerPrefs::DeleteAll();
    }
    void TearDown() override {
        // The pop-up hub outlives worlds: drop this fixture's listener by its key.
        UISignals::OnTextPopUpRequest.Remove(engine::Delegate<void(TextPopUpArgs)>::Keyed(this, [](TextPopUpArgs) {}));
        // Released before the world is torn down. The currency member is a raw pointer resolved
        // from this container, so it must not be used from here on.
        container.reset();
        EngineTest::TearDown();
        // Wiped again after the world is gone, so values saved during the teardown do not reach
        // the next test either.
        engine::PlayerPrefs::DeleteAll();
    }

    std::shared_ptr<Currency> MakeCurrency(CurrencyType type) {
        auto made = std::make_shared<Currency>();
        made->Type = type;
        return made;
    }

    // Replaces the list with one entry for each value given, whose index is the upgrade level;
    // fields other than Value keep their defaults. Two values therefore allow levels 0 and 1.
    static void OneEntry(UpgradeContainer<UpgradeData>& list, const std::vector<float>& values) {
        list.UpgradeData.clear();
        for (float v : values) {
            UpgradeData entry;
            entry.Value = v;
            list.UpgradeData.push_back(entry);
        }
    }

    // Builds the services and the HUD gauge (injected before it wakes) and loads the balances.
    void Build(const RunSettings& s = RunSettings()) {
        oil = MakeCurrency(CurrencyType::Oil);
        gold = MakeCurrency(CurrencyType::Gold);
        silver = MakeCurrency(CurrencyType::Silver);
        economy = std::make_shared<EconomySettings>();
        // The store has no saved balances in a fresh test, so these amounts are what the currency
        // manager starts from.
        economy->EconomyData = {{oil, s.oil}, {gold, 0.0f}, {silver, 0.0f}};

        player = std::make_shared<PlayerSettings>();
        auto& machine = player->UpgradeData.DefaultMachineSettings;
        machine.Radius = s.radius;
        machine.Speed = s.speed;
        machine.FuelSettings.FuelCapacity = s.capacity;
        machine.FuelSettings.FuelConsumptionRate = s.rate;
        auto& lists = player->UpgradeData.UpgradeDataContainer;
        // Each list gets an entry for level 0, because a level with no entry would have nothing to
        // be looked up in.
        OneEntry(lists.FuelUpgradeData, s.fuelValues);
        OneEntry(lists.DrillPowerUpgradeData, {0.0f});
        OneEntry(lists.DrillSpeedUpgradeData, {0.0f});
        lists.BombSettings.UpgradeData.assign(1, BombGunSettings());

        // Starts out empty; a test that spawns particles or a drill fills in the prefabs it needs
        // after Build.
        prefabs = std::make_shared<PrefabContainer>();
        levels = std::make_shared<LevelContainer>();

        container = std::make_unique<engine::di::Container>();
        container->BindInstance(economy);
        container->BindInterfacesAndSelfTo<CurrencyManager>();
        container->BindInstance(player);
        container->BindInstance(prefabs);
        container->BindInstance(levels);
        container->BindInstance(levelManager);

        // Waking waits for Release, so everything up to there can be done in the order the
        // bindings need: the joystick and the gauge are bound as soon as they exist, and the gauge
        // gets its references before it runs.
        engine::WakeBatch batch;
        joystick = engine::GameObject::Create("Joystick")->AddComponent<engine::OnScreenJoystick>();
        container->BindInstance(joystick);
        engine::GameObject* hud = engine::GameObject::Create("FuelGauge");
        slider = hud->AddComponent<engine::Slider>();
        text = engine::GameObject::Create("FuelText")->AddComponent<engine::Text>();
        fuel = hud->AddComponent<FuelController>();
        fuel->FuelSlider = slider;
        fuel->FuelText = text;
        fuel->GasolineIcon = &hud->transform();
        container->BindInstance(fuel);
        container->Inject(*fuel);
        currency = container->Resolve<CurrencyManager>();
        // Has to come before the release: the gauge shows the Oil balance, which must be loaded
        // when it wakes.
        currency->Initialize();
        batch.Release();

        UISignals::OnTextPopUpRequest.Add(engine::Delegate<void(TextPopUpArgs)>::Keyed(
            this, [this](TextPopUpArgs args) { popups.push_back(args.Text); }));
        engine::Delegate<void()> levelEnd = engine::Delegate<void()>::Keyed(this, [this] { ++levelEnds; });
        // The listeners are added after the waking, so the counters hold only what happens from
        // then on. They use the fixture as key because a lambda cannot be compared, and a key is
        // what finds a listener again.
        GameSignals::LevelEndSignal.Add(levelEnd);
        FuelController::OnFuelEmpty().Add(engine::Delegate<void()>::Keyed(this, [this] { ++fuelEmpties; }));
    }

    float Oil() { return currency->GetCurrency(CurrencyType::Oil); }

    std::shared_ptr<Currency> oil, gold, silver;
    std::shared_ptr<EconomySettings> economy;
    std::shared_ptr<PlayerSettings> player;
    std::shared_ptr<PrefabContainer> prefabs;
    std::shared_ptr<LevelContainer> levels;
    LevelManager levelManager;
    std::unique_ptr<engine::di::Container> container;
    // The scene objects below are owned by the world, so these pointers end with it and are null
    // until Build has run.
    engine::OnScreenJoystick* joystick = nullptr;
    engine::Slider* slider = nullptr;
    engine::Text* text = nullptr;
    FuelController* fuel = nullptr;
    CurrencyManager* currency = nullptr;
    std::vector<std::string> popups;
    int levelEnds = 0;
    int fuelEmpties = 0;
};

} // namespace quarrix_testing
