// Pixels of real frames drawn off-screen: the lit cube, materials and property blocks, the liquid fill, sprites,
// lines, the overlay camera, image effects, screenshots and partial mesh re-uploads.
#include "engine/render/OffscreenRenderTest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshBuilders.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/render/gl/SceneRenderer.h"

#include <filesystem>

namespace engine::testing {
namespace {

// Builds small scenes around the lit cube, renders real frames and compares chosen pixels with
// colours worked out by hand. Most tests change one thing at a time and render again, so scene
// state carries from one check to the next and the order of steps inside a test matters. Sample
// points off the centre are mostly found by projecting a world position through the scene's
// camera, which keeps them tied to the geometry. The re-upload test reads upload counters instead
// of pixels, and the last test closes and reopens the display under a living scene.
class RenderFrameTest : public OffscreenRenderTest {
protected:
    // Integer halves give the pixel just past the middle when a size is even. Tests place what
    // they check on the camera's axis, so this pixel falls well inside it and one pixel of
    // rounding does not matter.
    Color32 Centre(const FrameImage& frame) const { return frame.GetPixel(frame.width / 2, frame.height / 2); }
};

TEST_F(RenderFrameTest, LitCubeFillsTheCentreWithItsLitColour) {
    const LitCubeScene scene = BuildLitCubeScene();
    const FrameImage frame = RenderOnce();
    ASSERT_EQ(frame.width, kWidth);
    ASSERT_EQ(frame.height, kHeight);
    // Guards against a blank frame before any single pixel is compared.
    EXPECT_FALSE(frame.IsUniform());
    EXPECT_TRUE(ColorNear(Centre(frame), scene.expectedFace));
    // Two opposite corners, each two pixels in from the edge, show that the cube does not fill the
    // frame and that the clear colour reaches both ends.
    EXPECT_TRUE(ColorNear(frame.GetPixel(2, 2), scene.background));
    EXPECT_TRUE(ColorNear(frame.GetPixel(kWidth - 3, kHeight - 3), scene.background));
}

TEST_F(RenderFrameTest, LightingFollowsTheLightsDirectionAndColour) {
    // A white surface lets the lighting terms be read straight from the pixel, with no surface
    // colour multiplied in.
    const LitCubeScene scene = BuildLitCubeScene(Color(1.0f, 1.0f, 1.0f, 1.0f));
    // Grazing the face: only the ambient part is left.
    scene.light->transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    // The ambient part is 0.2 of white, and 0.2 * 255 = 51 in each channel.
    EXPECT_TRUE(ColorNear(Centre(RenderOnce()), Color32(51, 51, 51, 255)));
    // Half-way (60 degrees off the normal) with a red light: ambient + 0.5 red.
    scene.light->transform().SetEulerAngles({0.0f, 60.0f, 0.0f});
    scene.light->SetColor(Color::red());
    // The cosine of 60 degrees is 0.5, so red is 0.2 ambient + 0.5 from the light = 0.7. Green and
    // blue get nothing from a red light and stay at 0.2.
    EXPECT_TRUE(ColorNear(Centre(RenderOnce()), Color32(Color(0.7f, 0.2f, 0.2f, 1.0f))));
}

TEST_F(RenderFrameTest, UnlitMaterialAndPropertyBlockOverrides) {
    const LitCubeScene scene = BuildLitCubeScene();
    // With the unlit shader the pixel is the material's own colour, so the light no longer enters
    // the expected value.
    scene.renderer->sharedMaterial()->SetShader("Unlit");
    EXPECT_TRUE(ColorNear(Centre(RenderOnce()), Color32(Color(0.8f, 0.3f, 0.2f, 1.0f))));

    MaterialPropertyBlock block;
    block.SetColor("_Color", Color::green());
    // The block overrides values for this renderer alone, which is why the shared material is
    // checked for its old colour afterwards.
    scene.renderer->SetPropertyBlock(block);
    EXPECT_TRUE(ColorNear(Centre(RenderOnce()), Color32(0, 255, 0, 255)));
    // The shared material was not touched.
    EXPECT_EQ(scene.renderer->sharedMaterial()->color(), Color(0.8f, 0.3f, 0.2f, 1.0f));

    // Emission adds on top.
    block.SetColor("_EmissionColor", Color(0.0f, 0.0f, 0.5f, 1.0f));
    scene.renderer->SetPropertyBlock(block);
    // The block still holds the green from before, so the sum is (0, 1, 0) + (0, 0, 0.5). Blue
    // becomes 0.5 * 255 = 127.5, written here as 128.
    EXPECT_TRUE(ColorNear(Centre(RenderOnce()), Color32(0, 255, 128, 255)));

    // An empty block takes away both overrides, the colour and the emission, and the shared
    // material's colour shows again.
    scene.renderer->SetPropertyBlock(MaterialPropertyBlock());
    EXPECT_TRUE(ColorNear(Centre(RenderOnce()), Color32(Color(0.8f, 0.3f, 0.2f, 1.0f))));
}

TEST_F(RenderFrameTest, MainTextureFromABlockIsSampled) {
    // White leaves the sampled texel unchanged, so the pixel can be compared with the texture's
    // colour directly.
    const LitCubeScene scene = BuildLitCubeScene(Color::white());
    scene.renderer->sharedMaterial()->SetShader("Unlit");
    auto texture = Texture2D::Create(4, 4, Color32(20, 200, 90, 255));
    MaterialPropertyBlock block;
    block.SetTexture("_MainTex", texture);
    scene.renderer->SetPropertyBlock(block);
    EXPECT_TRUE(ColorNear(Centre(RenderOnce()), Color32(20, 200, 90, 255)));
    // Changing the pixels and applying refreshes the GPU copy.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            texture->SetPixel(x, y, Color32(200, 10, 10, 255));
    // The block is not set again: the new pixels have to reach the screen through the texture
    // object it was already given.
    texture->Apply();
    EXPECT_TRUE(ColorNear(Centre(RenderOnce()), Color32(200, 10, 10, 255)));
}

TEST_F(RenderFrameTest, FillDrawsOnlyTheLowerPartOfTheMesh) {
    const LitCubeScene scene = BuildLitCubeScene();
    scene.renderer->sharedMaterial()->SetFloat("_Fill", 0.25f);
    const FrameImage frame = RenderOnce();
    // The cube spans y -1..1; a quarter fill keeps y -1..-0.5. The centre is empty, the lower part drawn.
    EXPECT_TRUE(ColorNear(Centre(frame), scene.background));
    // The point y -0.8 lies inside the filled range and on the front face at z -1. Screen y counts
    // upwards from the bottom, as GetPixel does, so the projected point is used without flipping.
    const Vector3 low = scene.camera->WorldToScreenPoint({0.0f, -0.8f, -1.0f});
    EXPECT_TRUE(ColorNear(frame.GetPixel(static_cast<int>(low.x), static_cast<int>(low.y)), scene.expectedFace));
}

TEST_F(RenderFrameTest, SpriteAndLineDrawOverTheCubeBlended) {
    const LitCubeScene scene = BuildLitCubeScene();
    auto* spriteObject = GameObject::Create("Disc");
    // The cube's front face is at z -1 and the camera looks along +z, so z -1.5 puts the sprite
    // between the two.
    spriteObject->transform().SetPosition({0.0f, 0.0f, -1.5f});
    auto* sprite = spriteObject->AddComponent<SpriteRenderer>();
    sprite->SetSprite(Sprite::Disc());
    sprite->SetSize({1.0f, 1.0f});
    sprite->SetColor(Color(0.0f, 1.0f, 0.0f, 0.5f));
    FrameImage frame = RenderOnce();
    // Half green over the lit cube.
    const Color32 face = scene.expectedFace;
    // Alpha 0.5 mixes the halves: red and blue drop to face / 2 and green rises to (face + 255) /
    // 2. A face green of 77 would give 166. Integer division rounds down, and the tolerance of 4
    // leaves room for that and for the blend's own rounding.
    EXPECT_TRUE(ColorNear(Centre(frame),
                          Color32(static_cast<std::uint8_t>(face.r / 2), static_cast<std::uint8_t>((face.g + 255) / 2),
                                  static_cast<std::uint8_t>(face.b / 2), 255),
                          4));
    // The disc's corners are transparent: a point inside the quad but outside the disc shows the cube.
    const Vector3 corner = scene.camera->WorldToScreenPoint({0.45f, 0.45f, -1.5f});
    // The quad reaches 0.5 from its centre on each axis, so 0.45 is inside it. The point's
    // distance from the centre is about 0.64, beyond the disc's radius of 0.5.
    EXPECT_TRUE(ColorNear(frame.GetPixel(static_cast<int>(corner.x), static_cast<int>(corner.y)), face));

    // The sprite sits at the same depth as the line and covers the same centre pixel, so it is
    // switched off before the line is checked.
    spriteObject->SetActive(false);
    auto* lineObject = GameObject::Create("Line");
    auto* line = lineObject->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(0, {-3.0f, 0.0f, -1.5f});
    line->SetPosition(1, {3.0f, 0.0f, -1.5f});
    // A width of 0.4 around y 0 covers y -0.2 to 0.2. The later sample at y 0.5 is therefore above
    // the line but still on the cube.
    line->SetStartWidth(0.4f);
    line->SetEndWidth(0.4f);
    line->SetStartColor(Color::blue());
    line->SetEndColor(Color::blue());
    frame = RenderOnce();
    EXPECT_TRUE(ColorNear(Centre(frame), Color32(0, 0, 255, 255)));
    const Vector3 above = scene.camera->WorldToScreenPoint({0.0f, 0.5f, -1.5f});
    EXPECT_TRUE(ColorNear(frame.GetPixel(static_cast<int>(above.x), static_cast<int>(above.y)), face));
}

TEST_F(RenderFrameTest, OverlayCameraDrawsAfterTheMainOneOnItsLayers) {
    const LitCubeScene scene = BuildLitCubeScene();
    // All layers but 8 stay visible to the main camera, which leaves the marker to the overlay
    // camera alone.
    scene.camera->SetCullingMask(~(1 << 8));
    // A small unlit yellow cube on layer 8, behind the big cube: only the overlay camera draws it, and over it.
    auto* marker = GameObject::Create("Marker");
    marker->SetLayer(8);
    marker->transform().SetPosition({0.0f, 0.0f, 3.0f});
    marker->AddComponent<MeshFilter>()->SetSharedMesh(MeshBuilders::Box(Vector3(0.5f, 0.5f, 0.5f)));
    auto* markerRenderer = marker->AddComponent<MeshRenderer>();
    markerRenderer->material()->SetShader("Unlit");
    markerRenderer->material()->SetColor(Color::yellow());

    EXPECT_TRUE(ColorNear(Centre(RenderOnce()), scene.expectedFace));

    auto* overlayObject = GameObject::Create("Overlay Camera");
    overlayObject->transform().SetPosition({0.0f, 0.0f, -5.0f});
    auto* overlay = overlayObject->AddComponent<Camera>();
    // The higher depth places this camera after the main one in drawing order.
    overlay->SetDepth(1.0f);
    // Only depth is cleared: the main camera's colours stay, while its depth values go. With those
    // kept, the marker at z 3 would fail the depth test against the cube's face at z -1 and stay
    // hidden.
    overlay->SetClearFlags(CameraClearFlags::Depth);
    overlay->SetCullingMask(1 << 8);
    // Adding a second camera must not change which one counts as the main camera.
    EXPECT_EQ(Camera::main(), scene.camera);
    const FrameImage frame = RenderOnce();
    EXPECT_TRUE(ColorNear(Centre(frame), Color32(Color::yellow())));
    // Forty pixels above the centre is past the small marker but still on the big cube, so this
    // fails if the overlay's clear wipes the colours.
    EXPECT_TRUE(ColorNear(frame.GetPixel(kWidth / 2, kHeight / 2 + 40), scene.expectedFace));

    overlay->SetEnabled(false);
    EXPECT_TRUE(ColorNear(Centre(RenderOnce()), scene.expectedFace));
}

// An image effect that copies the camera's image through a material, as the review camera's hook does.
class TintEffect : public Component, public ImageEffect {
public:
    // May be null, in which case the hook is still called and counted but writes nothing to the
    // destination.
    std::shared_ptr<Material> material;
    int calls = 0;
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override {
        // Counted before the material is looked at, so the count tells how often the hook ran and
        // not how often it drew.
        ++calls;
        if (material)
            Graphics::Blit(source, destination, material.get());
    }
};

TEST_F(RenderFrameTest, ImageEffectCopiesThroughItsMaterialAfterTheCameraRendered) {
    const LitCubeScene scene = BuildLitCubeScene();
    auto* effect = scene.camera->gameObject().AddComponent<TintEffect>();
    int postRenders = 0;
    // The handler captures local variables by reference and is keyed by the fixture, so it has to
    // be removed before the test returns. The event is shared by all cameras, hence the test for
    // this scene's camera.
    const auto onPost = Event<Camera&>::Handler::Keyed(this, [&](Camera& c) {
        if (&c == scene.camera)
            ++postRenders;
    });
    Camera::onPostRender().Add(onPost);

    // No material: the hook does nothing and the frame still shows the camera's image.
    EXPECT_TRUE(ColorNear(Centre(RenderOnce()), scene.expectedFace));
    EXPECT_EQ(effect->calls, 1);

    effect->material = Material::Create("Unlit");
    // The blit multiplies the image by the material's colour, so a grey of 0.5 halves each colour
    // channel; a value of 100 comes out as 50.
    effect->material->SetColor(Color(0.5f, 0.5f, 0.5f, 1.0f));
    const FrameImage frame = RenderOnce();
    const Color32 face = scene.expectedFace;
    EXPECT_TRUE(ColorNear(Centre(frame),
                          Color32(static_cast<std::uint8_t>(face.r / 2), static_cast<std::uint8_t>(face.g / 2),
                                  static_cast<std::uint8_t>(face.b / 2), 255),
                          2));
    EXPECT_EQ(effect->calls, 2);
    // Two frames have been rendered so far, one without the material and one with it, and the
    // event was raised once in each.
    EXPECT_EQ(postRenders, 2);

    // A disabled effect is skipped altogether: the image is untinted again and the call count
    // stays at 2.
    effect->SetEnabled(false);
    EXPECT_TRUE(ColorNear(Centre(RenderOnce()), scene.expectedFace));
    EXPECT_EQ(effect->calls, 2);
    // Without this the event would keep a handler that refers to locals of a finished test.
    Camera::onPostRender().Remove(onPost);
}

TEST_F(RenderFrameTest, ScreenshotWritesThePngOfTheNextFrameTheRightWayUp) {
    const LitCubeScene scene = BuildLitCubeScene();
    // Up in the frame, so a flipped image shows.
    scene.cube->transform().SetPosition({0.0f, 1.6f, 0.0f});
    const auto path = std::filesystem::path(::testing::TempDir()) / "render-test" / "shot.png";
    // A file left by an earlier run would make the existence check pass without a new screenshot.
    // Removing a path that does not exist is not an error.
    std::filesystem::remove(path);
    ASSERT_TRUE(RenderSystem::RequestScreenshot(path.string()));
    // The request only queues. The file is written while the next frame runs, which takes the
    // count from 1 back to 0.
    EXPECT_EQ(RenderSystem::pendingScreenshots(), 1);
    Frames(1);
    EXPECT_EQ(RenderSystem::pendingScreenshots(), 0);
    ASSERT_TRUE(std::filesystem::exists(path));
    auto image = Texture2D::LoadFile(path.string());
    ASSERT_EQ(image->width(), kWidth);
    ASSERT_EQ(image->height(), kHeight);
    const Vector3 onCube = scene.camera->WorldToScreenPoint({0.0f, 1.6f, -1.0f});
    const int x = static_cast<int>(onCube.x);
    const int y = static_cast<int>(onCube.y);
    // The sample has to lie clearly above the middle; otherwise the mirrored row checked below
    // could also hit the cube and a flipped image would go unnoticed.
    ASSERT_GT(y, kHeight / 2 + 20);
    EXPECT_TRUE(ColorNear(image->GetPixel(x, y), scene.expectedFace));
    // The cube covers y 0.6 to 2.6, so the mirrored point, near y -1.6, shows background only if
    // the rows were written the right way up.
    EXPECT_TRUE(ColorNear(image->GetPixel(x, kHeight - 1 - y), scene.background));
    EXPECT_EQ(image->GetPixel(x, y).a, 255);
}

TEST_F(RenderFrameTest, AMovedVertexReuploadsOnlyItsRange) {
    BuildLitCubeScene();
    auto plane = MeshBuilders::Plane(2.0f, 2.0f, 16, 16, MeshBuilders::Facing::Back);
    auto* ground = GameObject::Create("Grid");
    ground->transform().SetPosition({0.0f, 0.0f, -2.0f});
    ground->AddComponent<MeshFilter>()->SetSharedMesh(plane);
    ground->AddComponent<MeshRenderer>();
    RenderOnce();
    // The first frame uploads the whole mesh. Clearing the counters after it means that they
    // record only what later frames send.
    gl::meshUploadStats() = {};

    RenderOnce();
    EXPECT_EQ(gl::meshUploadStats().fullVertexUploads + gl::meshUploadStats().partialVertexUploads, 0u)
        << "an unchanged mesh is not uploaded again";

    std::vector<Vector3> vertices = plane->vertices();
    // One moved vertex is the smallest change there is, although SetVertices below is handed the
    // whole array.
    vertices[100].z -= 0.1f;
    plane->SetVertices(vertices);
    RenderOnce();
    EXPECT_EQ(gl::meshUploadStats().fullVertexUploads, 0u);
    EXPECT_EQ(gl::meshUploadStats().partialVertexUploads, 1u);
    // One changed position costs one complete gl::Vertex, not the whole grid's buffer.
    EXPECT_EQ(gl::meshUploadStats().vertexBytes, sizeof(gl::Vertex));
    EXPECT_EQ(gl::meshUploadStats().indexUploads, 0u);

    std::vector<int> triangles = plane->triangles();
    // Six indices are two whole triangles, so the list stays a multiple of three. The counters
    // were not cleared in between, so the 1 expected below is the first index upload since the
    // reset.
    triangles.resize(triangles.size() - 6);
    plane->SetTriangles(triangles);
    RenderOnce();
    EXPECT_EQ(gl::meshUploadStats().indexUploads, 1u);
}

TEST_F(RenderFrameTest, ReopeningTheDisplayRedrawsWithFreshGpuCopies) {
    const LitCubeScene scene = BuildLitCubeScene();
    EXPECT_TRUE(ColorNear(Centre(RenderOnce()), scene.expectedFace));
    // Closing ends the display but leaves the scene's objects alive. The mesh and material have to
    // get new GPU copies from their CPU data once the display opens again.
    RenderSystem::Close();
    DisplayOptions options;
    // The same size keeps the centre pixel on the cube, and needPixels is set because RenderOnce
    // hands the frame's pixels back to the test.
    options.width = kWidth;
    options.height = kHeight;
    options.headless = true;
    options.needPixels = true;
    ASSERT_TRUE(RenderSystem::Open(options));
    EXPECT_TRUE(ColorNear(Centre(RenderOnce()), scene.expectedFace));
}

} // namespace
} // namespace engine::testing
