/*
 * Tests the helpers that open, close and fade a CanvasGroup, and the one that adds or removes a
 * button handler. Opening and closing change alpha together with the interactable and raycast
 * flags. When a fade time is given, the flags switch at once while alpha moves over the following
 * frames, so the tests check the flags before stepping and alpha after it.
 */
#include "EngineTest.h"

#include "Novu/Extensions/CanvasGroupExtensions.h"

#include "engine/core/Cancellation.h"
#include "engine/core/GameObject.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace {

using engine::testing::EngineTest;
namespace CG = Novu::Extensions::CanvasGroupExtensions;

class CanvasGroupExtensionsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        group = engine::GameObject::Create("group")->AddComponent<engine::CanvasGroup>();
    }
    void Set(float alpha, bool interactable, bool blocks) {
        group->SetAlpha(alpha);
        group->SetInteractable(interactable);
        group->SetBlocksRaycasts(blocks);
    }
    engine::CanvasGroup* group = nullptr;
};

TEST_F(CanvasGroupExtensionsTest, ToggleForms) {
    struct Case {
        float alpha;
        bool interactable, blocks;
        float expectedAlpha;
        bool expectedInteractable, expectedBlocks;
    };
    // The flags are flipped one by one, not set from a common open state: in the first row they
    // differ before and after. An alpha of 0.3 counts as visible and goes to 0, just as 1 does.
    const Case flips[] = {
        {0.3f, true, false, 0.0f, false, true},
        {0.0f, false, false, 1.0f, true, true},
        {1.0f, true, true, 0.0f, false, false},
    };
    for (const auto& c : flips) {
        Set(c.alpha, c.interactable, c.blocks);
        CG::Toggle(*group);
        EXPECT_EQ(group->alpha(), c.expectedAlpha);
        EXPECT_EQ(group->interactable(), c.expectedInteractable);
        EXPECT_EQ(group->blocksRaycasts(), c.expectedBlocks);
    }
    CG::Toggle(*group, true);
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(group->interactable() && group->blocksRaycasts());
    EXPECT_TRUE(CG::IsOpen(*group));
    CG::Toggle(*group, false);
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(group->interactable() || group->blocksRaycasts());
    EXPECT_FALSE(CG::IsOpen(*group));
    // Without a duration the alpha is there at once, with no frame stepped.
    CG::ToggleAlpha(*group, true, 0.4f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.4f);
    EXPECT_TRUE(group->interactable() && group->blocksRaycasts());
}

TEST_F(CanvasGroupExtensionsTest, FadeNotAwaitedGatesAtOnce) {
    Set(1.0f, true, true);
    CG::ToggleAlpha(*group, false, 0.0f, 0.5f);
    // Closed within the call itself, so the group takes no input while it is still visible.
    EXPECT_FALSE(group->interactable() || group->blocksRaycasts());
    EXPECT_EQ(group->alpha(), 1.0f);
    // 0.3 s into a 0.5 s fade alpha lies in between; three more frames pass the end.
    Frames(3, 0.1f);
    EXPECT_GT(group->alpha(), 0.0f);
    EXPECT_LT(group->alpha(), 1.0f);
    Frames(3, 0.1f);
    EXPECT_EQ(group->alpha(), 0.0f);
}

TEST_F(CanvasGroupExtensionsTest, AsyncFadeCompletesWhenFadeEnds) {
    Set(0.0f, false, false);
    auto fade = CG::ToggleAlphaAsync(*group, true, 1.0f, 0.3f);
    EXPECT_TRUE(group->interactable() && group->blocksRaycasts());
    Frames(2, 0.1f);
    EXPECT_FALSE(fade.IsCompleted());
    Frames(3, 0.1f);
    EXPECT_TRUE(fade.IsCompletedSuccessfully());
    EXPECT_EQ(group->alpha(), 1.0f);
}

TEST_F(CanvasGroupExtensionsTest, AsyncFadeCancelledHalfwayStopsAndCompletesNormally) {
    Set(1.0f, true, true);
    engine::CancellationTokenSource source;
    auto fade = CG::ToggleAlphaAsync(*group, false, 0.0f, 1.0f, source.Token());
    Frames(5, 0.1f);
    source.Cancel();
    // Alpha at the moment of the cancel. Finding the same value three frames later shows that the
    // fade neither ran on nor jumped to its end.
    const float stopped = group->alpha();
    EXPECT_GT(stopped, 0.0f);
    EXPECT_LT(stopped, 1.0f);
    Frames(3, 0.1f);
    // A cancel during the fade still ends the task as completed, whereas a token cancelled before
    // the start ends it as cancelled, as the next test shows.
    EXPECT_TRUE(fade.IsCompletedSuccessfully());
    EXPECT_EQ(group->alpha(), stopped);
}

TEST_F(CanvasGroupExtensionsTest, AsyncFadeWithCancelledTokenEndsCancelledWithoutFading) {
    Set(1.0f, true, true);
    engine::CancellationTokenSource source;
    source.Cancel();
    auto fade = CG::ToggleAlphaAsync(*group, false, 0.0f, 1.0f, source.Token());
    Frames(3, 0.1f);
    EXPECT_TRUE(fade.IsCanceled());
    EXPECT_EQ(group->alpha(), 1.0f);
    // With the three frames before, this makes 1.3 s, longer than the 1 s fade, so an alpha still
    // at 1 means none ran.
    Frames(10, 0.1f);
    EXPECT_EQ(group->alpha(), 1.0f);
}

int g_Clicks = 0;
// A plain function has one address, so the handler passed for removal compares equal to the one
// added.
void CountClick() {
    ++g_Clicks;
}

TEST_F(CanvasGroupExtensionsTest, ButtonRegisterAddsAndRemovesByIdentity) {
    g_Clicks = 0;
    auto* button = engine::GameObject::Create("button")->AddComponent<engine::Button>();
    CG::Register(*button, true, &CountClick);
    button->onClick().Invoke();
    CG::Register(*button, false, &CountClick);
    button->onClick().Invoke();
    EXPECT_EQ(g_Clicks, 1);
}

} // namespace
