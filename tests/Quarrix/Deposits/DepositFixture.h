/*
 * Builds and drops a complete small game world around one deposit, and records what it emits so
 * that tests can compare values and times. SetUp opens the store once, while BuildWorld and
 * DropWorld leave it open, which is what lets a test restart the world on its own saved data.
 * BuildWorld makes the currencies first, then the scene, then the container, and injects the
 * counters and the deposit last. Two subscriptions fill popups and earnings with time stamps. The
 * deposit is created but not set up: each test calls Setup with its own currency and limit.
 */
#pragma once
// A base stage for the deposit and piece tests, rebuilt per world so a test can drop the world and start a new one on
// the same preference store: an economy of Coin, Silver and Gold whose pieces are code-made templates (box collider,
// rigid body, CurrencyObject), a solid floor with its top at y = 0, a main camera, the HUD canvas with the icon
// spawner and counters for Coin and Gold only (Silver has none), a currency manager in a container, and a deposit.
#include "EngineTest.h"

#include "Project/Quarrix/Deposits/CurrencyObject.h"
#include "Project/Quarrix/Deposits/CurrencyObjectSaveCollection.h"
#include "Project/Quarrix/Deposits/Deposit.h"
#include "Project/Quarrix/Economy/Currency.h"
#include "Project/Quarrix/Economy/CurrencyManager.h"
#include "Project/Quarrix/Economy/EconomySettings.h"
#include "Project/Quarrix/UI/CurrencyDisplayer.h"
#include "Project/Quarrix/UI/CurrencyDisplayersInitializer.h"

#include "Novu/UI/ImagePopUp.h"
#include "Novu/UI/ImageSpawner.h"
#include "Novu/UI/TextPopUpArgs.h"
#include "Novu/UI/UISignals.h"

#include "engine/content/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/haptics/Haptics.h"
#include "engine/math/ColorUtility.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/pool/ObjectPool.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <iostream>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace deposit_test {

using namespace Project::Quarrix;
using engine::Vector3;

// Sets serialized fields by name the way content loading does (for fields a class keeps private).
class FieldSetter : public engine::Fields {
public:
    // Values to hand out, keyed by serialized field name. A field whose name is not listed here
    // keeps the value it has.
    std::map<std::string, std::shared_ptr<engine::Object>> refs;
    std::map<std::string, long long> enums;

    // Tells Serialize that data flows from this object into the fields, so the two maps act as the
    // loaded content.
    bool IsReading() const override { return true; }
    // The plain value overloads leave their argument untouched, so serializing through this class
    // changes nothing but enums and references.
    void Value(const char*, bool&) override {}
    void Value(const char*, int&) override {}
    void Value(const char*, long long&) override {}
    void Value(const char*, float&) override {}
    void Value(const char*, double&) override {}
    void Value(const char*, std::string&) override {}
    void Value(const char*, engine::Vector2&) override {}
    void Value(const char*, engine::Vector3&) override {}
    void Value(const char*, engine::Vector4&) override {}
    void Value(const char*, engine::Vector2Int&) override {}
    void Value(const char*, engine::Vector3Int&) override {}
    void Value(const char*, engine::Quaternion&) override {}
    void Value(const char*, engine::Color&) override {}
    void Value(const char*, engine::Rect&) override {}
    void Value(const char*, engine::Bounds&) override {}
    // A null name is looked up as an empty one, because building a std::string from a null pointer
    // is undefined.
    void EnumValue(const char* name, long long& value, std::span<const engine::EnumEntry>) override {
        if (const auto it = enums.find(name ? name : ""); it != enums.end())
            value = it->second;
    }
    void Reference(const char* name, std::shared_ptr<engine::Object>& object, const engine::RefType&) override {
        if (const auto it = refs.find(name ? name : ""); it != refs.end())
            object = it->second;
    }
    void Event(const char*, engine::SceneEvent&) override {}
    // Nested structs and arrays are declined, so the names in the maps refer to top-level fields.
    bool BeginStruct(const char*) override { return false; }
    void EndStruct() override {}
    bool BeginArray(const char*, std::size_t&) override { return false; }
    void EndArray() override {}

    // The object must already be owned by a shared_ptr, otherwise shared_from_this throws. The
    // result shares that ownership, so the setter keeps the object alive while it holds the entry.
    static std::shared_ptr<engine::Object> Of(engine::Object* object) { return object->shared_from_this(); }
};

class DepositFixture : public engine::testing::EngineTest {
protected:
    static constexpr int kDepositId = 3;

