// The brain's choice of virtual camera, its cuts and blends, and the virtual camera's own pipeline.
#include "EngineTest.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/camera/VirtualCameraExtension.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <map>
#include <string>

namespace engine::testing {
namespace {

// Holds the final height, like the game's camera height lock.
class LockY : public VirtualCameraExtension {
public:
    float height = 10.0f;
    std::vector<CameraStage> stages;
    // Logs the stage on every call so a test can check the order, but changes the state only at
    // Finalize. Body has by then placed the camera from its follow offset, so the fixed height has
    // the last word.
    void PostPipelineStage(VirtualCamera&, CameraState& state, CameraStage stage, float) override {
        stages.push_back(stage);
        if (stage == CameraStage::Finalize)
            state.rawPosition.y = height;
    }
};

class CameraBrainTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Camera and brain share one object, so the tests read the brain's result from
        // camera->transform().
        auto* go = GameObject::Create("Main Camera");
        camera = go->AddComponent<Camera>();
        brain = go->AddComponent<CameraBrain>();
    }
    // The order of Make calls matters: among equal priorities the camera enabled last wins, so
    // with A and then B made at 10, B goes live.
    VirtualCamera* Make(const std::string& name, int priority, const Vector3& position = {}) {
        auto* go = GameObject::Create(name);
        go->transform().SetPosition(position);
        auto* v = go->AddComponent<VirtualCamera>();
        v->SetPriority(priority);
        return v;
    }
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

TEST_F(CameraBrainTest, PicksTheHighestPriorityAndTheLatestAmongEquals) {
    // A cut keeps blends out of this test; during a blend the outgoing camera would count as live
    // too.
    brain->SetDefaultBlend({CameraBlend::Style::Cut, 0.0f});
    std::map<std::string, VirtualCamera*> cams;
    struct Step {
        const char* what;
        std::function<void()> change;
        const char* live;
    };
    // The steps build on each other and cannot be reordered. C at 20 beats both tens; with C
    // disabled, B wins over A because it was enabled later; switching A off and on reverses that.
    // At the end C is disabled, A is inactive and B is destroyed, so nothing is left to choose.
    const Step steps[] = {
        {"none yet", [] {}, nullptr},
        {"one camera", [&] { cams["A"] = Make("A", 10); }, "A"},
        {"equal priority, enabled later", [&] { cams["B"] = Make("B", 10); }, "B"},
        {"lower priority", [&] { cams["C"] = Make("C", 5); }, "B"},
        {"priority raised", [&] { cams["C"]->SetPriority(20); }, "C"},
        {"live one disabled", [&] { cams["C"]->SetEnabled(false); }, "B"},
        {"re-enabled A is now the latest of the tens",
         [&] {
             cams["A"]->SetEnabled(false);
             cams["A"]->SetEnabled(true);
         },
         "A"},
        {"object deactivated", [&] { cams["A"]->gameObject().SetActive(false); }, "B"},
        {"destroyed", [&] { Object::DestroyImmediate(&cams["B"]->gameObject()); }, nullptr},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        // The brain makes its choice while a frame runs, so each change needs one frame before it
        // can be read.
        Frames(1);
        if (step.live) {
            ASSERT_NE(brain->activeVirtualCamera(), nullptr);
            EXPECT_EQ(brain->activeVirtualCamera()->name(), step.live);
            EXPECT_TRUE(brain->activeVirtualCamera()->isLive());
        } else {
            EXPECT_EQ(brain->activeVirtualCamera(), nullptr);
        }
    }
}

TEST_F(CameraBrainTest, CutsAndBlendsAsAuthored) {
    struct Case {
        const char* what;
        CameraBlend blend;
        float after;     // seconds after the switch
        float expectedX; // from x = 0 to x = 10
        bool blending;
    };
    // Expected x is 10 times the eased share of the blend time. Linear after 0.5 of 2 seconds
    // gives 0.25, so 2.5. Ease in-out gives t * t * (3 - 2t): at t = 0.25 that is 0.0625 * 2.5 =
    // 0.15625, so 1.5625. A Cut ignores its time of 2 seconds.
    const Case cases[] = {
        {"a cut", {CameraBlend::Style::Cut, 2.0f}, 0.1f, 10.0f, false},
        {"time 0 cuts", {CameraBlend::Style::EaseInOut, 0.0f}, 0.1f, 10.0f, false},
        {"linear at a quarter", {CameraBlend::Style::Linear, 2.0f}, 0.5f, 2.5f, true},
        {"ease in-out half-way", {CameraBlend::Style::EaseInOut, 2.0f}, 1.0f, 5.0f, true},
        {"ease in-out at a quarter is slower", {CameraBlend::Style::EaseInOut, 2.0f}, 0.5f, 1.5625f, true},
        {"ease in-out done", {CameraBlend::Style::EaseInOut, 2.0f}, 2.1f, 10.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already run SetUp once; running it again gives each case its own
        // camera and brain. Both members then point to the new objects, so no pointer may be
        // carried over from the previous case.
        SetUp();
        brain->SetDefaultBlend(c.blend);
        VirtualCamera* from = Make("From", 10, {0, 0, 0});
        VirtualCamera* to = Make("To", 5, {10, 0, 0});
        // One frame makes From live first. Without it there would be no outgoing camera to blend
        // from when To takes over.
        Frames(1, 0.1f);
        EXPECT_EQ(camera->transform().position(), Vector3(0, 0, 0));
        to->SetPriority(20);
        // Adding 0.5 rounds to the nearest frame count, since a float quotient just below a whole
        // number would otherwise lose a frame: 2.1 seconds gives 21 frames.
        const int frames = static_cast<int>(c.after / 0.1f + 0.5f);
        Frames(frames, 0.1f);
        EXPECT_EQ(brain->activeVirtualCamera(), to);
        EXPECT_NEAR(camera->transform().position().x, c.expectedX, 1e-3f);
        EXPECT_EQ(brain->isBlending(), c.blending);
        EXPECT_EQ(from->isLive(), c.blending) << "the outgoing camera stays live while blended from";
    }
}

TEST_F(CameraBrainTest, DefaultBlendIsATwoSecondEaseInOut) {
    const CameraBlend blend = brain->defaultBlend();
    EXPECT_EQ(blend.style, CameraBlend::Style::EaseInOut);
    EXPECT_FLOAT_EQ(blend.time, 2.0f);
    EXPECT_FLOAT_EQ(blend.Evaluate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(blend.Evaluate(1.0f), 1.0f);
    // A linear curve would pass these three points as well; only the style check above tells the
    // two apart.
    EXPECT_FLOAT_EQ(blend.Evaluate(0.5f), 0.5f);
}

TEST_F(CameraBrainTest, CustomBlendForAPairWinsOverWildcardsAndTheDefault) {
    VirtualCamera* a = Make("Base", 10);
    VirtualCamera* b = Make("Mine", 5);
    // The wildcard entry stands first on purpose: a search that took the first match would return
    // the 4 second linear blend for Base to Mine instead of the cut.
    brain->customBlends().push_back({"**ANY CAMERA**", "Mine", {CameraBlend::Style::Linear, 4.0f}});
    brain->customBlends().push_back({"Base", "Mine", {CameraBlend::Style::Cut, 0.0f}});
    EXPECT_TRUE(brain->BlendBetween(a, b).isCut());
    EXPECT_FLOAT_EQ(brain->BlendBetween(nullptr, b).time, 4.0f);
    // Entries have a direction. Mine to Base matches neither of them, so the default applies.
    EXPECT_EQ(brain->BlendBetween(b, a).style, CameraBlend::Style::EaseInOut);
}

TEST_F(CameraBrainTest, InterruptedBlendStartsFromWhereTheScreenIs) {
    brain->SetDefaultBlend({CameraBlend::Style::Linear, 1.0f});
    Make("A", 10, {0, 0, 0});
    VirtualCamera* b = Make("B", 5, {10, 0, 0});
    VirtualCamera* c = Make("C", 1, {10, 10, 0});
    Frames(1, 0.1f);
    b->SetPriority(20);
    Frames(5, 0.1f);
    const Vector3 midway = camera->transform().position();
    EXPECT_NEAR(midway.x, 5.0f, 1e-3f);
    c->SetPriority(30);
    Frames(1, 0.1f);
    // A tenth of the way from the mid-blend point to C.
    const Vector3 expected = Vector3::Lerp(midway, {10, 10, 0}, 0.1f);
    // From (5, 0, 0) a tenth of the way to (10, 10, 0) is (5.5, 1, 0). A blend that started from
    // B's own position would show x = 10, so x is the telling value.
    EXPECT_NEAR(camera->transform().position().x, expected.x, 1e-3f);
    EXPECT_NEAR(camera->transform().position().y, expected.y, 1e-3f);
    // With the frame above this makes 11 frames of 0.1 seconds, past the end of the 1 second
    // blend, so the position can be compared exactly.
    Frames(10, 0.1f);
    EXPECT_EQ(camera->transform().position(), Vector3(10, 10, 0));
    EXPECT_FALSE(brain->isBlending());
}

TEST_F(CameraBrainTest, FollowOffsetLookAtAndLensReachTheCamera) {
    auto* target = GameObject::Create("Drill");
    target->transform().SetPosition({5, 0, 5});
    VirtualCamera* v = Make("Follow", 10);
    v->SetFollow(&target->transform());
    v->SetFollowOffset({0, 10, -10});
    v->SetLookAt(&target->transform());
    LensSettings lens;
    lens.fieldOfView = 40.0f;
    lens.orthographicSize = 7.0f;
    lens.farClipPlane = 300.0f;
    v->SetLens(lens);
    Frames(1);
    EXPECT_EQ(camera->transform().position(), Vector3(5, 10, -5));
    // Looking down 45 degrees at the target.
    const Vector3 forward = camera->transform().forward();
    // From (5, 10, -5) to the target at (5, 0, 5) is (0, -10, 10), which normalizes to (0,
    // -0.7071, 0.7071).
    EXPECT_NEAR(forward.y, -0.7071f, 1e-3f);
    EXPECT_NEAR(forward.z, 0.7071f, 1e-3f);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 40.0f);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 7.0f);
    EXPECT_FLOAT_EQ(camera->farClipPlane(), 300.0f);
    // The target moves: the camera follows in the same frame (the brain runs after LateUpdate).
    target->transform().SetPosition({6, 1, 5});
    Frames(1);
    EXPECT_EQ(camera->transform().position(), Vector3(6, 11, -5));
    // A look direction is used when there is no look-at target.
    v->SetLookAt(nullptr);
    v->SetLookDirection({1, 0, 0});
    Frames(1);
    EXPECT_NEAR(camera->transform().forward().x, 1.0f, 1e-5f);
}

TEST_F(CameraBrainTest, FinalStageExtensionHoldsTheHeight) {
    auto* target = GameObject::Create("Player");
    VirtualCamera* v = Make("Locked", 10);
    v->SetFollow(&target->transform());
    v->SetFollowOffset({0, 3, -8});
    auto* lock = v->gameObject().AddComponent<LockY>();
    for (float y : {0.0f, 4.0f, -20.0f}) {
        // Follow alone would put the camera at (1, y + 3, -6), so at heights 3, 7 and -17. The
        // extension must replace the height and leave x and z as they are.
        target->transform().SetPosition({1, y, 2});
        Frames(1);
        EXPECT_FLOAT_EQ(camera->transform().position().y, 10.0f);
        EXPECT_FLOAT_EQ(camera->transform().position().x, 1.0f);
        EXPECT_FLOAT_EQ(camera->transform().position().z, -6.0f);
    }
    // The first four entries are one full pass of the pipeline; the assert guards the indexing
    // below.
    ASSERT_GE(lock->stages.size(), 4u);
    EXPECT_EQ(lock->stages[0], CameraStage::Body);
    EXPECT_EQ(lock->stages[1], CameraStage::Aim);
    EXPECT_EQ(lock->stages[2], CameraStage::Noise);
    EXPECT_EQ(lock->stages[3], CameraStage::Finalize);
    lock->SetEnabled(false);
    Frames(1);
    // The target is still at y = -20 from the last round, and -20 + 3 = -17 shows that a disabled
    // extension is no longer applied.
    EXPECT_FLOAT_EQ(camera->transform().position().y, -17.0f);
}

TEST_F(CameraBrainTest, WithoutVirtualCamerasTheCameraKeepsItsPose) {
    camera->transform().SetPosition({1, 2, 3});
    Frames(2);
    EXPECT_EQ(camera->transform().position(), Vector3(1, 2, 3));
    EXPECT_EQ(brain->activeVirtualCamera(), nullptr);
}

} // namespace
} // namespace engine::testing
