// Camera projections against points worked out by hand, and which camera is the main one.
#include "EngineTest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <cmath>

namespace engine::testing {
namespace {

// Fixes the screen at 200 x 100 so that projected points come out as round numbers. The size is
// static state, so TearDown puts 540 x 960 back for the tests that follow.
class CameraTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(200, 100);
    }
    void TearDown() override {
        EngineTest::TearDown();
        Screen::SetSize(540, 960);
    }
    // Places the object before the camera is added. The angles are in degrees, and the camera
    // belongs to its game object, so callers destroy that object and never the bare pointer.
    Camera* MakeCamera(const Vector3& position, const Vector3& euler, const char* name = "Camera") {
        auto* go = GameObject::Create(name);
        go->transform().SetPosition(position);
        go->transform().SetEulerAngles(euler);
        return go->AddComponent<Camera>();
    }
};

::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    // Compares component by component, not by distance. A NaN fails each comparison, so it ends in
    // the failure branch and cannot pass as near.
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.ToString() << " is not " << expected.ToString();
}

// One camera pose with a world point and where it must land. The x and y of screen are pixels from
// the bottom left; its z is the distance along the view direction in world units, negative behind
// the camera.
struct ProjectionCase {
    const char* what;
    bool orthographic;
    Vector3 cameraPosition;
    Vector3 cameraEuler;
    Vector3 world;
    Vector3 screen;
};

