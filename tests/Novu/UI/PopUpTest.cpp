/*
 * Drives text and image pop-ups from request to return into their pools. A call in Utils raises a
 * request, the controller takes a pooled copy of the world or canvas template, fills in text,
 * colour, scale and icon, and the copy animates over the following frames before it goes back. The
 * text tests share a fixture that builds both templates by hand and steps time with Frames, so the
 * order of requests and frames matters: a copy stays in use until enough time has passed. The
 * image spawner is tested with its own small scene and is released explicitly instead of by time.
 */
#include "EngineTest.h"

#include "Novu/Core/Utils.h"
#include "Novu/UI/ImagePopUp.h"
#include "Novu/UI/ImageSpawner.h"
#include "Novu/UI/TextPopUp.h"
#include "Novu/UI/TextPopUpController.h"
#include "Novu/UI/UISignals.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::Vector3;
using engine::testing::EngineTest;
using Novu::TextPopUp;
using Novu::TextPopUpController;
namespace Utils = Novu::Utils;

// The size given to the Content rect of the templates; the fit test derives its expected offsets
// from it.
constexpr float kContentWidth = 200.0f;
constexpr float kContentHeight = 60.0f;

// Builds the object in the world's template scene, not the active one. Without a parent it becomes
// a root there.
engine::GameObject* TemplateObject(const std::string& name, engine::GameObject* parent = nullptr) {
    auto* go = engine::GameObject::Create(name, &engine::World::Get().templateScene());
    if (parent)
        go->transform().SetParent(&parent->transform(), false);
    go->AddComponent<engine::RectTransform>();
    return go;
}

// Root (rect, canvas group, pop-up) > Content (rect) > Icon (image), Label (text).
TextPopUp* MakePopUpTemplate(const std::string& name) {
    // The references between the parts are set by hand below, as there is no authored asset behind
    // this template. The caller gets the pop-up component, which belongs to the root object.
    engine::GameObject* root = TemplateObject(name);
    auto* group = root->AddComponent<engine::CanvasGroup>();
    auto* popUp = root->AddComponent<TextPopUp>();
    engine::GameObject* content = TemplateObject("Content", root);
    content->GetComponent<engine::RectTransform>()->SetSizeDelta({kContentWidth, kContentHeight});
    engine::GameObject* icon = TemplateObject("Icon", content);
    engine::GameObject* label = TemplateObject("Label", content);
    popUp->m_CanvasGroup = group;
    popUp->m_IconImage = icon->AddComponent<engine::Image>();
    popUp->m_TextMesh = label->AddComponent<engine::Text>();
    return popUp;
}

// Gives each test a canvas, one template per kind of pop-up and a controller whose pools are
// already filled.
class PopUpTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The screen size is global state, so it is remembered here and put back in TearDown. With
        // 1080 x 1920 the centre that the tests expect is (540, 960).
        m_Width = engine::Screen::width();
        m_Height = engine::Screen::height();
        engine::Screen::SetSize(1080, 1920);
        TextPopUpController::IsEnabled = true;

        auto* canvasObject = engine::GameObject::Create("Canvas");
        canvasObject->AddComponent<engine::RectTransform>();
        canvas = canvasObject->AddComponent<engine::Canvas>();
        canvasObject->AddComponent<engine::CanvasScaler>();

        worldTemplate = MakePopUpTemplate("WorldPopUp");
        canvasTemplate = MakePopUpTemplate("CanvasPopUp");
        auto* controllerObject = engine::GameObject::Create("PopUps");
        // The object stays inactive until the prefabs and the canvas are assigned, so the
        // controller does not become active with empty references.
        controllerObject->SetActive(false);
        controller = controllerObject->AddComponent<TextPopUpController>();
        controller->m_TextPopUpPrefab = worldTemplate;
        controller->m_TextPopUpCanvasPrefab = canvasTemplate;
        controller->m_Canvas = canvas;
        controllerObject->SetActive(true);
        Frames(1); // the controller fills its pools on its first frame
        sprite = engine::Sprite::Disc();
    }
    void TearDown() override {
        // IsEnabled is static and one test turns it off; resetting it keeps that from reaching the
        // next test even if the test ends early.
        TextPopUpController::IsEnabled = true;
        EngineTest::TearDown();
        engine::Screen::SetSize(m_Width, m_Height);
    }

    // The pop-ups of a template that are showing now.
    std::vector<TextPopUp*> Showing(const TextPopUp& original) const {
        std::vector<TextPopUp*> found;
        // Both kinds share one component type, so they are told apart by parent: canvas copies sit
        // under the canvas, world copies under the controller. Idle copies are not found, which is
        // why the list is empty right after the pools are filled.
        for (TextPopUp* popUp : engine::FindObjectsOfType<TextPopUp>())
            if (engine::ObjectPool::Owns(popUp->gameObject()) &&
                popUp->transform().parent() ==
                    (&original == canvasTemplate ? &canvas->transform() : &controller->transform()))
                found.push_back(popUp);
        return found;
    }
    // Returns the single pop-up in use and throws on none or several, so a test stops there with
    // the count instead of reading a wrong copy. Tests that call it repeatedly must let the
    // earlier pop-up finish first.
    TextPopUp& Only(const TextPopUp& original) const {
        auto showing = Showing(original);
        if (showing.size() != 1)
            throw std::runtime_error("expected one pop-up, found " + std::to_string(showing.size()));
        return *showing.front();
    }

    // These pointers own nothing; the objects live in the engine's scenes.
    engine::Canvas* canvas = nullptr;
    TextPopUp* worldTemplate = nullptr;
    TextPopUp* canvasTemplate = nullptr;
    TextPopUpController* controller = nullptr;
    // Held by the fixture because the tests pass only the raw pointer on to the pop-ups.
    std::shared_ptr<engine::Sprite> sprite;

