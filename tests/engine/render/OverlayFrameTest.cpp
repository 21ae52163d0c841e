// What the ImGui part of a frame draws: overlay drawers in order, world text, the debug panel and its buttons, and
// particles from the 3D pass.
#include "engine/render/OffscreenRenderTest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/debug/DebugOptions.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugPanelWindow.h"
#include "engine/render/TextMesh.h"

// Through the system include root: the test target has no ImGui include path of its own.
#include <imgui/imgui.h>

namespace engine::testing {
namespace {

// Keeps the ids of the overlay drawers a test adds, so that none of them is called in a later
// test.
class OverlayFrameTest : public OffscreenRenderTest {
protected:
    void TearDown() override {
        // Drawers are removed while the display is still open; the base class closes it
        // afterwards.
        for (int id : m_Drawers)
            RenderSystem::RemoveOverlayDrawer(id);
        DebugPanelWindow::SetOpen(false);
        OffscreenRenderTest::TearDown();
    }
    // A filled rectangle in ImGui's coordinates (origin top-left).
    void AddRect(int order, ImVec2 min, ImVec2 max, ImU32 color) {
        // The drawer runs later, inside the frame, so it copies the corners and the colour instead
        // of referring to arguments that are gone by then.
        m_Drawers.push_back(RenderSystem::AddOverlayDrawer(
            order, [=] { ImGui::GetBackgroundDrawList()->AddRectFilled(min, max, color); }));
    }
    // One frame as the executable runs it: the per-frame input flags cleared afterwards.
    FrameImage Frame() {
        // Input set by the test before this call has to be seen by the frame, so the flags are
        // cleared after it.
        FrameImage frame = RenderOnce();
        Input::BeginFrame();
        return frame;
    }
    std::vector<int> m_Drawers;
};

TEST_F(OverlayFrameTest, DrawersPaintOverTheSceneByOrder) {
    const LitCubeScene scene = BuildLitCubeScene();
    // Added first but with the higher order, so being on top comes from the order number and not
    // from the order of the calls.
    AddRect(10, ImVec2(0, 0), ImVec2(60, 60), IM_COL32(0, 255, 0, 255));
    AddRect(5, ImVec2(0, 0), ImVec2(90, 90), IM_COL32(255, 0, 255, 255));
    const FrameImage frame = Frame();
    // Top-left in ImGui is the top rows of the frame.
    EXPECT_TRUE(ColorNear(frame.GetPixel(10, kHeight - 10), Color32(0, 255, 0, 255))) << "the later order on top";
    // The point 75 pixels in from the left and top lies outside the 60 pixel square and inside the
    // 90 pixel one. GetPixel counts rows from the bottom, hence kHeight - 75.
    EXPECT_TRUE(ColorNear(frame.GetPixel(75, kHeight - 75), Color32(255, 0, 255, 255)));
    EXPECT_TRUE(ColorNear(frame.GetPixel(kWidth / 2, kHeight / 2), scene.expectedFace)) << "the scene is below";
    EXPECT_TRUE(ColorNear(frame.GetPixel(10, 10), scene.background));
}

TEST_F(OverlayFrameTest, AThrowingDrawerIsLoggedAndTheFrameGoesOn) {
    BuildLitCubeScene();
    // Order 0 runs before the rectangle of order 1, so finding the rectangle painted shows that
    // the exception did not stop the remaining drawers.
    m_Drawers.push_back(RenderSystem::AddOverlayDrawer(0, [] { throw std::runtime_error("drawer broke"); }));
    AddRect(1, ImVec2(0, 0), ImVec2(20, 20), IM_COL32(255, 255, 0, 255));
    const FrameImage frame = Frame();
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "drawer broke") || log.Contains(LogLevel::Error, "drawer broke"));
    EXPECT_TRUE(ColorNear(frame.GetPixel(5, kHeight - 5), Color32(255, 255, 0, 255)));
}

TEST_F(OverlayFrameTest, WorldTextIsDrawnAtItsProjectedPlace) {
    const LitCubeScene scene = BuildLitCubeScene();
    auto* label = GameObject::Create("Label");
    // Half a unit in front of the cube's near face and 3.5 from the camera. With a field of view
    // of 60 the view there is about 4 units high, so one unit of text is about 79 of the 320
    // pixels.
    label->transform().SetPosition({0.0f, 0.0f, -1.5f});
    auto* text = label->AddComponent<TextMesh>();
    text->SetText("MMM");
    text->SetCharacterSize(1.0f);
    text->SetColor(Color::white());
    const FrameImage frame = Frame();
    // Counts near-white pixels in an 80 x 40 window around the centre. The cube behind is reddish,
    // so it adds nothing to the count.
    int white = 0;
    for (int y = kHeight / 2 - 20; y < kHeight / 2 + 20; ++y)
        for (int x = kWidth / 2 - 40; x < kWidth / 2 + 40; ++x)
            white += OffscreenRenderTest::Near(frame.GetPixel(x, y), Color32(255, 255, 255, 255), 10);
    EXPECT_GT(white, 100) << "glyph pixels around the centre";
    // Nothing white far from it.
    EXPECT_TRUE(ColorNear(frame.GetPixel(kWidth / 2, 20), scene.background));
}

