#include "UITestScene.h"

#include "engine/input/ScreenLocator.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIOverlay.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine::testing {
namespace {

class EventSystemTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas = MakeCanvas();
    }

    // A 200 x 100 button at the screen centre (plus `offset`) that counts its clicks.
    Button* MakeButton(const std::string& name, Component& parent, Vector2 offset = {}) {
        Image* image = MakeUI<Image>(name, parent, offset, {200, 100});
        Button* button = image->gameObject().AddComponent<Button>();
        button->onClick().AddListener(Delegate<void()>::Keyed(button, [this, button] { clicks.push_back(button); }));
        return button;
    }

    Canvas* canvas = nullptr;
    std::vector<Button*> clicks;
};

TEST_F(EventSystemTest, PressAndReleaseOnTheSameButtonClicksOnce) {
    Button* button = MakeButton("Buy", *canvas);
    Click(Centre());
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0], button);

    // Released outside: no click. Pressed outside and released on it: no click either.
    PointerFrame(true, Centre());
    EXPECT_TRUE(button->isPressed());
    PointerFrame(false, {10, 10});
    EXPECT_FALSE(button->isPressed());
    PointerFrame(true, {10, 10});
    PointerFrame(false, Centre());
    EXPECT_EQ(clicks.size(), 1u);

    // A press and release within one frame (a scripted tap) still clicks.
    Input::BeginFrame();
    Input::SetPointer(true, Centre());
    Input::SetPointer(false, Centre());
    Frames(1);
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(EventSystemTest, ListenersAreRemovedByIdentity) {
    Button* button = MakeButton("Buy", *canvas);
    int free = 0;
    struct Counter {
        int hits = 0;
        void Hit() { ++hits; }
    } counter;
    button->onClick().AddListener(Delegate<void()>(&counter, &Counter::Hit));
    button->onClick().AddListener(Delegate<void()>::Keyed(&free, [&free] { ++free; }));
    Click(Centre());
    button->onClick().RemoveListener(Delegate<void()>(&counter, &Counter::Hit));
    Click(Centre());
    EXPECT_EQ(counter.hits, 1);
    EXPECT_EQ(free, 2);
}

TEST_F(EventSystemTest, ButtonUnderABlockerGetsNoClick) {
    MakeButton("Buy", *canvas);
    // A later sibling covering the button draws over it and takes the pointer.
    Image* blocker = MakeUI<Image>("RaycastBlocker", *canvas, {}, {400, 400});
    Click(Centre());
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(EventSystem::IsPointerOverUI());

    // Not a raycast target: the pointer passes through it.
    blocker->SetRaycastTarget(false);
    Click(Centre());
    EXPECT_EQ(clicks.size(), 1u);
    // Deactivated: it blocks nothing either.
    blocker->SetRaycastTarget(true);
    blocker->gameObject().SetActive(false);
    Click(Centre());
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(EventSystemTest, HigherSortingOrderCanvasIsOnTop) {
    Canvas* front = MakeCanvas("Front", 5);
    Button* back = MakeButton("Back", *canvas);
    Button* top = MakeButton("Top", *front);
    // Created later but drawn below: a lower order.
    Canvas* under = MakeCanvas("Under", -1);
    MakeButton("Under", *under);
    Click(Centre());
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0], top);

    front->SetSortingOrder(-5);
    Click(Centre());
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[1], back);
}

TEST_F(EventSystemTest, CanvasGroupsGateRaycastsAndInteraction) {
    RectTransform* panel = MakeRect("Panel", *canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {600, 600});
    auto* group = panel->gameObject().AddComponent<CanvasGroup>();
    Button* button = MakeButton("Buy", *panel);

    // Not interactable: the button still catches the pointer but does not click.
    group->SetInteractable(false);
    EXPECT_FALSE(button->IsInteractable());
    Click(Centre());
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(EventSystem::IsPointerOverUI());
    EXPECT_EQ(button->CurrentTint(), button->colors().disabledColor);

    // Not blocking raycasts: the pointer goes through to what lies beneath (here nothing).
    group->SetInteractable(true);
    group->SetBlocksRaycasts(false);
    Click(Centre());
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(EventSystem::IsPointerOverUI());

    // A button below the panel in another canvas receives it.
    Canvas* below = MakeCanvas("Below", -1);
    Button* beneath = MakeButton("Beneath", *below);
    Click(Centre());
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0], beneath);

    // A nested group that ignores its parents is interactive again.
    group->SetBlocksRaycasts(true);
    group->SetInteractable(false);
    auto* inner = button->gameObject().AddComponent<CanvasGroup>();
    inner->SetIgnoreParentGroups(true);
    Click(Centre());
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[1], button);
}

