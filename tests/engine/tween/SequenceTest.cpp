// Sequences: where Append, Join, Insert, intervals and callbacks place their parts, nested start values, loops,
// kill and complete of the whole, and the hop of the drill (a shake with a jump inserted at its start).
#include "EngineTest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Builds sequences from small linear tweens and checks where their parts fall in time and what
// happens to them when the whole loops, completes or is killed. Most tests step frames of kU and
// give durations as multiples of it, so frame n ends exactly at n * kU and events can be compared
// by frame number. Parts append their start and completion to a shared events list, numbered from
// the last MarkStart(), which must therefore precede the steps being checked.
constexpr float kU = 1.0f / 16.0f; // a time unit that sums exactly in binary

class TweenSequence : public testing::EngineTest {
protected:
    void Step(int frames) { Frames(frames, kU); }
    int Frame() const { return Time::frameCount() - m_Start; }
    void MarkStart() { m_Start = Time::frameCount(); }

    // A linear tween of `*v` to `end`, noting its start and completion frames under `name`.
    Tween Part(float* v, float end, float duration, const std::string& name) {
        // The tween keeps the raw pointer and reads it when it starts, so the float must outlive
        // the tween. The linear ease makes values easy to predict: halfway in time is halfway in
        // value.
        return Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, end, duration)
            .SetEase(Ease::Linear)
            .OnStart([this, name] { events.emplace_back(name + " start", Frame()); })
            .OnComplete([this, name] { events.emplace_back(name + " complete", Frame()); });
    }

    std::vector<std::pair<std::string, int>> events;

private:
    int m_Start = 0;
};

