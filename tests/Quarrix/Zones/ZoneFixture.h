/*
 * Builds the world a zone test runs in and gives the test ways to drive it and read the results.
 * SetUp creates the assets first, then the joystick and player objects, and last the container
 * that binds and injects them all. A test then makes its zone with MakeZone, sets balances and the
 * stick, steps frames, and reads popups, haptic counts and flight counts. Flights, recorded
 * haptics, preferences and the scripted stick are static state that outlives one fixture, so SetUp
 * or TearDown resets them.
 */
#pragma once
// A small base for the zone tests: an economy of Coin, Silver, Gold and Oil with flying models that count their
// flights, the drill speed upgrade list, a joystick, a player, and a container that injects what the zones need.
#include "EngineTest.h"

#include "Project/Quarrix/Economy/Currency.h"
#include "Project/Quarrix/Economy/CurrencyManager.h"
#include "Project/Quarrix/Economy/EconomySettings.h"
#include "Project/Quarrix/Player/Player.h"
#include "Project/Quarrix/Upgrades/PlayerSettings.h"

#include "Novu/UI/UISignals.h"

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/Input.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SpriteRenderer.h"

#include <cmath>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zones_test {

using namespace Project::Quarrix;

// On a currency's flying model: every copy the pool hands out counts one flight, with its time.
class FlightCounter : public engine::Component {
public:
    // Set on the model before any copy is made; a copy that lost it would log its flights under
    // Coin.
    CurrencyType Type = CurrencyType::Coin;
    // Shared by all counters and keyed by currency, so a test can count flights without holding
    // the copies.
    static inline std::map<CurrencyType, std::vector<float>> flights;
    void OnEnable() override { flights[Type].push_back(engine::Time::time()); }
    void Serialize(engine::Fields& f) override { f("Type", Type); }
};

