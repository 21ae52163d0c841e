/*
 * Opens a headless display that can be read back, builds a cube scene whose colours are known in
 * advance, and turns one engine frame into an image for pixel checks. Order matters at both ends:
 * a capture has to be requested before the frame it should catch, and scene objects have to be
 * gone before the display closes. Display, screen size and ambient light are process-wide state,
 * so the display is opened for each test and closed after it.
 */
#include "engine/render/OffscreenRenderTest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/mesh/MeshBuilders.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"

#include <cstdlib>
#include <sstream>

namespace engine::testing {

void OffscreenRenderTest::SetUp() {
    EngineTest::SetUp();
    DisplayOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.headless = true;
    // Without this the headless display runs with no GL and captures nothing.
    options.needPixels = true;
    // A fatal failure in SetUp makes the test framework skip the test body, while TearDown still
    // runs.
    ASSERT_TRUE(RenderSystem::Open(options)) << "no off-screen GL display (SDL_VIDEODRIVER=offscreen on Mesa)";
    ASSERT_TRUE(RenderSystem::HasPixels());
}

void OffscreenRenderTest::TearDown() {
    // Objects go first, so their GPU copies are released while the context still exists.
    EngineTest::TearDown();
    RenderSystem::Close();
    Screen::SetSize(540, 960);
}

LitCubeScene OffscreenRenderTest::BuildLitCubeScene(const Color& albedo) {
    LitCubeScene scene;
    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    // The near face of the 2-unit cube lies at z = -1, so it is 4 units from the camera.
    cameraObject->transform().SetPosition({0.0f, 0.0f, -5.0f});
    scene.camera = cameraObject->AddComponent<Camera>();
    scene.camera->SetBackgroundColor(Color(0.1f, 0.1f, 0.3f, 1.0f));
    scene.background = Color32(scene.camera->backgroundColor());

    auto* lightObject = GameObject::Create("Light");
    scene.light = lightObject->AddComponent<Light>();
    // Ambient 0.2 plus a full light of 1 gives the factor 1.2 used for the expected face below.
    RenderSettings::SetAmbientLight(Color(0.2f, 0.2f, 0.2f, 1.0f));

    scene.cube = GameObject::Create("Cube");
    scene.cube->AddComponent<MeshFilter>()->SetSharedMesh(MeshBuilders::Box(Vector3(2.0f, 2.0f, 2.0f)));
    scene.renderer = scene.cube->AddComponent<MeshRenderer>();
    auto material = Material::Create("Lit");
    // The default red of 0.8 comes out as 0.96. A channel above about 0.83 would pass 1 after the
    // factor 1.2.
    material->SetColor(albedo);
    scene.renderer->SetSharedMaterial(material);
    // The face towards the camera has its normal against the light: fully lit.
    scene.expectedFace = Color32(Color(albedo.r * 1.2f, albedo.g * 1.2f, albedo.b * 1.2f, 1.0f));
    return scene;
}

FrameImage OffscreenRenderTest::RenderOnce() {
    RenderSystem::RequestCapture();
    Frames(1);
    const FrameImage* frame = RenderSystem::capturedFrame();
    EXPECT_NE(frame, nullptr);
    // EXPECT is used above because ASSERT cannot return from a function with a result. Without a
    // frame the caller gets an empty image, and the failure is already recorded.
    return frame ? *frame : FrameImage{};
}

bool OffscreenRenderTest::Near(Color32 a, Color32 b, int tolerance) {
    // A plain bool, so callers can count matching pixels; ColorNear applies the same test but
    // explains a mismatch.
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

::testing::AssertionResult ColorNear(Color32 actual, Color32 expected, int tolerance) {
    if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance)
        return ::testing::AssertionSuccess();
    std::ostringstream out;
    out << "colour " << actual << " is not within " << tolerance << " of " << expected;
    return ::testing::AssertionFailure() << out.str();
}

} // namespace engine::testing