private:
    int m_Width = 0, m_Height = 0;
};

TEST_F(PopUpTest, PoolsArePrefilledOnFirstFrame) {
    EXPECT_EQ(engine::ObjectPool::CountAll(canvasTemplate->gameObject()), 2u);
    // All copies are idle at this point. CountAll also includes the ones in use, as the icon test
    // relies on.
    EXPECT_EQ(engine::ObjectPool::CountInactive(worldTemplate->gameObject()), 2u);
    EXPECT_TRUE(Showing(*canvasTemplate).empty());
}

TEST_F(PopUpTest, CanvasRequestDefaultsToScreenCentreAndWhite) {
    // With no position given, the pop-up lands at half the screen size: 1080 / 2 = 540 and 1920 /
    // 2 = 960.
    Utils::ThrowCanvasTextPopup("+5");
    TextPopUp& popUp = Only(*canvasTemplate);
    EXPECT_EQ(popUp.transform().position(), Vector3(540, 960, 0));
    EXPECT_EQ(popUp.m_TextMesh->text(), "+5");
    EXPECT_EQ(popUp.m_TextMesh->color(), Color::white());
    EXPECT_EQ(popUp.transform().localScale(), Vector3::one());
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Pop-up: +5"), 1u);
}

TEST_F(PopUpTest, WorldRequestKeepsItsPositionAndIsVisibleAtOnce) {
    Utils::ThrowWorldTextPopUp("hit", Vector3::zero());
    TextPopUp& popUp = Only(*worldTemplate);
    EXPECT_EQ(popUp.transform().position(), Vector3::zero());
    // Checked without running a frame: unlike a canvas pop-up, a world pop-up has no hidden frames
    // before it appears.
    EXPECT_EQ(popUp.m_CanvasGroup->alpha(), 1.0f);
}

TEST_F(PopUpTest, ColourAndScaleDefaults) {
    struct Case {
        Color color;
        float scale;
        Color expectedColor;
        float expectedScale;
    };
    // Only a fully transparent black counts as "no colour" and turns white; an alpha of 0.01 is
    // enough to keep it. A scale of zero, below zero or NaN becomes 1.
    const Case cases[] = {
        {Color(0, 0, 0, 0), 1.0f, Color::white(), 1.0f},   {Color(0, 0, 0, 0.01f), 2.0f, Color(0, 0, 0, 0.01f), 2.0f},
        {Color::red(), 0.0f, Color::red(), 1.0f},          {Color::red(), -3.0f, Color::red(), 1.0f},
        {Color::red(), std::nanf(""), Color::red(), 1.0f},
    };
    for (const auto& c : cases) {
        Utils::ThrowWorldTextPopUp("x", {1, 2, 3}, nullptr, c.color, c.scale);
        TextPopUp& popUp = Only(*worldTemplate);
        EXPECT_EQ(popUp.m_TextMesh->color(), c.expectedColor);
        EXPECT_EQ(popUp.transform().localScale(), Vector3(c.expectedScale, c.expectedScale, c.expectedScale));
        Frames(1, 3.0f); // done and back in the pool
    }
}