    void SetUp() override {
        EngineTest::SetUp();
        engine::PlayerPrefs::Open(":memory:");
        // Starts each test without saved pieces, balances or pending credit. This must stay out of
        // BuildWorld, or a rebuilt world would find nothing to restore.
        engine::PlayerPrefs::DeleteAll();
        BuildWorld();
    }

    void TearDown() override {
        // The engine log is printed for failed tests only, and before the world it describes is
        // dropped.
        if (HasFailure())
            for (const engine::LogEntry& entry : log.entries())
                std::cerr << "log: " << entry.message << " (" << entry.contextName << ")\n";
        DropWorld();
        EngineTest::TearDown();
        engine::PlayerPrefs::Close();
    }

    // Ends the world where it stands (unfinished sequences are torn down unresumed), as a kill of the game would;
    // the preference store keeps what was written.
    void DropWorld() {
        // The signal is static and outlives the world. The empty lambda is there to form the same
        // key, this and 7, under which BuildWorld subscribed; the body plays no part in finding
        // the entry.
        UISignals::OnTextPopUpRequest.Remove(engine::Delegate<void(TextPopUpArgs)>::Keyed(
            this, [](TextPopUpArgs) {}, 7));
        // The world goes first: its counters still hold the manager the container owns.
        engine::testing::ResetEngine();
        // The container was given a reference to the economy, so it is released before the economy
        // is.
        container.reset();
        economy.reset();
        currencies.clear();
        pieceTemplates.clear();
        // These raw pointers refer to objects that have just been destroyed. Clearing them makes a
        // use between DropWorld and BuildWorld fail at once.
        deposit = nullptr;
        currency = nullptr;
    }

    void BuildWorld() {
        engine::Haptics::ClearRecorded();
        // A rebuilt world starts with empty records, so a test that restarts sees what the new
        // world emits and nothing from before.
        popups.clear();
        earnings.clear();
        UISignals::OnTextPopUpRequest.Add(engine::Delegate<void(TextPopUpArgs)>::Keyed(
            this, [this](TextPopUpArgs args) { popups.emplace_back(args, engine::Time::time()); }, 7));

        // The economy has to exist before the first AddCurrency, which stores it in the piece
        // template and appends an entry to it. The order of the three calls fixes the indices in
        // currencies: Coin 0, Silver 1, Gold 2.
        economy = std::make_shared<EconomySettings>();
        AddCurrency(CurrencyType::Coin, true, "#FFC000");
        AddCurrency(CurrencyType::Silver, false, "#C0C0C0");
        AddCurrency(CurrencyType::Gold, true, "#FFD700");

        // Stays open while the objects below are created, wired and injected, and is released near
        // the end, so that components wake with their references in place.
        engine::WakeBatch batch;
        engine::GameObject* floor = engine::GameObject::Create("Floor");
        floor->transform().SetPosition(Vector3(0.0f, -0.5f, 0.0f));
        floor->AddComponent<engine::BoxCollider>()->SetSize(Vector3(40.0f, 1.0f, 40.0f));

        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform().SetPosition(Vector3(0.0f, 8.0f, -12.0f));
        cameraObject->transform().LookAt(Vector3::zero(), Vector3::up());
        cameraObject->AddComponent<engine::Camera>();

        engine::GameObject* hud = engine::GameObject::Create("HUD");
        hud->AddComponent<engine::RectTransform>();
        engine::Canvas* canvas = hud->AddComponent<engine::Canvas>();

        // Templates are made in the world's template scene, apart from the live objects, and serve
        // as sources for copies.
        engine::GameObject* iconTemplate = Template("Icon");
        iconTemplate->AddComponent<engine::RectTransform>();
        auto* popUp = iconTemplate->AddComponent<ImagePopUp>();
        popUp->m_Image = iconTemplate->AddComponent<engine::Image>();
        popUp->m_CG = iconTemplate->AddComponent<engine::CanvasGroup>();
        engine::GameObject* spawnerObject = engine::GameObject::Create("ImageSpawner");
        spawner = spawnerObject->AddComponent<ImageSpawner>();
        spawner->m_ImagePopUpPrefab = popUp;
        spawner->m_Canvas = canvas;

        // Counters: a template with a target point, an icon and a label; the initializer makes one per displayed
        // currency under the HUD.
        engine::GameObject* counterTemplate = Template("Counter");
        counterTemplate->AddComponent<engine::RectTransform>();
        auto* counter = counterTemplate->AddComponent<CurrencyDisplayer>();
        // The children are created in the same scene as the counter template they are attached to.
        engine::GameObject* target = engine::GameObject::Create("Target", &engine::World::Get().templateScene());
        target->transform().SetParent(&counterTemplate->transform(), false);
        target->AddComponent<engine::RectTransform>();
        counter->TargetPoint = &target->transform();
        engine::GameObject* counterIcon = engine::GameObject::Create("CIcon", &engine::World::Get().templateScene());
        counterIcon->transform().SetParent(&counterTemplate->transform(), false);
        counterIcon->AddComponent<engine::RectTransform>();
        engine::GameObject* counterText = engine::GameObject::Create("CText", &engine::World::Get().templateScene());
        counterText->transform().SetParent(&counterTemplate->transform(), false);
        counterText->AddComponent<engine::RectTransform>();
        // The icon and label are set through Serialize because the class gives no direct access to
        // them, unlike TargetPoint.
        FieldSetter counterFields;
        counterFields.refs["m_Icon"] = FieldSetter::Of(counterIcon->AddComponent<engine::Image>());
        counterFields.refs["m_Text"] = FieldSetter::Of(counterText->AddComponent<engine::Text>());
        counter->Serialize(counterFields);
        engine::GameObject* countersObject = engine::GameObject::Create("Counters");
        countersObject->transform().SetParent(&hud->transform(), false);
        countersObject->AddComponent<engine::RectTransform>();
        initializer = countersObject->AddComponent<CurrencyDisplayersInitializer>();
        FieldSetter initializerFields;
        initializerFields.refs["m_CurrencyDisplayerPrefab"] = FieldSetter::Of(counter);
        initializer->Serialize(initializerFields);

        container = std::make_unique<engine::di::Container>();
        // Bound by reference, so economy must stay alive for as long as the container does.
        container->BindInstance(*economy);
        container->BindInterfacesAndSelfTo<CurrencyManager>();
        container->BindInstance(spawner);
        container->ResolveRoots();
        container->Initialize();
        // A borrowed pointer: the container owns the manager, and the pointer ends with it.
        currency = container->Resolve<CurrencyManager>();
        // Records increases alone, as the difference between the two balances: a change from 5 to
        // 10 is stored as 5. No matching removal is needed in DropWorld, since the manager that
        // holds this subscription goes with the container.
        currency->OnCurrencyChanged.Add(engine::Delegate<void(float, float, CurrencyType)>::Keyed(
            this,
            [this](float oldValue, float newValue, CurrencyType type) {
                if (newValue > oldValue)
                    earnings.push_back({type, newValue - oldValue, engine::Time::time()});
            },
            8));

        // The initializer and the deposit were added to game objects directly and not built by the
        // container, so their dependencies are injected by hand, before the batch lets them wake.
        container->Inject(*initializer);
        deposit = MakeDeposit();
        batch.Release();
        Frames(6); // the manager's ready flag, the counters' first frame
    }

