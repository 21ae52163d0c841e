// The UI drawn over a rendered frame: screen-space images, a sprite's orientation, a text, a faded group and a
// world-space canvas in front of the lit cube.
#include "engine/render/OffscreenRenderTest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::testing {
namespace {

class UIScreenshotTest : public OffscreenRenderTest {
protected:
    Canvas* MakeCanvas() {
        GameObject* go = GameObject::Create("Canvas");
        go->AddComponent<RectTransform>();
        Canvas* canvas = go->AddComponent<Canvas>();
        go->AddComponent<CanvasScaler>(); // 1080 x 1920 reference on a 180 x 320 frame: 6 units a pixel
        return canvas;
    }
    template <class T> T* MakeUI(Component& parent, Vector2 anchor, Vector2 position, Vector2 size) {
        GameObject* go = GameObject::Create("UI");
        go->transform().SetParent(&parent.transform(), false);
        auto* rect = go->AddComponent<RectTransform>();
        rect->SetAnchorMin(anchor);
        rect->SetAnchorMax(anchor);
        rect->SetPivot(anchor);
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return go->AddComponent<T>();
    }
    FrameImage Frame() {
        FrameImage frame = RenderOnce();
        Input::BeginFrame();
        return frame;
    }
};

TEST_F(UIScreenshotTest, LitCubeImagesAndTextShowInTheFrame) {
    const LitCubeScene scene = BuildLitCubeScene();
    Canvas* canvas = MakeCanvas();
    // Top-left: a flat green panel, 10 x 10 pixels at (5, 5) from the top-left corner.
    MakeUI<Image>(*canvas, {0, 1}, {30, -30}, {60, 60})->SetColor(Color(0, 1, 0, 1));
    // Bottom-left: a sprite whose texture is blue below and yellow above: textures keep their rows bottom-up.
    auto texture = Texture2D::Create(1, 2);
    texture->SetPixel(0, 0, Color32(0, 0, 255, 255));
    texture->SetPixel(0, 1, Color32(255, 255, 0, 255));
    texture->SetFilterMode(FilterMode::Point);
    texture->Apply();
    auto sprite = Sprite::Create(texture);
    MakeUI<Image>(*canvas, {0, 0}, {30, 30}, {120, 120})->SetSprite(sprite);
    // Bottom-right: a white image faded to half by its group over the background.
    Image* faded = MakeUI<Image>(*canvas, {1, 0}, {-30, 30}, {120, 120});
    faded->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    // Top-right: a big white text.
    Text* text = MakeUI<Text>(*canvas, {1, 1}, {-30, -30}, {480, 240});
    text->SetText("<b>88</b>");
    text->SetFontSize(220);
    text->SetAlignment(TextAnchor::UpperRight);

    // A world-space canvas in front of the cube: a red square 0.4 units wide at the centre of the view.
    GameObject* signObject = GameObject::Create("Sign");
    signObject->AddComponent<RectTransform>()->SetSizeDelta({40, 40});
    signObject->AddComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
    signObject->transform().SetLocalScale(Vector3(0.01f, 0.01f, 0.01f));
    signObject->transform().SetPosition(Vector3(0, 0, -2));
    GameObject* square = GameObject::Create("Square");
    square->transform().SetParent(&signObject->transform(), false);
    square->AddComponent<RectTransform>()->SetSizeDelta({40, 40});
    square->AddComponent<Image>()->SetColor(Color(1, 0, 0, 1));

    const FrameImage frame = Frame();
    ASSERT_EQ(frame.width, kWidth);
    EXPECT_FALSE(frame.IsUniform());
    const int top = kHeight - 1;
    EXPECT_TRUE(ColorNear(frame.GetPixel(10, top - 10), Color32(0, 255, 0, 255))) << "panel";
    EXPECT_TRUE(ColorNear(frame.GetPixel(3, top - 3), scene.background)) << "outside the panel";
    EXPECT_TRUE(ColorNear(frame.GetPixel(10, 8), Color32(0, 0, 255, 255))) << "sprite bottom";
    EXPECT_TRUE(ColorNear(frame.GetPixel(10, 22), Color32(255, 255, 0, 255))) << "sprite top";
    const Color32 bg = scene.background;
    const Color32 half((bg.r + 255) / 2, (bg.g + 255) / 2, (bg.b + 255) / 2, 255);
    EXPECT_TRUE(ColorNear(frame.GetPixel(kWidth - 15, 15), half, 4)) << "faded image";
    EXPECT_TRUE(ColorNear(frame.GetPixel(kWidth / 2, kHeight / 2), Color32(255, 0, 0, 255))) << "world-space sign";
    EXPECT_TRUE(ColorNear(frame.GetPixel(kWidth / 2 + 30, kHeight / 2), scene.expectedFace)) << "cube beside it";
    int white = 0;
    for (int y = top - 45; y <= top - 5; ++y)
        for (int x = kWidth - 85; x < kWidth - 5; ++x)
            white += Near(frame.GetPixel(x, y), Color32(255, 255, 255, 255), 12);
    EXPECT_GT(white, 150) << "glyph pixels of the text";
}

} // namespace
} // namespace engine::testing