TEST_F(PopUpTest, IconIsSwitchedPerUseOfThePooledObject) {
    // Both pooled copies are used without an icon, then both again with one.
    Utils::ThrowWorldTextPopUp("no icon", Vector3::zero());
    Utils::ThrowWorldTextPopUp("no icon", Vector3::zero());
    auto plain = Showing(*worldTemplate);
    ASSERT_EQ(plain.size(), 2u);
    for (TextPopUp* popUp : plain)
        EXPECT_FALSE(popUp->m_IconImage->gameObject().activeSelf());
    // One step of 3 s outlasts the pop-ups, so both copies are idle again before the second round.
    Frames(1, 3.0f);
    ASSERT_TRUE(Showing(*worldTemplate).empty());

    Utils::ThrowWorldTextPopUp("icon", Vector3::zero(), sprite.get());
    Utils::ThrowWorldTextPopUp("icon", Vector3::zero(), sprite.get());
    auto withIcon = Showing(*worldTemplate);
    ASSERT_EQ(withIcon.size(), 2u);
    EXPECT_EQ(engine::ObjectPool::CountAll(worldTemplate->gameObject()), 2u) << "no new copy was made";
    for (TextPopUp* popUp : withIcon) {
        // These are the same two copies whose icon was switched off above, so showing a sprite has
        // to switch the icon object back on.
        EXPECT_TRUE(popUp->m_IconImage->gameObject().activeSelf());
        EXPECT_EQ(popUp->m_IconImage->sprite(), sprite.get());
    }
}

TEST_F(PopUpTest, CanvasPopUpShowsAfterTwoFramesAndLivesTwoAndAHalfSeconds) {
    Utils::ThrowCanvasTextPopup("late", {300, 500, 0});
    TextPopUp& popUp = Only(*canvasTemplate);
    // The pop-up is already active but stays transparent for its first frame, until its content
    // has been fitted to the screen.
    EXPECT_EQ(popUp.m_CanvasGroup->alpha(), 0.0f);
    Frames(1, 0.01f);
    EXPECT_EQ(popUp.m_CanvasGroup->alpha(), 0.0f);
    Frames(1, 0.01f);
    EXPECT_EQ(popUp.m_CanvasGroup->alpha(), 1.0f);

    // It rises 250 and fades out from 0.4 s to 2.4 s.
    Frames(38, 0.01f); // 0.4 s
    // The frames so far add up to (2 + 38) x 0.01 s = 0.4 s, the moment before the fade begins.
    EXPECT_EQ(popUp.m_CanvasGroup->alpha(), 1.0f);
    const float yBefore = popUp.transform().position().y;
    EXPECT_GT(yBefore, 500.0f);
    Frames(100, 0.01f); // 1.4 s
    // 1.4 s is halfway through the fade from 0.4 s to 2.4 s, so alpha must lie strictly between
    // the ends.
    EXPECT_LT(popUp.m_CanvasGroup->alpha(), 1.0f);
    EXPECT_GT(popUp.m_CanvasGroup->alpha(), 0.0f);
    Frames(100, 0.01f); // 2.4 s
    EXPECT_NEAR(popUp.m_CanvasGroup->alpha(), 0.0f, 1e-4f);
    // Fully transparent is not yet finished: the object stays active until 2.5 s, so it cannot be
    // reused before then. The height is 500 + 250 = 750 by now.
    EXPECT_TRUE(popUp.gameObject().activeSelf());
    EXPECT_NEAR(popUp.transform().position().y, 750.0f, 2.0f);
    Frames(11, 0.01f); // 2.51 s
    EXPECT_FALSE(popUp.gameObject().activeSelf());
    // Alpha is back at 1 on the idle copy, so the faded state does not carry over to its next use.
    EXPECT_EQ(popUp.m_CanvasGroup->alpha(), 1.0f);
    EXPECT_EQ(engine::ObjectPool::CountInactive(canvasTemplate->gameObject()), 2u);
}

TEST_F(PopUpTest, FitShiftsContentInwardsAtReferenceEdges) {
    struct Case {
        Vector3 screenPoint;
        engine::Vector2 expected;
    };
    // The offset runs evenly from half the content size at one edge to minus half at the other.
    // For x = 270 it is (0.5 - 270 / 1080) x 200 = 50, a quarter of the width; for y = 0 it is 0.5
    // x 60 = 30.
    const Case cases[] = {
        {{540, 960, 0}, {0, 0}},                                // centre: stays centred
        {{1080, 960, 0}, {-kContentWidth / 2, 0}},              // right edge: left by half its width
        {{0, 960, 0}, {kContentWidth / 2, 0}},                  // left edge: right
        {{540, 1920, 0}, {0, -kContentHeight / 2}},             // top edge: down
        {{270, 0, 0}, {kContentWidth / 4, kContentHeight / 2}}, // bottom, a quarter in from the left
    };
    for (const auto& c : cases) {
        Utils::ThrowCanvasTextPopup("edge", c.screenPoint);
        TextPopUp& popUp = Only(*canvasTemplate);
        // Two frames let the fit finish, and at 1 ms each the pop-up has hardly aged when its
        // content is measured.
        Frames(2, 0.001f);
        const auto* content = popUp.transform().GetChild(0)->GetComponent<engine::RectTransform>();
        EXPECT_NEAR(content->anchoredPosition().x, c.expected.x, 0.5f) << c.screenPoint;
        EXPECT_NEAR(content->anchoredPosition().y, c.expected.y, 0.5f) << c.screenPoint;
        // Ends this pop-up, since Only accepts just one at a time in the next round.
        Frames(1, 3.0f);
    }
}