TEST_F(EventSystemTest, NonInteractableButtonConsumesThePress) {
    Button* button = MakeButton("Buy", *canvas);
    button->SetInteractable(false);
    Click(Centre());
    EXPECT_TRUE(clicks.empty());
    button->Press();
    EXPECT_TRUE(clicks.empty());
    button->SetInteractable(true);
    button->Press();
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(EventSystemTest, ClickOnAChildReachesTheButtonAbove) {
    Button* button = MakeButton("Buy", *canvas);
    MakeUI<Image>("Icon", *button, {}, {50, 50});
    Click(Centre());
    ASSERT_EQ(clicks.size(), 1u);
    const auto hit = EventSystem::current().Raycast(Centre());
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject->name(), "Icon");
    EXPECT_EQ(hit->selectable, button);
}

TEST_F(EventSystemTest, FailingListenerIsLoggedAndTheLoopGoesOn) {
    Button* button = MakeButton("Buy", *canvas);
    button->onClick().AddListener(Delegate<void()>::Keyed(
        this, [] { throw std::runtime_error("listener broke"); }, 1));
    Click(Centre());
    EXPECT_TRUE(log.Contains("listener broke"));
    Click(Centre());
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(EventSystemTest, GroupAlphaMultipliesDownTheTree) {
    RectTransform* outer = MakeRect("Outer", *canvas);
    outer->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    RectTransform* innerRect = MakeRect("Inner", *outer);
    auto* inner = innerRect->gameObject().AddComponent<CanvasGroup>();
    inner->SetAlpha(0.5f);
    Image* image = MakeUI<Image>("Image", *innerRect);
    image->SetColor(Color(1, 0, 0, 0.8f));

    auto alphaOf = [&] {
        for (const UIDrawItem& item : UIOverlay::BuildFrame())
            if (item.graphic == image)
                return item.batch.vertices.at(0).color.a;
        return -1.0f;
    };
    EXPECT_NEAR(alphaOf(), 0.2f, 1e-6f);
    inner->SetIgnoreParentGroups(true);
    EXPECT_NEAR(alphaOf(), 0.4f, 1e-6f);
    // A fully transparent group draws nothing below it.
    inner->SetAlpha(0.0f);
    EXPECT_EQ(alphaOf(), -1.0f);
}

TEST_F(EventSystemTest, ButtonStateTintsItsGraphic) {
    // The button comes before its image on the object: it still finds the image as its target.
    RectTransform* rect = MakeRect("Buy", *canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 100});
    Button* button = rect->gameObject().AddComponent<Button>();
    Image* image = rect->gameObject().AddComponent<Image>();
    EXPECT_EQ(button->image(), image);
    auto drawnColor = [&] {
        const auto frame = UIOverlay::BuildFrame();
        return frame.empty() ? Color::clear() : frame[0].batch.vertices[0].color;
    };
    EXPECT_EQ(drawnColor(), Color::white());
    PointerFrame(true, Centre());
    EXPECT_EQ(drawnColor(), button->colors().pressedColor);
    PointerFrame(false, Centre());
    button->SetInteractable(false);
    EXPECT_EQ(drawnColor(), button->colors().disabledColor);
    button->SetTransition(SelectableTransition::None);
    EXPECT_EQ(drawnColor(), Color::white());
}

} // namespace
} // namespace engine::testing

namespace {

using ScreenLocatorTest = engine::testing::UITest;

TEST_F(ScreenLocatorTest, UIElementsAreLocatedAtTheCentreOfTheirRectangle) {
    engine::Canvas* canvas = MakeCanvas();
    // Anchored bottom-left with a bottom-left pivot: the rectangle spans (100, 200) to (300, 300).
    engine::RectTransform* rect = MakeRect("Panel", *canvas, {0, 0}, {0, 0}, {100, 200}, {200, 100});
    const auto point = engine::LocateOnScreen(rect->gameObject());
    ASSERT_TRUE(point.has_value());
    EXPECT_NEAR(point->x, 200.0f, 0.01f);
    EXPECT_NEAR(point->y, 250.0f, 0.01f);

    engine::RectTransform* off = MakeRect("Off", *canvas, {0, 0}, {0, 0}, {-500, -500}, {10, 10});
    EXPECT_FALSE(engine::LocateOnScreen(off->gameObject()).has_value());
}

} // namespace
