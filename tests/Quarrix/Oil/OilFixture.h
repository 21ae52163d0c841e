/*
 * Builds a small oil world in code and hands tests the pieces to drive it. SetUp makes the data
 * and templates first, then the scene objects inside a WakeBatch, binds them to the container,
 * injects, and only then lets the objects wake. The builders follow the same order of create, fill
 * in, inject, wake, and MakeDriller joins the results of MakeTank, MakePath and AddBlobEffect.
 * Levels and stored litres go straight to PlayerPrefs, without the signal that a real upgrade
 * sends.
 */
#pragma once
// The oil loop's fixture: an in-memory preference store, an economy of Coin and Oil, player settings with a fuel
// capacity of 20 and a four-level oil-driller list (pump templates Pump0..Pump3, 2/3/4 litres per blob, tanks of
// 20/35/60), a HUD fuel gauge, a player, an icon spawner, a main camera, the bubble particle, and builders for
// tanks, drillers and blob effects injected like the scene's.
#include "Quarrix/support/QuarrixTest.h"

#include "Project/Quarrix/Core/GameSignals.h"
#include "Project/Quarrix/Core/PrefabContainer.h"
#include "Project/Quarrix/Economy/CurrencyManager.h"
#include "Project/Quarrix/Mine/Fuel/FuelController.h"
#include "Project/Quarrix/Oil/BlobEffect.h"
#include "Project/Quarrix/Oil/LiquidOil.h"
#include "Project/Quarrix/Oil/OilDriller.h"
#include "Project/Quarrix/Oil/OilDrillerModel.h"
#include "Project/Quarrix/Oil/OilTank.h"
#include "Project/Quarrix/Oil/OilTankDisplayer.h"
#include "Project/Quarrix/Oil/Path.h"
#include "Project/Quarrix/Oil/PathFollower.h"
#include "Project/Quarrix/Player/Player.h"
#include "Project/Quarrix/Upgrades/PlayerSettings.h"

#include "Novu/UI/ImagePopUp.h"
#include "Novu/UI/ImageSpawner.h"
#include "Novu/UI/UISignals.h"

#include "engine/anim/Animator.h"
#include "engine/content/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/pool/ObjectPool.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace oil_test {

using namespace Project::Quarrix;

class OilFixture : public Testing::QuarrixTest {
protected:
    // Equal to the level 1 tank's capacity, so one full tank fills the empty gauge exactly.
    static constexpr float kGaugeCapacity = 20.0f;