    // Wires the parts a deposit needs to run: the zone sprite, a world-space sign with the count
    // label, and the mine icon. Needs the container, so it can be called only after that has been
    // initialized.
    Deposit* MakeDeposit() {
        engine::GameObject* object = engine::GameObject::Create("Deposit");
        auto* d = object->AddComponent<Deposit>();
        engine::GameObject* zone = engine::GameObject::Create("Zone");
        zone->transform().SetParent(&object->transform(), false);
        d->m_CollectZoneSr = zone->AddComponent<engine::SpriteRenderer>();
        engine::GameObject* sign = engine::GameObject::Create("Sign");
        sign->transform().SetParent(&object->transform(), false);
        sign->AddComponent<engine::RectTransform>();
        sign->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
        engine::GameObject* count = engine::GameObject::Create("Count");
        count->transform().SetParent(&sign->transform(), false);
        count->AddComponent<engine::RectTransform>();
        d->m_CountText = count->AddComponent<engine::Text>();
        engine::GameObject* mineIcon = engine::GameObject::Create("MineIcon");
        mineIcon->transform().SetParent(&sign->transform(), false);
        mineIcon->AddComponent<engine::RectTransform>();
        d->m_MineIcon = mineIcon->AddComponent<engine::Image>();
        // Red differs from the white that DepositTest::IsWhite looks for, so a running pulse can
        // be told from a zone at rest.
        d->m_IndicateColor = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
        container->Inject(*d);
        return d;
    }

    engine::GameObject* Template(const std::string& name) {
        return engine::GameObject::Create(name, &engine::World::Get().templateScene());
    }

