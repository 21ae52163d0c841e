#include "EngineTest.h"

#include "Project/Quarrix/Workers/CooldownBar.h"
#include "Project/Quarrix/Workers/TransformSynchronizer.h"
#include "Project/Quarrix/Workers/WorkerIndicator.h"

#include "engine/content/AssetDatabase.h"
#include "engine/content/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"

namespace workers_test {
namespace {

using namespace Project::Quarrix;
using engine::Vector3;

// The authored bar, held by a worker indicator as a worker holds it.
class CooldownBarTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* worker = engine::GameObject::Create("Worker");
        worker->transform().SetPosition(Vector3(3, 0, 4));
        engine::GameObject* point = engine::GameObject::Create("IndicatorPoint");
        point->transform().SetParent(&worker->transform(), false);
        point->transform().SetLocalPosition(Vector3(0, 2.2f, 0));
        indicator = worker->AddComponent<WorkerIndicator>();
        indicator->m_IndicatorPoint = &point->transform();
        const auto* prefab = engine::AssetDatabase::Load<engine::GameObject>("templates/ui/CooldownBar");
        indicator->Setup(*prefab->GetComponent<CooldownBar>());
        bar = indicator->Cooldown();
    }
    float Alpha() const { return bar->m_CanvasGroup->alpha(); }
    float Value() const { return bar->m_Slider->value(); }
    // Frames until the bar is fully shown; the count of frames it took.
    int FramesToShow() {
        int n = 0;
        while (Alpha() < 1.0f && n < 200) {
            Frames(1);
            ++n;
        }
        return n;
    }

    WorkerIndicator* indicator = nullptr;
    CooldownBar* bar = nullptr;
};

TEST_F(CooldownBarTest, TheIndicatorHoldsItsHiddenBarAtTheIndicatorPoint) {
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->transform().parent(), indicator->m_IndicatorPoint.get());
    EXPECT_EQ(bar->transform().position(), Vector3(3, 2.2f, 4));
    EXPECT_EQ(bar->transform().localScale(), Vector3::one());
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(bar->m_CanvasGroup->interactable());
    EXPECT_FALSE(bar->m_CanvasGroup->blocksRaycasts());
}

TEST_F(CooldownBarTest, AStartShowsTheBarRunsItDownOverTheDurationAndFadesItOut) {
    bar->StartCooldown(6.0f, false).Forget();
    // One frame for the first wait, then the 0.25 s fade-in.
    EXPECT_NEAR(FramesToShow(), 1 + 23, 2);
    EXPECT_EQ(Value(), 1.0f);
    Frames(90 * 3);
    EXPECT_NEAR(Value(), 0.5f, 0.02f);
    ASSERT_TRUE(FramesUntil([&] { return Value() == 0.0f; }, 90 * 3 + 2));
    // Empty: the fade-out takes 0.25 s (it starts in the frame after the run's end).
    EXPECT_EQ(Alpha(), 1.0f);
    Frames(2);
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_LT(Alpha(), 1.0f);
    EXPECT_TRUE(FramesUntil([&] { return Alpha() == 0.0f; }, 24));
    EXPECT_FALSE(bar->m_CanvasGroup->interactable());
}

TEST_F(CooldownBarTest, ASecondStartDuringTheFadeInWaitsForItThenReplacesTheFirstRun) {
    bar->StartCooldown(1.0f, false).Forget();
    Frames(5);
    ASSERT_FALSE(bar->isAvailable());
    bar->StartCooldown(4.0f, false).Forget();
    // The first fade-in ends about 25 frames after the first start; the second start then sets the bar full again,
    // kills the first run before it moved and fades in anew: the value stays 1 until about 50 frames.
    Frames(40);
    EXPECT_EQ(Value(), 1.0f);
    EXPECT_FALSE(bar->isAvailable());
    ASSERT_TRUE(FramesUntil([&] { return bar->isAvailable(); }, 20));
    EXPECT_FLOAT_EQ(bar->cooldownTween().Duration(), 4.0f);
    // Past the first run's end the bar still shows (its fade-out never ran) and runs the 4 s.
    Frames(90 * 2);
    EXPECT_EQ(Alpha(), 1.0f);
    EXPECT_NEAR(Value(), 0.5f, 0.02f);
}

TEST_F(CooldownBarTest, AStartWithOverrideDoesNotWaitForAFadeIn) {
    bar->StartCooldown(5.0f, false).Forget();
    Frames(5);
    ASSERT_FALSE(bar->isAvailable());
    bar->StartCooldown(2.0f, true).Forget();
    // Its own run starts one frame and one 0.25 s fade-in after the call, not after the first fade-in as well.
    Frames(1 + 23 + 2);
    EXPECT_TRUE(bar->isAvailable());
    EXPECT_FLOAT_EQ(bar->cooldownTween().Duration(), 2.0f);
}

TEST_F(CooldownBarTest, CancellingARunStopsTheValueWhereItIsAndFadesTheBarOut) {
    bar->StartCooldown(4.0f, false).Forget();
    Frames(90 * 2);
    const float value = Value();
    EXPECT_LT(value, 1.0f);
    bar->CancelCooldown().Forget();
    Frames(30);
    EXPECT_EQ(Value(), value);
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_TRUE(bar->isAvailable());
    EXPECT_FALSE(bar->cooldownTween().IsActive());
}

// The synchronizer copies every frame while its flag is on: world or local position and rotation, local scale.
class TransformSynchronizerTest : public engine::testing::EngineTest {};

TEST_F(TransformSynchronizerTest, ItCopiesTheChosenPartsEveryFrameWhileSwitchedOn) {
    engine::GameObject* a = engine::GameObject::Create("A");
    a->transform().SetPosition(Vector3(1, 0, 0));
    engine::GameObject* source = engine::GameObject::Create("Source");
    source->transform().SetParent(&a->transform(), false);
    source->transform().SetLocalPosition(Vector3(0, 2, 0));
    source->transform().SetLocalScale(Vector3(2, 2, 2));
    engine::GameObject* world = engine::GameObject::Create("World");
    engine::GameObject* local = engine::GameObject::Create("Local");
    local->transform().SetPosition(Vector3(5, 5, 5));

    auto* sync = engine::GameObject::Create("Sync")->AddComponent<TransformSynchronizer>();
    TransformSyncData toWorld;
    toWorld.Source = &source->transform();
    toWorld.Target = &world->transform();
    toWorld.SyncPosition = true;
    toWorld.SyncScale = true;
    toWorld.WorldSpace = true;
    TransformSyncData toLocal = toWorld;
    toLocal.Target = &local->transform();
    toLocal.WorldSpace = false;
    toLocal.SyncScale = false;
    TransformSyncData broken; // no source: skipped
    sync->m_SyncData = {toWorld, broken, toLocal};
    EXPECT_TRUE(sync->Enabled());

    Frames(1);
    EXPECT_EQ(world->transform().position(), Vector3(1, 2, 0));
    EXPECT_EQ(world->transform().localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(local->transform().position(), Vector3(0, 2, 0));
    EXPECT_EQ(local->transform().localScale(), Vector3::one());

    sync->SetSyncEnabled(false);
    a->transform().SetPosition(Vector3(9, 0, 0));
    Frames(2);
    EXPECT_EQ(world->transform().position(), Vector3(1, 2, 0));
    sync->SetSyncEnabled(true);
    Frames(1);
    EXPECT_EQ(world->transform().position(), Vector3(9, 2, 0));
}

} // namespace
} // namespace workers_test