    void SetUp() override {
        QuarrixTest::SetUp();
        // Collects the pop-up requests for the tests to read; the fixture's address is the key by
        // which TearDown takes the handler off again.
        UISignals::OnTextPopUpRequest.Add(
            engine::Delegate<void(TextPopUpArgs)>::Keyed(this, [this](TextPopUpArgs args) { popups.push_back(args); }));

        economy = MakeEconomy({{CurrencyType::Coin}, {CurrencyType::Oil}});
        oilIcon = engine::Sprite::Disc();
        // Entry 1 is Oil, by the order given to MakeEconomy. The economy gets only the raw
        // pointer; the member oilIcon keeps the sprite alive.
        economy->EconomyData[1].Currency->Icon = oilIcon.get();
        settings = std::make_shared<PlayerSettings>();
        settings->SetName("TestPlayerSettings");
        settings->UpgradeData.DefaultMachineSettings.FuelSettings.FuelCapacity = kGaugeCapacity;
        settings->UpgradeData.UpgradeDataContainer.FuelUpgradeData.UpgradeData.resize(1);
        auto& drillers = settings->UpgradeData.UpgradeDataContainer.OilDrillerUpgradeData;
        drillers.UnlockRequired = true;
        // Both tables are indexed by level. Level 0 is the locked state: it has a pump model but
        // yields and holds nothing.
        const float amounts[] = {0.0f, 2.0f, 3.0f, 4.0f};
        const float capacities[] = {0.0f, 20.0f, 35.0f, 60.0f};
        for (int level = 0; level < 4; ++level) {
            engine::GameObject* pump = Template("Pump" + std::to_string(level));
            pump->AddComponent<engine::Animator>();
            pump->AddComponent<OilDrillerModel>();
            OilDrillerSettings entry;
            entry.Name = "Level " + std::to_string(level);
            entry.Cost = level * 100;
            entry.Value = level == 0 ? 0.0f : 1.0f;
            entry.Model = pump;
            entry.Amount = amounts[level];
            entry.TankCapacity = capacities[level];
            drillers.UpgradeData.push_back(entry);
        }

        prefabs = std::make_shared<PrefabContainer>();
        engine::GameObject* bubble = Template("OilBubble");
        auto* bubbleSystem = bubble->AddComponent<engine::ParticleSystem>();
        // A burst that does not loop ends after 0.5 s, and the bubble can then go back to its
        // pool.
        bubbleSystem->main().duration = 0.5f;
        bubbleSystem->main().looping = false;
        prefabs->OilBubbleParticle = bubbleSystem;

        blobTemplate = Template("Blob");
        // Kept inactive, so a copy does not run until its effect switches it on.
        blobTemplate->SetActive(false);
        // Must be above 0, or the blobs stay idle with an error. At 0.05 a blob counts as arrived
        // once it is that close to a point.
        blobTemplate->AddComponent<PathFollower>()->m_RePathThreshold = 0.05f;

        // Holds back waking until Release, so that no component wakes with empty fields or before
        // it is injected.
        engine::WakeBatch batch;
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform().SetPosition(engine::Vector3(0.0f, 10.0f, -20.0f));
        cameraObject->AddComponent<engine::Camera>();

        Di().BindInstance(engine::GameObject::Create("Joystick")->AddComponent<engine::OnScreenJoystick>());
        engine::GameObject* playerObject = engine::GameObject::Create("Player");
        playerObject->SetTag("Player");
        playerObject->transform().SetPosition(engine::Vector3(1.0f, 0.0f, -3.0f));
        player = playerObject->AddComponent<Player>();
        player->m_Agent = playerObject->AddComponent<engine::NavMeshAgent>();
        player->m_Animator = playerObject->AddComponent<engine::Animator>();
        player->SetEnabled(false);

        engine::GameObject* canvasObject = engine::GameObject::Create("HUD");
        canvasObject->AddComponent<engine::RectTransform>();
        canvasObject->AddComponent<engine::Canvas>();
        engine::GameObject* gauge = engine::GameObject::Create("FuelGauge");
        gauge->transform().SetParent(&canvasObject->transform(), false);
        gauge->AddComponent<engine::RectTransform>();
        slider = gauge->AddComponent<engine::Slider>();
        fuel = gauge->AddComponent<FuelController>();
        fuel->FuelSlider = slider;
        fuel->FuelText = engine::GameObject::Create("FuelText")->AddComponent<engine::Text>();
        fuel->GasolineIcon = &gauge->transform();

        engine::GameObject* icon = Template("Icon");
        icon->AddComponent<engine::RectTransform>();
        auto* popUp = icon->AddComponent<ImagePopUp>();
        popUp->m_Image = icon->AddComponent<engine::Image>();
        popUp->m_CG = icon->AddComponent<engine::CanvasGroup>();
        iconTemplate = icon;
        spawner = engine::GameObject::Create("ImageSpawner")->AddComponent<ImageSpawner>();
        spawner->m_ImagePopUpPrefab = popUp;
        spawner->m_Canvas = canvasObject->GetComponent<engine::Canvas>();

        // The bindings come before the Inject calls and the Resolve, which draw on them.
        Di().BindInstance(*economy);
        Di().BindInterfacesAndSelfTo<CurrencyManager>();
        Di().BindInstance(*settings);
        Di().BindInstance(*prefabs);
        Di().BindInstance(player);
        Di().BindInstance(fuel);
        Di().BindInstance(spawner);
        Di().Inject(*player);
        Di().Inject(*fuel);
        currency = Di().Resolve<CurrencyManager>();
        // Called by hand once the manager exists, before the waiting components wake and may ask
        // for a balance.
        currency->Initialize();
        // Released before the frame is stepped; otherwise that frame would run with the gauge
        // still asleep and its maximum unset.
        batch.Release();
        Frames(1); // the gauge's first frame sets its maximum
    }

    void TearDown() override {
        if (HasFailure())
            for (const engine::LogEntry& entry : log.entries())
                std::cerr << "log: " << entry.message << " (" << entry.contextName << ")\n";
        // Removal matches the key, not the function, so an empty lambda with the same key is
        // enough. Left in place, the handler would point to a destroyed fixture.
        UISignals::OnTextPopUpRequest.Remove(engine::Delegate<void(TextPopUpArgs)>::Keyed(this, [](TextPopUpArgs) {}));
        QuarrixTest::TearDown();
    }

    // Creates the object in the world's template scene, apart from the running scene's objects, so
    // that it serves as a source for copies.
    static engine::GameObject* Template(const std::string& name) {
        return engine::GameObject::Create(name, &engine::World::Get().templateScene());
    }

    // Nothing here is owned: the pointers dangle once their objects are destroyed, so read what is
    // needed before that.
    struct TankParts {
        OilTank* tank = nullptr;
        OilTankDisplayer* sign = nullptr;
        LiquidOil* liquid = nullptr;
        engine::SpriteRenderer* sprite = nullptr;
        engine::TextMesh* header = nullptr;
        engine::TextMesh* capacity = nullptr;
        engine::GameObject* icon = nullptr;
        engine::MeshRenderer* liquidRenderer = nullptr;
    };