TEST_F(CameraTest, WorldToScreenPointMatchesHandWorkedPoints) {
    // Screen 200 x 100 (aspect 2). Perspective: fov 90, so at distance d the view is 2d high and 4d wide.
    // Orthographic: size 5, so the view is 10 high and 20 wide.
    const ProjectionCase cases[] = {
        {"centre", false, {0, 0, 0}, {0, 0, 0}, {0, 0, 10}, {100, 50, 10}},
        {"right quarter", false, {0, 0, 0}, {0, 0, 0}, {10, 0, 10}, {150, 50, 10}},
        {"top quarter", false, {0, 0, 0}, {0, 0, 0}, {0, 5, 10}, {100, 75, 10}},
        {"bottom-left corner", false, {0, 0, 0}, {0, 0, 0}, {-2, -1, 1}, {0, 0, 1}},
        {"behind the camera", false, {0, 0, 0}, {0, 0, 0}, {0, 0, -5}, {100, 50, -5}},
        {"moved camera", false, {3, 2, -10}, {0, 0, 0}, {3, 2, 0}, {100, 50, 10}},
        {"turned to +x", false, {0, 0, 0}, {0, 90, 0}, {10, 0, 0}, {100, 50, 10}},
        {"turned to +x, point towards -z is right", false, {0, 0, 0}, {0, 90, 0}, {10, 0, -10}, {150, 50, 10}},
        {"pitched down 90", false, {0, 10, 0}, {90, 0, 0}, {0, 0, 0}, {100, 50, 10}},
        {"ortho centre", true, {0, 0, 0}, {0, 0, 0}, {0, 0, 3}, {100, 50, 3}},
        {"ortho corner", true, {0, 0, 0}, {0, 0, 0}, {10, 5, 7}, {200, 100, 7}},
        {"ortho ignores distance", true, {0, 0, 0}, {0, 0, 0}, {5, -2.5f, 50}, {150, 25, 50}},
        {"ortho moved and turned", true, {0, 0, 5}, {0, 180, 0}, {5, 0, 0}, {50, 50, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Camera* camera = MakeCamera(c.cameraPosition, c.cameraEuler, c.what);
        // Both projections are configured in each case, and the orthographic flag picks the one
        // that counts.
        camera->SetFieldOfView(90.0f);
        camera->SetOrthographic(c.orthographic);
        camera->SetOrthographicSize(5.0f);
        // For "right quarter", the view at distance 10 is 40 wide, so x = 10 lies a quarter of the
        // width right of centre: 100 + 50 = 150. In "ortho moved and turned" the camera looks
        // along -z, so world +x is on its left: 100 - 5/20 of 200 = 50.
        EXPECT_TRUE(Near(camera->WorldToScreenPoint(c.world), c.screen));
        // Viewport coordinates are the pixels divided by the screen size, with z left as a
        // distance: (150, 50, 10) becomes (0.75, 0.5, 10).
        EXPECT_TRUE(
            Near(camera->WorldToViewportPoint(c.world), Vector3(c.screen.x / 200.0f, c.screen.y / 100.0f, c.screen.z)));
        // The way back is checked for points in front of the camera; the case at z = -5 is left
        // out.
        if (c.screen.z > 0.0f) {
            EXPECT_TRUE(Near(camera->ScreenToWorldPoint(c.screen), c.world));
            // Goes through viewport space and must arrive at the same world point as the direct
            // conversion above.
            EXPECT_TRUE(Near(camera->ViewportToWorldPoint(camera->ScreenToViewportPoint(c.screen)), c.world));
        }
        GameObject::Destroy(&camera->gameObject());
    }
}

TEST_F(CameraTest, ProjectionMatrixAgreesWithWorldToScreenPoint) {
    // The renderer draws through the matrices; WorldToScreenPoint must land where the pixels do.
    for (bool orthographic : {false, true}) {
        // Off centre, pitched and turned, so a swapped axis or a wrong rotation order would show
        // up, which a camera looking straight ahead could hide.
        Camera* camera = MakeCamera({1, 2, -6}, {15, -30, 0});
        camera->SetOrthographic(orthographic);
        camera->SetFieldOfView(50.0f);
        camera->SetOrthographicSize(3.0f);
        // The right-hand matrix applies first: world to camera space, then the projection.
        // Swapping the factors gives a different transform.
        const Matrix4x4 viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
        for (const Vector3& p : {Vector3(0, 0, 0), Vector3(1.5f, -0.5f, 2), Vector3(-2, 3, 1)}) {
            const Vector3 ndc = viewProjection.MultiplyPoint(p);
            const Vector3 screen = camera->WorldToScreenPoint(p);
            // Maps -1..1 onto 0..200 pixels: an x of 0.5 becomes 1.5 * 100 = 150. The next line
            // does the same with half the height, 50.
            EXPECT_NEAR((ndc.x + 1.0f) * 100.0f, screen.x, 1e-2f);
            EXPECT_NEAR((ndc.y + 1.0f) * 50.0f, screen.y, 1e-2f);
            EXPECT_GT(screen.z, camera->nearClipPlane());
            // Depth inside -1..1 is the range OpenGL keeps after clipping, so these points would
            // really be drawn.
            EXPECT_LT(ndc.z, 1.0f);
            EXPECT_GT(ndc.z, -1.0f);
        }
        GameObject::Destroy(&camera->gameObject());
        Frames(1);
    }
}

TEST_F(CameraTest, FrustumCornersSpanTheViewAtADistance) {
    Camera* camera = MakeCamera({0, 0, 0}, {0, 0, 0});
    camera->SetFieldOfView(90.0f);
    const auto corners = camera->FrustumCorners(2.0f);
    // With a field of view of 90 the half height equals the distance, 2, and the aspect of 2 makes
    // the half width 4. Corner 0 is the bottom left and corner 2 the top right, diagonally
    // opposite.
    EXPECT_TRUE(Near(corners[0], {-4, -2, 2}));
    EXPECT_TRUE(Near(corners[2], {4, 2, 2}));
}

TEST_F(CameraTest, MainIsTheTaggedEnabledCameraElseTheFirstEnabled) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera({}, {}, "First");
    Camera* second = MakeCamera({}, {}, "Second");
    // Neither camera is tagged yet, so creation order decides.
    EXPECT_EQ(Camera::main(), first);
    // The tag outranks creation order, but the steps below show that it counts for nothing while
    // the camera is disabled or its object inactive.
    second->gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), second);
    second->SetEnabled(false);
    EXPECT_EQ(Camera::main(), first);
    second->SetEnabled(true);
    second->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), first);
    first->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // The first camera is still inactive here, so the second is the single candidate.
    second->gameObject().SetActive(true);
    EXPECT_EQ(Camera::main(), second);
    // The object goes at once, with no frame in between, so main() must not return the destroyed
    // camera.
    Object::DestroyImmediate(&second->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, AllCamerasAreOrderedByDepth) {
    // Created first but with the higher depth, so a list in creation order would fail the checks
    // below.
    Camera* overlay = MakeCamera({}, {}, "Overlay");
    overlay->SetDepth(1.0f);
    Camera* main = MakeCamera({}, {}, "Main");
    main->SetDepth(-1.0f);
    const auto cameras = Camera::allCameras();
    ASSERT_EQ(cameras.size(), 2u);
    EXPECT_EQ(cameras[0], main);
    EXPECT_EQ(cameras[1], overlay);
}

TEST_F(CameraTest, CullingMaskSelectsLayers) {
    Camera* camera = MakeCamera({}, {});
    // A new camera draws the lowest and the highest layer without a mask being set.
    EXPECT_TRUE(camera->Draws(0));
    EXPECT_TRUE(camera->Draws(31));
    // Bit 31 is the sign bit of a 32-bit int, so this mask is negative; layer 31 must still count
    // as selected.
    camera->SetCullingMask((1 << 5) | (1 << 31));
    EXPECT_FALSE(camera->Draws(0));
    EXPECT_TRUE(camera->Draws(5));
    EXPECT_TRUE(camera->Draws(31));
    // Numbers outside 0 to 31 answer false. Shifting a 32-bit value by 32 or by -1 would be
    // undefined behaviour, so they cannot simply be tested against the mask.
    EXPECT_FALSE(camera->Draws(32));
    EXPECT_FALSE(camera->Draws(-1));
}

} // namespace
} // namespace engine::testing