class ZoneFixture : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Opened and emptied before the container exists, so nothing resolved from it can meet
        // values left by an earlier test.
        engine::PlayerPrefs::Open(":memory:");
        engine::PlayerPrefs::DeleteAll();
        engine::Haptics::ClearRecorded();
        FlightCounter::flights.clear();
        popups.clear();
        // Keyed by this fixture and the number 1, because a lambda cannot be compared later;
        // TearDown removes the handler by the same key.
        UISignals::OnTextPopUpRequest.Add(engine::Delegate<void(TextPopUpArgs)>::Keyed(
            this, [this](TextPopUpArgs args) { popups.push_back(args); }, 1));

        economy = std::make_shared<EconomySettings>();
        // The call order fixes the index in both `currencies` and `economy->EconomyData`: 0 Coin,
        // 1 Silver, 2 Gold, 3 Oil.
        AddCurrency(CurrencyType::Coin, 1, false);
        AddCurrency(CurrencyType::Silver, 5, true);
        AddCurrency(CurrencyType::Gold, 10, true);
        AddCurrency(CurrencyType::Oil, 0, false);

        settings = std::make_shared<PlayerSettings>();
        auto& speed = settings->UpgradeData.UpgradeDataContainer.DrillSpeedUpgradeData;
        speed.DisplayName = "Drill Speed";
        // The index is the level: level 0 costs nothing, level 1 costs 100 and level 2 costs 200.
        speed.UpgradeData = {Level(0), Level(100), Level(200)};
        settings->UpgradeData.UpgradeDataContainer.FuelUpgradeData.UpgradeData = {Level(0)};
        auto& bombs = settings->UpgradeData.UpgradeDataContainer.BombSettings;
        bombs.UnlockRequired = true;
        // Entry 0 keeps its default cost; only entries 1 and 2 are priced.
        bombs.UpgradeData.resize(3);
        bombs.UpgradeData[1].Cost = 50;
        bombs.UpgradeData[2].Cost = 80;

        // Lives until SetUp returns, so the objects below wake only after the fields are set and
        // the injection is done.
        engine::WakeBatch batch;
        engine::GameObject* stick = engine::GameObject::Create("Joystick");
        joystick = stick->AddComponent<engine::OnScreenJoystick>();
        engine::GameObject* playerObject = engine::GameObject::Create("Player");
        // An animator warns about a parameter it does not hold, so "speed" is declared before the
        // player can use it.
        engine::AnimatorParameter speedParameter;
        speedParameter.name = "speed";
        playerObject->AddComponent<engine::Animator>()->AddParameter(speedParameter);
        player = playerObject->AddComponent<Player>();
        player->m_Agent = playerObject->AddComponent<engine::NavMeshAgent>();
        player->m_Animator = playerObject->GetComponent<engine::Animator>();
        // The zones only need the player's transform; the stick must not walk it around.
        player->SetEnabled(false);

        container = std::make_unique<engine::di::Container>();
        container->BindInstance(*economy);
        container->BindInterfacesAndSelfTo<CurrencyManager>();
        container->BindInstance(joystick);
        container->BindInstance(*settings);
        container->BindInstance(player);
        // Comes after all bindings, since the player can be given only what is already bound.
        container->Inject(*player);
        container->ResolveRoots();
        container->Initialize();
        currency = container->Resolve<CurrencyManager>();
    }

    void TearDown() override {
        if (HasFailure())
            for (const engine::LogEntry& entry : log.entries())
                std::cerr << "log: " << entry.message << " (" << entry.contextName << ")\n";
        // Only the key has to match the handler added in SetUp, so the empty body does not matter.
        UISignals::OnTextPopUpRequest.Remove(engine::Delegate<void(TextPopUpArgs)>::Keyed(
            this, [](TextPopUpArgs) {}, 1));
        // Goes before the world is shut down, while the objects it was bound to still exist.
        // `currency` must not be used after this.
        container.reset();
        EngineTest::TearDown();
        // The stick is static, so a test that ends while holding it would otherwise pass the input
        // on to the next one.
        engine::Input::SetScriptedStick(engine::Vector2::zero());
    }

    static UpgradeData Level(int cost) {
        UpgradeData data;
        data.Cost = cost;
        return data;
    }

    // Adds one currency with its own flying model. The model lives in the template scene, apart
    // from the active one, and serves as the source of copies.
    void AddCurrency(CurrencyType type, int value, bool salable) {
        auto c = std::make_shared<Currency>();
        c->Type = type;
        c->Value = value;
        c->Salable = salable;
        c->Icon = engine::Ref<engine::Sprite>();
        engine::GameObject* model = engine::GameObject::Create("Model" + std::to_string(static_cast<int>(type)),
                                                               &engine::World::Get().templateScene());
        model->AddComponent<FlightCounter>()->Type = type;
        c->Model = engine::Ref<engine::GameObject>(model);
        // The economy entry is built from a bare pointer, so this list is what keeps the currency
        // alive.
        currencies.push_back(c);
        EconomyData data;
        data.Currency = engine::Ref<Currency>(c.get());
        economy->EconomyData.push_back(data);
    }

    // Empties the balance before earning, so the result is `amount` and not a sum: from 30,
    // SetBalance(type, 12) gives 12, not 42. Zero or a negative amount leaves it empty.
    void SetBalance(CurrencyType type, float amount) {
        currency->SpendAll(type);
        if (amount > 0.0f)
            currency->EarnCurrency(type, amount);
    }

    // Creates a zone component on a new object with a floor sprite and a collect point, injects it, then wakes it.
    template <class Zone> Zone* MakeZone(const std::string& name, const std::function<void(Zone&)>& author = {}) {
        // Declared first and so destroyed last: the zone wakes after `author` and the injection
        // have run.
        engine::WakeBatch batch;
        engine::GameObject* object = engine::GameObject::Create(name);
        engine::SpriteRenderer* floor = object->AddComponent<engine::SpriteRenderer>();
        engine::GameObject* point = engine::GameObject::Create(name + "Point");
        point->transform().SetPosition(engine::Vector3(0.0f, 0.0f, 5.0f));
        Zone* zone = object->AddComponent<Zone>();
        // Checked at compile time. A zone type without a collect point skips both assignments; one
        // that has it must have `m_SpriteRenderer` too.
        if constexpr (requires { zone->m_CollectPoint; }) {
            zone->m_SpriteRenderer = floor;
            zone->m_CollectPoint = &point->transform();
        }
        // Runs after the defaults above, so a test can replace them, and before the injection.
        if (author)
            author(*zone);
        container->Inject(*zone);
        return zone;
    }

    // The stick stays pushed over all following frames until ReleaseStick or TearDown.
    void HoldStick() { engine::Input::SetScriptedStick(engine::Vector2(0.0f, 1.0f)); }
    void ReleaseStick() { engine::Input::SetScriptedStick(engine::Vector2::zero()); }

    int HapticCount(engine::HapticPreset preset) const {
        int n = 0;
        for (const engine::HapticEvent& e : engine::Haptics::Recorded())
            if (e.kind == engine::HapticEventKind::Preset && e.preset == preset)
                ++n;
        return n;
    }

    std::vector<std::string> PopupTexts() const {
        std::vector<std::string> texts;
        for (const TextPopUpArgs& p : popups)
            texts.push_back(p.Text);
        return texts;
    }

    // Compares each channel, alpha included, with a tolerance of 0.0001: 0.5 matches 0.50005 but
    // not 0.5002.
    static bool Near(const engine::Color& a, const engine::Color& b) {
        return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f &&
               std::abs(a.a - b.a) < 1e-4f;
    }
    // Steps frames until the floor shows `color` (the end of a tint); false if it never does.
    bool Reaches(const engine::SpriteRenderer& floor, const engine::Color& color, int maxFrames = 60) {
        return FramesUntil([&] { return Near(floor.color(), color); }, maxFrames);
    }

    // Indexing the map adds an empty list for a currency that never flew, so the count is then 0.
    static int Flights(CurrencyType type) { return static_cast<int>(FlightCounter::flights[type].size()); }

    std::vector<std::shared_ptr<Currency>> currencies;
    std::shared_ptr<EconomySettings> economy;
    std::shared_ptr<PlayerSettings> settings;
    std::unique_ptr<engine::di::Container> container;
    CurrencyManager* currency = nullptr;
    engine::OnScreenJoystick* joystick = nullptr;
    Player* player = nullptr;
    std::vector<TextPopUpArgs> popups;
};

} // namespace zones_test