    // A tank at `position` with its sign (sprite, texts, icon) and a liquid child, injected, awake.
    TankParts MakeTank(const std::string& name, const engine::Vector3& position = engine::Vector3(5.0f, 0.0f, 0.0f)) {
        TankParts parts;
        // Ends on return, after both Inject calls, so tank and sign wake with their fields set.
        engine::WakeBatch batch;
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform().SetPosition(position);
        parts.sprite = object->AddComponent<engine::SpriteRenderer>();
        parts.tank = object->AddComponent<OilTank>();
        parts.sign = object->AddComponent<OilTankDisplayer>();
        // The two texts and the icon are root objects, not children of the tank; only the liquid
        // hangs below it.
        parts.header = engine::GameObject::Create(name + "Header")->AddComponent<engine::TextMesh>();
        parts.capacity = engine::GameObject::Create(name + "Capacity")->AddComponent<engine::TextMesh>();
        parts.icon = engine::GameObject::Create(name + "Icon");
        parts.sign->m_Renderer = parts.sprite;
        parts.sign->m_HeaderText = parts.header;
        parts.sign->m_CapacityText = parts.capacity;
        parts.sign->m_Icon = parts.icon;
        parts.sign->m_FullColor = engine::Color(1.0f, 0.5f, 0.0f, 1.0f);
        parts.sign->m_InteractColor = engine::Color(0.0f, 1.0f, 0.0f, 1.0f);
        engine::GameObject* liquid = engine::GameObject::Create(name + "Liquid");
        liquid->transform().SetParent(&object->transform(), false);
        liquid->transform().SetLocalScale(engine::Vector3(0.95f, 0.95f, 0.95f));
        parts.liquidRenderer = liquid->AddComponent<engine::MeshRenderer>();
        parts.liquid = liquid->AddComponent<LiquidOil>();
        parts.liquid->m_PropertyRange = Novu::Types::MinMaxRange(0.1f, 0.9f);
        Di().Inject(*parts.tank);
        Di().Inject(*parts.sign);
        return parts;
    }

    // A tank of an unlocked driller (level 1 unless a level is saved), switched on and initialised.
    TankParts MakeReadyTank(UpgradeType id, const std::string& name = "Tank") {
        // Without a saved level the id would count as locked. A level that is already saved stays,
        // so a test can choose its own first: SaveLevel(id, 2) gives a tank for 35 litres.
        if (SavedLevel(id) == 0)
            SaveLevel(id, 1);
        TankParts parts = MakeTank(name);
        parts.tank->SetState(true);
        // Init goes on over the next frames and is not awaited; the two frames below let it finish
        // before the tank is returned.
        parts.tank->Init(settings.get(), id).Forget();
        Frames(2);
        return parts;
    }

    // A path of world points under a new object.
    Path* MakePath(const std::string& name, const std::vector<engine::Vector3>& points) {
        engine::GameObject* object = engine::GameObject::Create(name);
        Path* path = object->AddComponent<Path>();
        // The order of the points is the order in which a blob visits them. An empty list gives a
        // path without points, which the idle-blob test relies on.
        for (std::size_t i = 0; i < points.size(); ++i) {
            engine::GameObject* point = engine::GameObject::Create(name + "P" + std::to_string(i));
            point->transform().SetParent(&object->transform(), false);
            // A world position, set after the point has its parent, so the coordinates hold
            // whatever the parent's pose.
            point->transform().SetPosition(points[i]);
            path->Points.emplace_back(&point->transform());
        }
        return path;
    }

    // A blob effect under `parent` (or on its own), injected; it wakes when the caller's batch ends.
    BlobEffect* AddBlobEffect(engine::Transform* parent, Path* path, std::vector<float> delays, float speed) {
        // The caller must hold a WakeBatch: without one the effect would wake on being added,
        // before it has a prefab, path or delays.
        engine::GameObject* object = engine::GameObject::Create("Blobs");
        if (parent)
            object->transform().SetParent(parent, false);
        BlobEffect* effect = object->AddComponent<BlobEffect>();
        effect->m_BlobPrefab = blobTemplate->GetComponent<PathFollower>();
        effect->m_Path = path;
        effect->m_Speed = speed;
        // There is one blob per delay: delays of 0, 1.5 and 3 give three blobs.
        effect->BlobsDelay = std::move(delays);
        Di().Inject(*effect);
        return effect;
    }

    struct DrillerParts {
        OilDriller* driller = nullptr;
        TankParts tank;
        BlobEffect* blobs = nullptr;
        engine::ParticleSystem* levelUp = nullptr;
    };