TEST_F(OverlayFrameTest, DebugPanelButtonsRunTheirActionOnTheNextFrame) {
    BuildLitCubeScene();
    auto options = std::make_shared<OptionContainer>("Cheats");
    int runs = 0;
    // The action refers to the local counter, so the container is removed again at the end of the
    // test.
    options->AddAction("Economy", "Add Coins", [&] { ++runs; });
    DebugOptions::AddContainer(options);

    const FrameImage closed = Frame();
    // The first frame with the panel is thrown away, because ImGui can need a frame to settle the
    // layout of a new window.
    DebugPanelWindow::SetOpen(true);
    Frame();
    const FrameImage open = Frame();
    int changed = 0;
    for (std::size_t i = 0; i < open.rgba.size(); i += 4)
        changed += open.rgba[i] != closed.rgba[i] || open.rgba[i + 1] != closed.rgba[i + 1];
    // A tenth of the 180 x 320 frame is 5760 pixels. A pixel counts as changed when its red or
    // green differs.
    EXPECT_GT(changed, kWidth * kHeight / 10) << "the panel covers part of the frame";

    // The button is looked up by category and name. Its place is known from the frames drawn
    // above, so this cannot come before them.
    const auto rect = DebugPanelWindow::buttonRect("Economy/Add Coins");
    ASSERT_TRUE(rect.has_value());
    const Vector2 centre(rect->x + rect->width * 0.5f, rect->y + rect->height * 0.5f);
    // A click takes two frames: one that sees the pointer go down on the button and one that sees
    // it released there.
    Input::SetPointer(true, centre);
    Frame();
    EXPECT_TRUE(DebugPanelWindow::pointerOverPanel());
    Input::SetPointer(false, centre);
    // The release is noticed while the panel is being drawn. The action is put off until the next
    // frame, so the counter is still 0 here.
    Frame();
    EXPECT_EQ(runs, 0) << "pressed while drawing, run outside the render stage";
    Frame();
    EXPECT_EQ(runs, 1);
    DebugOptions::RemoveContainer(options);
}

TEST_F(OverlayFrameTest, ParticlesAreDrawnFacingTheCamera) {
    const LitCubeScene scene = BuildLitCubeScene();
    auto* sparks = GameObject::Create("Sparks");
    sparks->transform().SetPosition({0.0f, 0.0f, -2.0f});
    // Inactive while it is being configured, so the system does not start with default settings
    // before the burst is in place.
    sparks->SetActive(false);
    auto* system = sparks->AddComponent<ParticleSystem>();
    // No speed, together with the radius of 0 below, keeps the eight particles stacked at (0, 0,
    // -2).
    system->main().startSpeed = 0.0f;
    system->main().startSize = 1.0f;
    // Long enough for the particles to live through both frames.
    system->main().startLifetime = 10.0f;
    system->main().startColor = Color::red();
    system->main().simulationSpace = ParticleSystem::SimulationSpace::World;
    system->emission().rateOverTime = 0.0f;
    system->emission().bursts = {ParticleSystem::Burst{0.0f, 8}};
    system->shape().shapeType = ParticleSystem::ShapeType::Sphere;
    system->shape().radius = 0.0f;
    sparks->SetActive(true);
    // Lets the burst go off; the image checked is taken from the following frame.
    Frame();
    ASSERT_GT(system->particleCount(), 0);
    const FrameImage frame = Frame();
    const Color32 centre = frame.GetPixel(kWidth / 2, kHeight / 2);
    EXPECT_GT(centre.r, 240);
    // The cube behind has a green of about 92, so staying below 40 shows that the stacked
    // particles cover it.
    EXPECT_LT(centre.g, 40);
    // Soft edges: half a unit out from the centre the cube shows through.
    const Vector3 edge = scene.camera->WorldToScreenPoint({0.6f, 0.0f, -2.0f});
    // 0.6 units out is just past the half size of 0.5. At distance 3 that is about 55 pixels from
    // the centre, while the cube's face reaches about 69, so the cube is what must show there.
    EXPECT_TRUE(ColorNear(frame.GetPixel(static_cast<int>(edge.x), static_cast<int>(edge.y)), scene.expectedFace));
}

} // namespace
} // namespace engine::testing
