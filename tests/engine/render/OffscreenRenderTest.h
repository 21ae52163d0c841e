#pragma once
// A fixture for tests that look at rendered pixels: an off-screen GL display opened for each test, a small lit-cube
// scene builder, and one-frame rendering with the frame read back. Other modules' pixel tests (UI) derive from it.
#include "EngineTest.h"

#include "engine/math/Color.h"
#include "engine/render/RenderSystem.h"

namespace engine {
class Camera;
class GameObject;
class Light;
class MeshRenderer;
} // namespace engine

namespace engine::testing {

struct LitCubeScene {
    Camera* camera = nullptr;
    Light* light = nullptr;
    GameObject* cube = nullptr;
    MeshRenderer* renderer = nullptr;
    // The colour the cube's face towards the camera comes out as (albedo x (ambient + light)).
    Color32 expectedFace;
    Color32 background;
};

class OffscreenRenderTest : public EngineTest {
protected:
    static constexpr int kWidth = 180;
    static constexpr int kHeight = 320;

    void SetUp() override;
    void TearDown() override;

    // A camera at (0, 0, -5) looking along +z (fov 60), a white light shining along +z, ambient 0.2 grey, and a
    // 2-unit cube of `albedo` at the origin.
    LitCubeScene BuildLitCubeScene(const Color& albedo = Color(0.8f, 0.3f, 0.2f, 1.0f));
    // Runs one frame (the whole loop, render stage included) and returns the frame as drawn.
    FrameImage RenderOnce();
    // Colour channels within `tolerance` of each other (alpha ignored).
    static bool Near(Color32 a, Color32 b, int tolerance = 3);
};

::testing::AssertionResult ColorNear(Color32 actual, Color32 expected, int tolerance = 3);

} // namespace engine::testing
