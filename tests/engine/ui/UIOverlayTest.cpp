/*
 * Checks the way from UI components to draw data in two stages. BuildFrame lists the visible
 * graphics with vertices in screen pixels, y up; Draw writes them into ImGui's list, where y runs
 * down. Only the second test needs an ImGui context, and it reads the draw data before destroying
 * the context that owns it.
 */
#include "UITestScene.h"

#include "engine/render/Fonts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIOverlay.h"

#include <gtest/gtest.h>
#include <imgui/imgui.h>

namespace engine::testing {
namespace {

using UIOverlayTest = UITest;

TEST_F(UIOverlayTest, FrameListsWhatIsVisibleInScreenPixels) {
    Canvas* canvas = MakeCanvas();
    Image* image = MakeUI<Image>("Panel", *canvas, {100, 0}, {200, 100});
    Text* text = MakeUI<Text>("Label", *image, {}, {200, 100});
    text->SetText("Hello");
    Image* hidden = MakeUI<Image>("Hidden", *canvas);
    hidden->SetEnabled(false);
    Image* inactive = MakeUI<Image>("Inactive", *canvas);
    inactive->gameObject().SetActive(false);

    // Half-size screen: canvas units are half pixels.
    Screen::SetSize(540, 960);
    // No canvas update comes after the resize, so BuildFrame itself has to work with the new
    // screen size.
    const auto frame = UIOverlay::BuildFrame();
    ASSERT_EQ(frame.size(), 2u);
    // The parent comes before its child, so the label is drawn over the panel.
    EXPECT_EQ(frame[0].graphic, image);
    EXPECT_EQ(frame[1].graphic, text);
    EXPECT_EQ(frame[1].batch.kind, UITextureKind::Font);
    // Bottom-left corner of the panel: (540 + 100 - 100, 960 - 50) canvas units, halved.
    EXPECT_NEAR(frame[0].batch.vertices[0].position.x, 270.0f, 1e-3f);
    EXPECT_NEAR(frame[0].batch.vertices[0].position.y, 455.0f, 1e-3f);

    // A disabled canvas draws nothing.
    canvas->SetEnabled(false);
    EXPECT_TRUE(UIOverlay::BuildFrame().empty());
}

TEST_F(UIOverlayTest, DrawWritesIntoImGuisBackgroundList) {
    Canvas* canvas = MakeCanvas();
    Image* image = MakeUI<Image>("Panel", *canvas, {}, {200, 100});
    image->SetColor(Color(1, 0, 0, 1));
    Text* text = MakeUI<Text>("Label", *canvas, {}, {200, 100});
    text->SetText("Hi");

    // The context borrows this shared atlas, so destroying the context leaves the atlas alive.
    ImGuiContext* context = ImGui::CreateContext(Fonts::atlas());
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(1080, 1920);
    io.DeltaTime = 1.0f / 60.0f;
    io.IniFilename = nullptr;
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    // Makes sure the atlas is built before NewFrame, as no renderer backend does it here; the
    // pixels themselves are not used.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    ImGui::NewFrame();
    UIOverlay::Draw();
    ImGui::Render();
    const ImDrawData* data = ImGui::GetDrawData();
    ASSERT_NE(data, nullptr);
    const ImDrawList* list = nullptr;
    for (int i = 0; i < data->CmdListsCount; ++i)
        if (data->CmdLists[i]->VtxBuffer.Size > 0)
            list = data->CmdLists[i];
    ASSERT_NE(list, nullptr);
    // The panel's quad plus two glyphs.
    EXPECT_EQ(list->VtxBuffer.Size, 4 + 2 * 4);
    // ImGui's y runs down: the panel's bottom-left corner is 50 units below the centre.
    EXPECT_FLOAT_EQ(list->VtxBuffer[0].pos.x, 440.0f);
    // The corner is at 960 - 50 = 910 with y up, which becomes 1920 - 910 = 1010 from the top.
    EXPECT_FLOAT_EQ(list->VtxBuffer[0].pos.y, 1920.0f - 910.0f);
    EXPECT_EQ(list->VtxBuffer[0].col, IM_COL32(255, 0, 0, 255));
    ImGui::DestroyContext(context);
}

} // namespace
} // namespace engine::testing