    // Registers one currency along with its piece template. The display flag decides whether the
    // currency gets a counter, and with it whether collected icons have somewhere to fly. The
    // shared pointer kept in currencies owns the object; the economy entry refers to it.
    void AddCurrency(CurrencyType type, bool display, const char* color) {
        auto c = std::make_shared<Currency>();
        c->Type = type;
        c->Value = 1;
        c->Display = display;
        icons[type] = engine::Sprite::Arrow();
        c->Icon = engine::Ref<engine::Sprite>(icons[type].get());
        engine::ColorUtility::TryParseHtmlString(color, c->Color);
        engine::GameObject* piece = Template("Piece" + std::to_string(static_cast<int>(type)));
        // Half of this edge, 0.17 m, is the height at which a piece rests on the floor. The start
        // positions throughout the tests use it, so pieces settle almost at once.
        piece->AddComponent<engine::BoxCollider>()->SetSize(Vector3(0.34f, 0.34f, 0.34f));
        auto* rb = piece->AddComponent<engine::Rigidbody>();
        rb->SetMass(0.2f);
        auto* co = piece->AddComponent<CurrencyObject>();
        SetPiece(*co, type, 1);
        pieceTemplates[type] = piece;
        c->Prefab = engine::Ref<engine::GameObject>(piece);
        currencies.push_back(c);
        EconomyData data;
        data.Currency = engine::Ref<Currency>(c.get());
        economy->EconomyData.push_back(data);
    }

    // Currency type and settings go in by field name, the amount directly. The settings reference
    // shares ownership of economy, so that must be set first.
    void SetPiece(CurrencyObject& co, CurrencyType type, int amount) {
        FieldSetter fields;
        fields.enums["CurrencyType"] = static_cast<long long>(type);
        fields.refs["EconomySettings"] = economy;
        co.Serialize(fields);
        co.Amount = amount;
    }

    // A piece of `type` worth `amount`, taken from the pool and resting on the floor at `position`.
    CurrencyObject* Piece(CurrencyType type, int amount, Vector3 position = Vector3(0.0f, 0.17f, 0.0f)) {
        engine::GameObject* object =
            engine::ObjectPool::Get(*pieceTemplates.at(type), position, engine::Quaternion::identity());
        auto* co = object->GetComponent<CurrencyObject>();
        // Set on each take, because a pooled piece may still carry the amount of its last use. A
        // type without a template makes the lookup above throw.
        co->Amount = amount;
        return co;
    }

    // Texts in order of arrival, so tests can check the sequence as well as the content.
    std::vector<std::string> PopupTexts() const {
        std::vector<std::string> texts;
        for (const auto& [args, time] : popups)
            texts.push_back(args.Text);
        return texts;
    }

    std::string CountText() const { return deposit->m_CountText->text(); }
    // Gives 0 both for a stored count of 0 and for a missing key. Tests that must tell these apart
    // ask PlayerPrefs::HasKey as well.
    static int SavedCount(int id = kDepositId) {
        return engine::PlayerPrefs::GetInt(CurrencyObjectSaveCollection::CountKey(id), 0);
    }
    // The credit of one currency that has left the pile but has not been earned yet; a missing key
    // reads as 0.
    static int PendingOf(CurrencyType type, int id = kDepositId) {
        return engine::PlayerPrefs::GetInt(CurrencyObjectSaveCollection::PendingKey(id, type), 0);
    }
    float Balance(CurrencyType type) const { return currency->GetCurrency(type); }

    // Counts since the last BuildWorld, which clears the recording. Events of another kind are
    // passed over before their preset is compared.
    int HapticCount(engine::HapticPreset preset) const {
        int n = 0;
        for (const engine::HapticEvent& e : engine::Haptics::Recorded())
            if (e.kind == engine::HapticEventKind::Preset && e.preset == preset)
                ++n;
        return n;
    }

    // One increase of a balance, with the engine time at which it happened.
    struct Earning {
        CurrencyType type;
        float amount;
        float time;
    };

    std::map<CurrencyType, std::shared_ptr<engine::Sprite>> icons;
    std::shared_ptr<EconomySettings> economy;
    std::vector<std::shared_ptr<Currency>> currencies;
    // Borrowed pointers into the template scene, valid until the world is dropped.
    std::map<CurrencyType, engine::GameObject*> pieceTemplates;
    std::unique_ptr<engine::di::Container> container;
    CurrencyManager* currency = nullptr;
    ImageSpawner* spawner = nullptr;
    CurrencyDisplayersInitializer* initializer = nullptr;
    Deposit* deposit = nullptr;
    // Each popup request with the engine time at which it was raised.
    std::vector<std::pair<TextPopUpArgs, float>> popups;
    std::vector<Earning> earnings;
};

} // namespace deposit_test
