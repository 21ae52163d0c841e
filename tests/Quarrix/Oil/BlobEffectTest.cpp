/*
 * Runs blob effects frame by frame and checks when each blob starts, how it walks its path, when
 * it reports a finished piece and when it stands still. Some tests build a bare effect through
 * MakeEffect and count completions; the tank tests use a whole driller, whose tank decides whether
 * its blob may move. Init spreads its work over the following frames, so results are read after
 * stepping. The expected numbers rest on a step of 1/90 s: Frames(90) is one second.
 */
#include "Quarrix/Oil/OilFixture.h"

#include "engine/core/Time.h"

#include <gmock/gmock.h>

#include <cmath>
#include <optional>

namespace oil_test {
namespace {

using engine::Vector3;

class BlobEffectTest : public OilFixture {
protected:
    // A blob effect of its own (no driller) on `points`, awake; counts its completed pieces.
    BlobEffect* MakeEffect(const std::vector<Vector3>& points, std::vector<float> delays, float speed) {
        BlobEffect* effect = nullptr;
        {
            engine::WakeBatch batch;
            effect = AddBlobEffect(nullptr, MakePath("Path", points), std::move(delays), speed);
        }
        effect->OnBlobPieceCompleted.Add(engine::Delegate<void()>::Keyed(this, [this] { ++completed; }));
        return effect;
    }
    static float Now() { return engine::Time::time(); }

