/*
 * Checks which camera CameraDepthMode writes its depth texture mode to: the assigned one, else the
 * camera on its own object, else none. The component applies its mode when it becomes active and
 * again in the first frame, so the tests either set the fields while the object is inactive or
 * step a frame afterwards.
 */
#include "Corvel/CorvelTestSupport.h"

#include "Corvel/Utilities/CameraDepthMode.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

#include <string>

namespace {

using Corvel::Utilities::CameraDepthMode;
using engine::Camera;
using engine::DepthTextureMode;
using engine::GameObject;

class CameraDepthModeTest : public engine::testing::EngineTest {};

TEST_F(CameraDepthModeTest, WithoutATargetTheCameraOnItsObjectIsTakenAndRemembered) {
    GameObject* go = GameObject::Create("Cam");
    // Keeps the component from waking before its mode is set. SetActive(true) then makes it look
    // up the camera and apply the mode, so no frame is needed before the checks.
    go->SetActive(false);
    auto* camera = go->AddComponent<Camera>();
    auto* mode = go->AddComponent<CameraDepthMode>();
    mode->depthTextureMode = DepthTextureMode::Depth | DepthTextureMode::DepthNormals;
    go->SetActive(true);
    EXPECT_EQ(mode->targetCamera.get(), camera);
    EXPECT_EQ(camera->depthTextureMode(), DepthTextureMode::Depth | DepthTextureMode::DepthNormals);
}

TEST_F(CameraDepthModeTest, AnAssignedCameraIsTheOneSet) {
    auto* other = GameObject::Create("Other")->AddComponent<Camera>();
    GameObject* go = GameObject::Create("Cam");
    auto* own = go->AddComponent<Camera>();
    auto* mode = go->AddComponent<CameraDepthMode>();
    mode->targetCamera = other;
    mode->depthTextureMode = DepthTextureMode::MotionVectors;
    Frames(1); // the first frame applies it again
    EXPECT_EQ(other->depthTextureMode(), DepthTextureMode::MotionVectors);
    // An assigned target replaces the lookup, so the camera on the component's own object keeps
    // its default.
    EXPECT_EQ(own->depthTextureMode(), DepthTextureMode::None);
}

TEST_F(CameraDepthModeTest, WithNoCameraAnywhereNothingChanges) {
    auto* mode = GameObject::Create("Empty")->AddComponent<CameraDepthMode>();
    mode->depthTextureMode = DepthTextureMode::Depth;
    Frames(1);
    EXPECT_FALSE(mode->targetCamera);
    // The failed lookup has to leave the reference plainly unset, not in the state that counts as
    // missing.
    EXPECT_FALSE(mode->targetCamera.IsMissing());
}

TEST_F(CameraDepthModeTest, AuthoredContentNamesTheMode) {
    // The asset root is shared by the whole process, so it is saved here and put back at the end.
    const std::string originalRoot = engine::AssetDatabase::root();
    corvel_test::TempFolder content;
    corvel_test::WriteFile(content.path() / "templates" / "DepthCam.json", R"({"template": {"components": [
        {"type": "engine.Camera"},
        {"type": "Corvel.Utilities.CameraDepthMode", "fields": {"depthTextureMode": "DepthNormals"}}]}})");
    engine::AssetDatabase::SetRoot(content.str());
    auto* original = engine::AssetDatabase::Load<GameObject>("templates/DepthCam");
    ASSERT_NE(original, nullptr);
    GameObject* copy = engine::Instantiate(*original);
    // The mode comes from its name in the JSON, and waking the copy is enough to apply it to the
    // camera beside it.
    EXPECT_EQ(copy->GetComponent<Camera>()->depthTextureMode(), DepthTextureMode::DepthNormals);
    engine::AssetDatabase::SetRoot(originalRoot);
}

} // namespace