TEST_F(PopUpTest, RequestsAreDroppedWhenDisabledOrUnserved) {
    TextPopUpController::IsEnabled = false;
    Utils::ThrowCanvasTextPopup("dropped");
    EXPECT_TRUE(Showing(*canvasTemplate).empty());
    TextPopUpController::IsEnabled = true;

    // Requests are enabled again, so from here on the missing listener is the only reason for
    // nothing to show. The controller must drop its subscription when destroyed, because the
    // signal outlives it.
    engine::Object::DestroyImmediate(&controller->gameObject());
    EXPECT_EQ(UISignals::OnTextPopUpRequest.Count(), 0u);
    Utils::ThrowCanvasTextPopup("nobody listens");
    EXPECT_TRUE(Showing(*canvasTemplate).empty());
}

TEST_F(PopUpTest, DestroyedDuringFitEndsQuietly) {
    Utils::ThrowCanvasTextPopup("gone");
    // No frame has run since the request, so the pop-up vanishes while its fit is still pending.
    // The frames after it would log an error or exception if the remaining steps touched the
    // destroyed object.
    engine::Object::DestroyImmediate(&Only(*canvasTemplate).gameObject());
    Frames(5, 0.1f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0u);
}

// A separate fixture without the text controller, so only the spawner handles requests here.
class ImageSpawnerTest : public EngineTest {};

TEST_F(ImageSpawnerTest, SpawnsShowsAndDisposesPooledIcons) {
    auto* canvasObject = engine::GameObject::Create("Canvas");
    canvasObject->AddComponent<engine::RectTransform>();
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    engine::GameObject* iconTemplate = TemplateObject("Icon");
    // Here the pop-up, image and canvas group all sit on one object, with no Content child.
    auto* templatePopUp = iconTemplate->AddComponent<ImagePopUp>();
    templatePopUp->m_Image = iconTemplate->AddComponent<engine::Image>();
    templatePopUp->m_CG = iconTemplate->AddComponent<engine::CanvasGroup>();

    auto* spawnerObject = engine::GameObject::Create("Spawner");
    // Inactive until prefab and canvas are assigned, for the same reason as the text controller.
    spawnerObject->SetActive(false);
    auto* spawner = spawnerObject->AddComponent<ImageSpawner>();
    spawner->m_ImagePopUpPrefab = templatePopUp;
    spawner->m_Canvas = canvas;
    spawnerObject->SetActive(true);

    auto sprite = engine::Sprite::Arrow();
    ImagePopUp* icon = spawner->Spawn({100, 200, 0})->Init(sprite.get());
    EXPECT_EQ(icon->transform().parent(), &canvas->transform());
    EXPECT_EQ(icon->transform().position(), Vector3(100, 200, 0));
    EXPECT_EQ(icon->m_Image->sprite(), sprite.get());
    EXPECT_EQ(icon->m_CG->alpha(), 1.0f);
    EXPECT_TRUE(icon->m_CG->interactable() && icon->m_CG->blocksRaycasts());

    // Dispose hands the icon back at once: it is deactivated, made transparent, stops catching
    // input and counts as idle in the pool.
    icon->Dispose();
    EXPECT_FALSE(icon->gameObject().activeSelf());
    EXPECT_EQ(icon->m_CG->alpha(), 0.0f);
    EXPECT_FALSE(icon->m_CG->blocksRaycasts());
    EXPECT_EQ(engine::ObjectPool::CountInactive(*iconTemplate), 1u);

    // A request through the signal takes the same route as Spawn. The one idle copy is used up, so
    // the count falls from 1 to 0 and the old pointer refers to the new pop-up.
    UISignals::OnImagePopUpRequest.Invoke(sprite.get(), Vector3(5, 6, 0));
    EXPECT_EQ(engine::ObjectPool::CountInactive(*iconTemplate), 0u);
    EXPECT_TRUE(icon->gameObject().activeSelf()) << "the released icon is reused";
    EXPECT_EQ(icon->transform().position(), Vector3(5, 6, 0));

    engine::Object::DestroyImmediate(spawnerObject);
    // The signal is static, so a subscription left behind would call into a destroyed spawner.
    EXPECT_EQ(UISignals::OnImagePopUpRequest.Count(), 0u);
}

} // namespace