    int completed = 0;
};

TEST_F(BlobEffectTest, EachBlobLeavesThePathsStartAfterItsOwnDelay) {
    BlobEffect* effect = MakeEffect({Vector3(0, 0, 0), Vector3(10, 0, 0)}, {0.0f, 1.5f, 3.0f}, 1.0f);
    // Starting at 10 s tells a delay counted from the switch from one counted from time zero: the
    // latter would already be over for 0, 1.5 and 3 s, and the blobs would leave together.
    ASSERT_TRUE(FramesUntil([] { return Now() >= 10.0f; }, 2000));
    const float switchedOn = Now();
    effect->Init(true, nullptr).Forget();
    std::vector<std::optional<float>> left(3);
    ASSERT_TRUE(FramesUntil(
        [&] {
            for (std::size_t i = 0; i < 3; ++i)
                if (!left[i] && effect->blobs()[i]->transform().position().x > 0.0f)
                    left[i] = Now();
            return left[2].has_value();
        },
        1000));
    // The first leaves within the frames the switch takes (the effect's ready wait, then its first step).
    EXPECT_LT(*left[0] - switchedOn, 0.05f);
    for (std::size_t i = 1; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(left[i]);
        // The expected gaps are 1.5 s and 3 s. The tolerance is a little over one frame (0.011 s),
        // as a start can only be seen on a frame.
        EXPECT_NEAR(*left[i] - *left[0], 1.5f * static_cast<float>(i), 0.015f);
    }
}

TEST_F(BlobEffectTest, TheLastPointCompletesOnceThenTheBlobStartsOverTowardsTheSecond) {
    BlobEffect* effect = MakeEffect({Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(4, 0, 0)}, {0.0f}, 1.0f);
    effect->Init(true, nullptr).Forget();
    PathFollower* blob = effect->blobs()[0].get();
    // Four units at 1 unit per second take about 360 frames, inside the limit of 600. The wait
    // ends on the very frame of the completion, so the checks below see the blob already back on
    // point 0.
    ASSERT_TRUE(FramesUntil([this] { return completed > 0; }, 600));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(blob->pathIndex(), 0);
    EXPECT_EQ(blob->transform().position(), Vector3(0, 0, 0));
    EXPECT_EQ(engine::ObjectPool::CountAll(prefabs->OilBubbleParticle->gameObject()), 1u);
    Frames(1);
    EXPECT_EQ(blob->pathIndex(), 1);
    EXPECT_NEAR(blob->transform().forward().x, 1.0f, 1e-4f) << "it faces the second point";
    // Three seconds are longer than the bubble's 0.5 s but shorter than the next lap of about 4 s,
    // so no second completion may show up.
    Frames(3 * 90);
    EXPECT_EQ(completed, 1);
    // The bubble went back to its pool after its duration.
    EXPECT_EQ(engine::ObjectPool::CountInactive(prefabs->OilBubbleParticle->gameObject()), 1u);
}

TEST_F(BlobEffectTest, APathOfOnePointCompletesOnEveryFrame) {
    BlobEffect* effect = MakeEffect({Vector3(3, 0, 0)}, {0.0f}, 1.0f);
    effect->Init(true, nullptr).Forget();
    Frames(2);
    const int start = completed;
    Frames(10);
    // The only point is also the last, and the blob stands on it after each restart, so each frame
    // is an arrival.
    EXPECT_EQ(completed - start, 10);
}

TEST_F(BlobEffectTest, AFullTankStopsTheBlobsAfterSixSecondsAndTheyGoOnFromWhereTheyStood) {
    // A 20-unit path at 1 unit per second: the blob is on its way when the tank check begins.
    DrillerParts parts =
        MakeDriller(UpgradeType::OilDrillerNo1, "Driller", {Vector3(0, 0, 0), Vector3(20, 0, 0)}, {0.0f}, 1.0f);
    Frames(3);
    SetStored(UpgradeType::OilDrillerNo1, 20.0f);
    ASSERT_TRUE(parts.driller->IsTankFull());
    PathFollower* blob = parts.blobs->blobs()[0].get();
    ASSERT_TRUE(FramesUntil([] { return Now() > 6.1f; }, 1000));
    const float stood = blob->transform().position().x;
    EXPECT_GT(stood, 5.0f) << "it ran while the tank was not asked";
    Frames(90);
    EXPECT_FLOAT_EQ(blob->transform().position().x, stood);

    SetStored(UpgradeType::OilDrillerNo1, 0.0f);
    Frames(90);
    // One second at 1 unit per second adds 1 unit to the old position; a blob sent back to the
    // start would be near 1 instead.
    EXPECT_NEAR(blob->transform().position().x, stood + 1.0f, 0.02f);
}

TEST_F(BlobEffectTest, InTheFirstSixSecondsAFullTankStillTakesItsBlobs) {
    MakeDriller(UpgradeType::OilDrillerNo1, "Driller", {Vector3(0, 0, 0), Vector3(1, 0, 0)}, {0.0f}, 2.0f);
    Frames(3);
    SetStored(UpgradeType::OilDrillerNo1, 20.0f);
    popups.clear();
    // A lap of 1 unit at speed 2 lasts about half a second, so three seconds allow about six laps,
    // of which four are asked for.
    Frames(3 * 90);
    EXPECT_GE(popups.size(), 4u);
    for (const TextPopUpArgs& p : popups)
        EXPECT_EQ(p.Text, "+2.0 Liter");
    EXPECT_FLOAT_EQ(Stored(UpgradeType::OilDrillerNo1), 20.0f);
}

TEST_F(BlobEffectTest, SwitchingOffIsAlwaysAppliedAndSwitchingOnOnlyOnce) {
    BlobEffect* effect = MakeEffect({Vector3(0, 0, 0), Vector3(10, 0, 0)}, {2.0f}, 1.0f);
    PathFollower* blob = effect->blobs()[0].get();
    Frames(90);
    const float t1 = Now();
    effect->Init(false, nullptr).Forget();
    Frames(1);
    // Switching off adds the current time to the blob's start delay, one frame after the call.
    // With t1 = 1 the delay of 2 becomes about 3.01.
    EXPECT_NEAR(blob->StartDelay(), 2.0f + t1 + 1.0f / 90.0f, 1e-3f);
    Frames(89);
    const float t2 = Now();
    const float before = blob->StartDelay();
    effect->Init(false, nullptr).Forget();
    Frames(1);
    // A repeated switch-off is not skipped: it adds the time again on top of the first sum.
    EXPECT_NEAR(blob->StartDelay(), before + t2 + 1.0f / 90.0f, 1e-3f);
    EXPECT_FALSE(blob->gameObject().activeSelf());

    effect->Init(true, nullptr).Forget();
    Frames(1);
    EXPECT_TRUE(effect->Enabled());
    EXPECT_TRUE(blob->gameObject().activeSelf());
    const float running = blob->StartDelay();
    effect->Init(true, nullptr).Forget();
    Frames(1);
    EXPECT_FLOAT_EQ(blob->StartDelay(), running);
}

// A blob that could not follow its path would index an empty list or crawl towards point 0 for ever.
TEST_F(BlobEffectTest, ABlobWithoutAUsablePathOrArrivalDistanceStaysIdleWithOneError) {
    struct Case {
        const char* what;
        std::vector<Vector3> points;
        float threshold;
        bool withPath;
        const char* message;
    };
    for (const Case& c :
         {Case{"no path", {}, 0.05f, false, "has no path"}, Case{"no points", {}, 0.05f, true, "has no points"},
          Case{"zero distance", {Vector3(0, 0, 0), Vector3(1, 0, 0)}, 0.0f, true, "must be above 0"},
          Case{"negative distance", {Vector3(1, 0, 0)}, -1.0f, true, "must be above 0"}}) {
        SCOPED_TRACE(c.what);
        log.Clear();
        completed = 0;
        // The blobs are copies of this template, so the distance has to be set before the effect
        // is built.
        blobTemplate->GetComponent<PathFollower>()->m_RePathThreshold = c.threshold;
        BlobEffect* effect = nullptr;
        {
            engine::WakeBatch batch;
            effect = AddBlobEffect(nullptr, c.withPath ? MakePath("Path", c.points) : nullptr, {0.0f}, 1.0f);
        }
        effect->OnBlobPieceCompleted.Add(engine::Delegate<void()>::Keyed(this, [this] { ++completed; }));
        PathFollower* blob = effect->blobs()[0].get();
        EXPECT_TRUE(blob->isIdle());
        // The error is logged on waking, before Init is called; the last checks show that
        // switching on and 30 frames add no second one.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
        EXPECT_EQ(log.Count(engine::LogLevel::Error, c.message), 1u);
        const Vector3 start = blob->transform().position();
        effect->Init(true, nullptr).Forget();
        Frames(30);
        EXPECT_EQ(blob->transform().position(), start);
        EXPECT_EQ(completed, 0);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
        EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0u);
    }
}

} // namespace
} // namespace oil_test