TEST_F(TweenSequence, AppendJoinInsertIntervalsAndCallbacksPlaceTheirParts) {
    float a = 0, b = 0, c = 0, d = 0;
    MarkStart();
    Sequence sequence = Tweens::Sequence();
    sequence.Append(Part(&a, 1.0f, 4 * kU, "A"))
        .AppendInterval(2 * kU)
        .Append(Part(&b, 1.0f, 4 * kU, "B"))
        .Join(Part(&c, 1.0f, 2 * kU, "C"))
        .Insert(2 * kU, Part(&d, 1.0f, 2 * kU, "D"))
        .AppendCallback([this] { events.emplace_back("end callback", Frame()); })
        .InsertCallback(5 * kU, [this] { events.emplace_back("inserted callback", Frame()); })
        .OnComplete([this] { events.emplace_back("sequence complete", Frame()); });
    // In units of kU: A fills 0 to 4, the interval 4 to 6 and B 6 to 10. C joins B at 6 and ends
    // at 8, while D sits at 2 to 4 without moving anything else. The end is therefore 10.
    EXPECT_FLOAT_EQ(sequence.Duration(), 10 * kU);
    Step(12);
    const std::vector<std::pair<std::string, int>> expected = {
        {"A start", 1},
        {"D start", 2},
        {"A complete", 4},
        {"D complete", 4},
        {"inserted callback", 5},
        {"B start", 6},
        {"C start", 6},
        {"C complete", 8},
        {"B complete", 10},
        {"end callback", 10},
        {"sequence complete", 10},
    };
    // Order within a frame counts too. At frame 4, A completes before D, which was added later; at
    // frame 10, B completes before the callback appended behind it, and the sequence reports last.
    EXPECT_EQ(events, expected);
    EXPECT_FLOAT_EQ(a + b + c + d, 4.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenSequence, PrependIntervalShiftsWhatIsThere) {
    float a = 0;
    MarkStart();
    Sequence sequence = Tweens::Sequence().Append(Part(&a, 1.0f, 2 * kU, "A")).PrependInterval(3 * kU);
    EXPECT_FLOAT_EQ(sequence.Duration(), 5 * kU);
    Step(6);
    // A moves from 0..2 to 3..5 because the interval goes in front of parts already there.
    EXPECT_EQ(events, (std::vector<std::pair<std::string, int>>{{"A start", 3}, {"A complete", 5}}));
}

TEST_F(TweenSequence, ANestedTweenReadsItsStartValueWhenTheSequenceReachesIt) {
    float v = 0;
    Sequence sequence = Tweens::Sequence();
    sequence.Append(Part(&v, 10.0f, 4 * kU, "up")).Append(Part(&v, 0.0f, 4 * kU, "down"));
    Step(6);
    // Frame 6 is halfway through the second part, so 5 lies between 10 and 0. Had "down" read its
    // start value when it was created, v would have been 0 already and stayed there.
    EXPECT_NEAR(v, 5.0f, 1e-5f) << "down started from 10, where up ended";
    Step(2);
    EXPECT_FLOAT_EQ(v, 0.0f);
}

TEST_F(TweenSequence, ANestedTweensDelayShiftsItsPlace) {
    float v = 0;
    MarkStart();
    Tween delayed = Part(&v, 1.0f, 2 * kU, "A").SetDelay(3 * kU);
    Sequence sequence = Tweens::Sequence().Append(delayed);
    // The delay counts towards the length: 3 units of waiting plus 2 of movement.
    EXPECT_FLOAT_EQ(sequence.Duration(), 5 * kU);
    Step(6);
    EXPECT_EQ(events, (std::vector<std::pair<std::string, int>>{{"A start", 3}, {"A complete", 5}}));
}

TEST_F(TweenSequence, ARestartingSequenceRewindsAndRunsItsPartsAgain) {
    float v = 0;
    int callbacks = 0, steps = 0;
    Sequence sequence = Tweens::Sequence();
    sequence.Append(Part(&v, 1.0f, 2 * kU, "A"))
        .AppendCallback([&callbacks] { ++callbacks; })
        .SetLoops(3, LoopType::Restart)
        .OnStepComplete([&steps] { ++steps; });
    MarkStart();
    Step(3);
    // A loop lasts 2 units, so frame 3 is one unit into the second loop. The value 0.5 requires v
    // to have been set back to its start value first.
    EXPECT_NEAR(v, 0.5f, 1e-5f) << "second loop, halfway";
    Step(3);
    EXPECT_FLOAT_EQ(v, 1.0f);
    EXPECT_EQ(callbacks, 3);
    // The step callback also runs for the last loop, hence 3 and not 2.
    EXPECT_EQ(steps, 3);
    int completes = 0;
    for (const auto& [name, frame] : events)
        completes += name == "A complete";
    EXPECT_EQ(completes, 3);
}

TEST_F(TweenSequence, AYoyoSequencePlaysBackwardsAndEndsAtTheStart) {
    float v = 0;
    Sequence sequence = Tweens::Sequence();
    sequence.Append(Part(&v, 1.0f, 4 * kU, "A")).SetLoops(2, LoopType::Yoyo);
    Step(6);
    // Four units forward and two back leave v at half; the whole ends at frame 8 where it began.
    EXPECT_NEAR(v, 0.5f, 1e-5f) << "on the way back";
    Step(2);
    EXPECT_FLOAT_EQ(v, 0.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenSequence, KillingASequenceKillsItsPartsAndAPartCannotBeKilledAlone) {
    float v = 0;
    int partKills = 0, sequenceKills = 0, completes = 0;
    Tween part = Part(&v, 1.0f, 8 * kU, "A").OnKill([&partKills] { ++partKills; });
    Sequence sequence =
        Tweens::Sequence().Append(part).OnKill([&sequenceKills] { ++sequenceKills; }).OnComplete([&completes] {
            ++completes;
        });
    Step(2);
    EXPECT_TRUE(part.IsNested());
    part.Kill();
    // Neither call may have an effect on a nested part: after two more steps v is 4/8, whereas a
    // completed part would have put it at 1.
    part.Complete();
    EXPECT_TRUE(part.IsActive()) << "driven by its sequence alone";
    Step(2);
    EXPECT_NEAR(v, 0.5f, 1e-5f);
    sequence.Kill();
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_FALSE(part.IsActive());
    // The part's own kill callback runs once, through the sequence; the earlier part.Kill() did
    // not count as a kill.
    EXPECT_EQ(partKills, 1);
    EXPECT_EQ(sequenceKills, 1);
    EXPECT_EQ(completes, 0);
    Step(4);
    EXPECT_NEAR(v, 0.5f, 1e-5f);
}

TEST_F(TweenSequence, CompletingASequenceRunsWhatIsLeftOnce) {
    float a = 0, b = 0;
    Sequence sequence = Tweens::Sequence();
    sequence.Append(Part(&a, 1.0f, 2 * kU, "A")).Append(Part(&b, 1.0f, 2 * kU, "B"));
    MarkStart();
    Step(3);
    // At frame 3, B is halfway. Complete() plays the rest at once, so B's completion is noted with
    // frame 3 although its planned end is frame 4.
    sequence.Complete();
    // Must add nothing: the event list below is exact, so a repeated completion would fail it.
    sequence.Kill(true);
    EXPECT_FLOAT_EQ(b, 1.0f);
    const std::vector<std::pair<std::string, int>> expected = {
        {"A start", 1}, {"A complete", 2}, {"B start", 2}, {"B complete", 3}};
    EXPECT_EQ(events, expected);
}

TEST_F(TweenSequence, ASequenceCannotChangeOnceStarted) {
    float a = 0, b = 0;
    Sequence sequence = Tweens::Sequence().Append(Part(&a, 1.0f, 4 * kU, "A"));
    Step(1);
    Tween late = Part(&b, 1.0f, 4 * kU, "B");
    // Two refused calls, hence the two warnings counted below. The duration stays at 4 units.
    sequence.Append(late).AppendInterval(1.0f);
    EXPECT_FLOAT_EQ(sequence.Duration(), 4 * kU);
    // A refused tween keeps its independence, so the engine goes on driving it by itself, as the
    // last check confirms.
    EXPECT_FALSE(late.IsNested());
    EXPECT_EQ(log.Count(LogLevel::Warning, "cannot change once it has started"), 2u);
    Step(4);
    EXPECT_FLOAT_EQ(b, 1.0f) << "the refused tween ran on its own";
}

TEST_F(TweenSequence, APartWhoseTargetIsDestroyedGoesQuietAndTheSequenceEnds) {
    GameObject* go = GameObject::Create("Part");
    float v = 0;
    int completes = 0, moveUpdates = 0;
    Tween move =
        Tweens::Move(go->transform(), Vector3(1.0f, 0.0f, 0.0f), 4 * kU).OnUpdate([&moveUpdates] { ++moveUpdates; });
    // The sequence handle is not kept: the engine drives the sequence without it.
    Tweens::Sequence().Append(move).Join(Part(&v, 1.0f, 4 * kU, "A")).OnComplete([&completes] { ++completes; });
    Step(1);
    Object::DestroyImmediate(go);
    Step(4);
    // Still the one update from before the destruction. The dead part neither runs nor blocks the
    // rest: A reaches its end and the sequence completes once.
    EXPECT_EQ(moveUpdates, 1);
    EXPECT_FLOAT_EQ(v, 1.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenSequence, TheHopOfTheDrillCompletesItsJumpBeforeItsShake) {
    // A fixed seed makes the random shake the same on each run.
    Random::InitState(7);
    Transform& drill = GameObject::Create("Drill")->transform();
    int landed = 0;
    auto hop = [&](Vector3 target) {
        Sequence sequence = Tweens::Sequence();
        sequence.Append(Tweens::ShakeScale(drill, 0.3f, 0.1f, 10, 90.0f, false, ShakeRandomnessMode::Full));
        // Inserted at 0, the jump runs alongside the shake. It takes 0.2 s against 0.3 s, so it
        // lands while the sequence is still active. The callback refers to the test's landed, not
        // to a local of hop, and stays valid after hop returns.
        sequence.Insert(0.0f, Tweens::Jump(drill, target, 0.3f, 3, 0.2f, false).OnComplete([&landed] { ++landed; }));
        return sequence;
    };
    Sequence first = hop(Vector3(0.0f, -0.1f, 0.0f));
    Frames(13, 1.0f / 60.0f); // 0.2166 s: the jump has landed, the shake runs on
    EXPECT_EQ(landed, 1);
    EXPECT_TRUE(first.IsActive());
    EXPECT_EQ(drill.position(), Vector3(0.0f, -0.1f, 0.0f));
    // The next bite: the earlier hop is completed and killed, its landing is not repeated.
    first.Complete();
    // Complete() has to come before Kill(): a kill alone leaves values where they stand, and the
    // scale would remain distorted by the unfinished shake.
    first.Kill();
    EXPECT_EQ(landed, 1);
    EXPECT_TRUE((Vector3::Distance(drill.localScale(), Vector3::one()) < 1e-5f)) << "the shake ended at its start";
    Sequence second = hop(Vector3(0.0f, -0.2f, 0.0f));
    // 20 frames are 0.333 s, past the 0.3 s of the shake, so this hop ends by itself.
    Frames(20, 1.0f / 60.0f);
    EXPECT_EQ(landed, 2);
    EXPECT_FALSE(second.IsActive());
    EXPECT_TRUE((Vector3::Distance(drill.position(), Vector3(0.0f, -0.2f, 0.0f)) < 1e-5f));
}

} // namespace
} // namespace engine