    // A driller of `id` with a copy of the level-0 pump as its first model, a blob effect (by default one fast blob
    // on a two-point path), a level-up particle and its tank; everything injected and awake.
    DrillerParts MakeDriller(UpgradeType id, const std::string& name = "Driller",
                             std::vector<engine::Vector3> points = {engine::Vector3(10.0f, 0.0f, 0.0f),
                                                                    engine::Vector3(5.0f, 0.0f, 0.0f)},
                             std::vector<float> delays = {0.0f}, float speed = 50.0f) {
        // With the default arguments a lap is 5 units at speed 50, about 0.1 s or 9 frames, so a
        // blob delivers soon after the start.
        DrillerParts parts;
        // Made first and outside the batch below, so the tank is awake before the driller. It is
        // not a child either, and outlives a destroyed driller.
        parts.tank = MakeTank(name + "Tank");
        engine::WakeBatch batch;
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform().SetPosition(engine::Vector3(10.0f, 0.0f, 0.0f));
        engine::GameObject* first =
            engine::Instantiate(*settings->UpgradeData.UpgradeDataContainer.OilDrillerUpgradeData.UpgradeData[0].Model,
                                &object->transform());
        // An offset and a turn that differ from the defaults: with the driller at x = 10 the model
        // stands at (10.5, 0, 0.25). A replacement model that lost the pose would show.
        first->transform().SetLocalPosition(engine::Vector3(0.5f, 0.0f, 0.25f));
        first->transform().SetLocalRotation(engine::Quaternion::Euler(0.0f, 30.0f, 0.0f));
        Path* path = MakePath(name + "Path", points);
        parts.blobs = AddBlobEffect(&object->transform(), path, std::move(delays), speed);
        engine::GameObject* burst = engine::GameObject::Create(name + "LevelUp");
        parts.levelUp = burst->AddComponent<engine::ParticleSystem>();
        // Without this the burst could play on waking, and isPlaying would no longer prove a
        // level-up.
        parts.levelUp->main().playOnAwake = false;
        parts.levelUp->main().looping = false;
        parts.driller = object->AddComponent<OilDriller>();
        parts.driller->OilDrillerID = id;
        parts.driller->m_OilTank = parts.tank.tank;
        parts.driller->m_LevelUpParticle = parts.levelUp;
        Di().Inject(*parts.driller);
        return parts;
    }

    std::vector<std::string> PopupTexts() const {
        std::vector<std::string> texts;
        for (const TextPopUpArgs& p : popups)
            texts.push_back(p.Text);
        return texts;
    }
    void SetOil(float amount) {
        // Emptying first makes the result exactly the amount, whatever was there. For 0 the
        // earning step is left out.
        currency->SpendAll(CurrencyType::Oil);
        if (amount > 0.0f)
            currency->EarnCurrency(CurrencyType::Oil, amount);
    }
    float Oil() { return currency->GetCurrency(CurrencyType::Oil); }
    static float Stored(UpgradeType id) { return engine::PlayerPrefs::GetFloat(OilTank::SaveKey(id), 0.0f); }
    // Writes to the store without going through a tank method; IsTankFull sees the new amount when
    // it is next asked.
    static void SetStored(UpgradeType id, float litres) { engine::PlayerPrefs::SetFloat(OilTank::SaveKey(id), litres); }
    // 0 stands for locked, also when the key is missing.
    static int SavedLevel(UpgradeType id) {
        return engine::PlayerPrefs::GetInt("T__" + std::to_string(static_cast<int>(id)), 0);
    }
    // No OnUpgrade is sent, so a driller that is already awake does not react; call LevelUp on the
    // settings for that.
    static void SaveLevel(UpgradeType id, int level) {
        engine::PlayerPrefs::SetInt("T__" + std::to_string(static_cast<int>(id)), level);
    }
    // Icons the spawner has handed out so far.
    std::size_t IconFlights() const { return engine::ObjectPool::CountAll(*iconTemplate); }

    // The shared pointers keep the assets alive for the whole test, since the container and the
    // scene objects are handed plain references or pointers.
    std::shared_ptr<EconomySettings> economy;
    std::shared_ptr<engine::Sprite> oilIcon;
    std::shared_ptr<PlayerSettings> settings;
    std::shared_ptr<PrefabContainer> prefabs;
    engine::GameObject* blobTemplate = nullptr;
    engine::GameObject* iconTemplate = nullptr;
    CurrencyManager* currency = nullptr;
    Player* player = nullptr;
    FuelController* fuel = nullptr;
    engine::Slider* slider = nullptr;
    ImageSpawner* spawner = nullptr;
    std::vector<TextPopUpArgs> popups;
};

} // namespace oil_test
