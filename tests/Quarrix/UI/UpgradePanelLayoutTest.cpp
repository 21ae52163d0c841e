// The authored upgrade panel as a player meets it on a phone: opened on the base's HUD canvas at a portrait and a
// landscape size, its rows readable and buying, and a touch where the joystick is steered closing it again (a panel
// that covered that spot could never be closed). And the base itself: the panel sells the drill's upgrades, so no
// zone of the base may raise one of them.
#include "Quarrix/Zones/ZoneFixture.h"

#include "Project/Quarrix/UI/UpgradeComponent.h"
#include "Project/Quarrix/UI/UpgradePanel.h"
#include "Project/Quarrix/UI/UpgradePanelToggler.h"
#include "Project/Quarrix/Zones/UpgradeZone.h"

#include "engine/content/AssetDatabase.h"
#include "engine/core/Screen.h"
#include "engine/input/ScreenLocator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <set>

namespace zones_test {
namespace {

const std::set<UpgradeType> kPanelTypes{UpgradeType::Fuel, UpgradeType::Engine, UpgradeType::HelixNipper,
                                        UpgradeType::BombGun};

struct ScreenSize {
    int width;
    int height;
};

class UpgradePanelLayoutTest : public ZoneFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    engine::Canvas* hud = nullptr;
    engine::GameObject* panel = nullptr;
    UpgradePanelToggler* toggler = nullptr;

    void SetUp() override {
        ZoneFixture::SetUp();
        engine::Screen::SetSize(GetParam().width, GetParam().height);
        const auto* authored = engine::AssetDatabase::Load<PlayerSettings>("settings/PlayerSettings");
        ASSERT_NE(authored, nullptr);
        settings->UpgradeData = authored->UpgradeData;

        // The base's HUD canvas: 1080 x 1920 reference, matched on the width.
        engine::GameObject* canvasObject = engine::GameObject::Create("HUD");
        canvasObject->AddComponent<engine::RectTransform>();
        hud = canvasObject->AddComponent<engine::Canvas>();
        auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
        scaler->SetReferenceResolution(engine::Vector2(1080.0f, 1920.0f));
        scaler->SetMatchWidthOrHeight(0.0f);
        const auto* authoredPanel = engine::AssetDatabase::Load<engine::GameObject>("templates/ui/UpgradePanel");
        ASSERT_NE(authoredPanel, nullptr);
        engine::InstantiateOptions options;
        options.parent = &canvasObject->transform();
        panel = container->InstantiatePrefab(*authoredPanel, options);
        toggler = MakeZone<UpgradePanelToggler>("PanelZone", [](UpgradePanelToggler& zone) {
            zone.m_SpriteRenderer = zone.GetComponent<engine::SpriteRenderer>();
        });
        Frames(1);
    }
    void TearDown() override {
        ZoneFixture::TearDown();
        engine::Screen::SetSize(540, 960);
    }

    bool Shown() const {
        return UpgradePanelToggler::IsPanelOpen && panel->GetComponent<engine::CanvasGroup>()->alpha() == 1.0f;
    }

    engine::Vector2 ScreenPoint(const char* path) const {
        engine::Transform* target = panel->transform().Find(path);
        if (!target)
            throw std::runtime_error(std::string("no ") + path + " in the panel");
        const auto point = engine::LocateOnScreen(target->gameObject());
        if (!point)
            throw std::runtime_error(std::string(path) + " is not on screen");
        return *point;
    }
    void PointerFrame(bool down, engine::Vector2 position) {
        engine::Input::BeginFrame();
        engine::Input::SetPointer(down, position);
        engine::FrameLoop::Step(1.0f / 90.0f);
    }
};

TEST_P(UpgradePanelLayoutTest, RowsAreReadableAndBuyAndATouchWhereTheStickIsSteeredClosesThePanel) {
    SetBalance(CurrencyType::Coin, 1000.0f);
    toggler->Interact().Forget(); // standing on the zone with the stick released
    ASSERT_TRUE(FramesUntil([&] { return Shown(); }, 5));

    // Every text of the open panel, best fit applied, is drawn at least 14 screen pixels high, on screen.
    // Headless frames draw nothing, so the layout is brought up to date here (a frame does it before drawing).
    engine::Canvas::ForceUpdateCanvases();
    const float scale = hud->scaleFactor();
    for (engine::Text* text : panel->GetComponentsInChildren<engine::Text>()) {
        if (text->text().empty())
            continue;
        EXPECT_GE(text->drawnFontSize() * scale, 14.0f) << text->gameObject().name() << ": " << text->text();
        for (const engine::Vector3& corner : text->rectTransform().GetWorldCorners()) {
            EXPECT_GE(corner.x, 0.0f) << text->gameObject().name();
            EXPECT_LE(corner.x, static_cast<float>(engine::Screen::width())) << text->gameObject().name();
            EXPECT_GE(corner.y, 0.0f) << text->gameObject().name();
            EXPECT_LE(corner.y, static_cast<float>(engine::Screen::height())) << text->gameObject().name();
        }
    }
    std::set<UpgradeType> rows;
    for (UpgradeComponent* row : panel->GetComponentsInChildren<UpgradeComponent>())
        rows.insert(row->m_UpgradeType);
    EXPECT_EQ(rows, kPanelTypes);

    // A tap on the Engine row's button buys its first level; the stick stays still and the panel open.
    const engine::Vector2 buy = ScreenPoint("Card/Rows/Engine/Buy");
    PointerFrame(true, buy);
    PointerFrame(true, buy + engine::Vector2(0.0f, 3.0f));
    EXPECT_FALSE(joystick->isPressed());
    PointerFrame(false, buy + engine::Vector2(0.0f, 3.0f));
    EXPECT_EQ(settings->UpgradeData.LoadLevel(UpgradeType::Engine), 1);
    EXPECT_FLOAT_EQ(currency->GetCurrency(CurrencyType::Coin),
                    1000.0f - static_cast<float>(settings->UpgradeData.GetUpgradeData(UpgradeType::Engine, 0).Cost));
    Frames(20);
    EXPECT_TRUE(Shown());

    // Where a thumb steers, low in the middle of the screen, the panel leaves the pointer to the joystick.
    const engine::Vector2 thumb(0.5f * static_cast<float>(engine::Screen::width()),
                                0.12f * static_cast<float>(engine::Screen::height()));
    EXPECT_FALSE(engine::EventSystem::current().Raycast(thumb).has_value());
    PointerFrame(true, thumb);
    for (int i = 1; i <= 5 && Shown(); ++i)
        PointerFrame(true, thumb + engine::Vector2(0.0f, 8.0f * static_cast<float>(i)));
    EXPECT_TRUE(joystick->IsInUse());
    EXPECT_TRUE(FramesUntil([&] { return !Shown(); }, 3));
    EXPECT_FALSE(panel->GetComponent<engine::CanvasGroup>()->blocksRaycasts());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(PortraitAndLandscape, UpgradePanelLayoutTest,
                         ::testing::Values(ScreenSize{540, 960}, ScreenSize{1280, 720}),
                         [](const ::testing::TestParamInfo<ScreenSize>& size) {
                             return std::to_string(size.param.width) + "x" + std::to_string(size.param.height);
                         });

using BaseSceneTest = engine::testing::EngineTest;

TEST_F(BaseSceneTest, ThePanelSellsTheDrillUpgradesAndNoZoneOfTheBaseRaisesThem) {
    engine::PlayerPrefs::Open(":memory:");
    engine::PlayerPrefs::DeleteAll();
    engine::AssetDatabase::LoadScene("scenes/Base");
    for (UpgradeZone* zone : engine::FindObjectsOfType<UpgradeZone>(true))
        EXPECT_EQ(kPanelTypes.count(zone->UpgradeType()), 0u) << zone->gameObject().name();

    const auto togglers = engine::FindObjectsOfType<UpgradePanelToggler>(true);
    ASSERT_EQ(togglers.size(), 1u);
    auto* trigger = togglers.front()->GetComponent<engine::BoxCollider>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->isTrigger());
    // Above the floor, so the resting trigger costs no contacts.
    EXPECT_GE(togglers.front()->transform().position().y + trigger->center().y - trigger->size().y / 2.0f,
              0.05f - 1e-4f);

    const auto* settings = engine::AssetDatabase::Load<PlayerSettings>("settings/PlayerSettings");
    ASSERT_NE(settings, nullptr);
    std::set<UpgradeType> rows;
    for (UpgradeComponent* row : engine::FindObjectsOfType<UpgradeComponent>(true)) {
        rows.insert(row->m_UpgradeType);
        // One pip per level above 0.
        EXPECT_EQ(static_cast<int>(row->m_LevelIndicators.size()), settings->UpgradeData.MaxLevel(row->m_UpgradeType))
            << static_cast<int>(row->m_UpgradeType);
    }
    EXPECT_EQ(rows, kPanelTypes);
    ASSERT_EQ(engine::FindObjectsOfType<UpgradePanel>(true).size(), 1u);
    EXPECT_NE(engine::FindObjectsOfType<UpgradePanel>(true)
                  .front()
                  ->transform()
                  .parent()
                  ->gameObject()
                  .GetComponent<engine::Canvas>(),
              nullptr);
}

} // namespace
} // namespace zones_test
