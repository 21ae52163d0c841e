// A single tween: when it first advances, callbacks and their order, delays, loops, kill against complete, dead
// handles, destroyed targets, and the bugs other tween libraries shipped.
#include "EngineTest.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

// With a linear tween of 10 units a second, one frame of this length moves the value by 1.
constexpr float kStep = 0.1f;

// One counter for each callback. The callbacks hold a reference to it, so it has to outlive any
// frame in which its tween can still run.
struct Counts {
    int start = 0;
    int update = 0;
    int step = 0;
    int complete = 0;
    int kill = 0;
};

class TweenBasics : public testing::EngineTest {
protected:
    // A member of the fixture and not engine state, so tests that reset the engine between rows
    // set it back by hand.
    float value = 0.0f;

    // Tweens the fixture's own value and leaves everything else at its default, so each test adds
    // just the ease, delay or loops it is about.
    Tween Float(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    // Sets all five callbacks through the caller's handle and returns the reference the chain ends
    // with.
    static Tween& Count(Tween& tween, Counts& counts) {
        return tween.OnStart([&counts] { ++counts.start; })
            .OnUpdate([&counts] { ++counts.update; })
            .OnStepComplete([&counts] { ++counts.step; })
            .OnComplete([&counts] { ++counts.complete; })
            .OnKill([&counts] { ++counts.kill; });
    }
    void Step(int frames, float dt = kStep) { Frames(frames, dt); }
};

TEST_F(TweenBasics, ATweenMadeBetweenFramesFirstAdvancesInTheNextFrame) {
    // Creating the tween writes nothing. The next frame then gives it a full delta, 0.1 of 10,
    // with no frame lost to starting up.
    Tween tween = Float(10.0f, 1.0f).SetEase(Ease::Linear);
    EXPECT_FLOAT_EQ(value, 0.0f);
    Step(1);
    EXPECT_NEAR(value, 1.0f, 1e-5f);
    EXPECT_TRUE(tween.IsPlaying());
}

// Makes a tween in its first Update.
class TweenMaker : public Component {
public:
    float* value = nullptr;
    Tween made;
    void Update() override {
        // An empty handle is not active, so the first Update gets past this; later ones stop on
        // the running tween or on the cleared pointer.
        if (made.IsActive() || !value)
            return;
        // The member is cleared below, so the lambdas need their own copy of the address.
        float* v = value;
        made = Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 10.0f, 1.0f).SetEase(Ease::Linear);
        // Keeps a second tween from being made once the first has ended.
        value = nullptr;
    }
};

TEST_F(TweenBasics, ATweenMadeInUpdateAdvancesInThatFramesTweensStageWithThatFramesDelta) {
    auto* maker = GameObject::Create("Maker")->AddComponent<TweenMaker>();
    maker->value = &value;
    // Update runs before the tweens are advanced, so the new tween already gets this frame's 0.1
    // seconds and the value is 1, not 0.
    Step(1);
    EXPECT_NEAR(value, 1.0f, 1e-5f);
    Step(1);
    EXPECT_NEAR(value, 2.0f, 1e-5f);
}

TEST_F(TweenBasics, ATweenMadeByATweenCallbackFirstAdvancesInTheNextFrame) {
    float second = 0.0f;
    // The first tween ends in one frame, so its callback adds the second while tweens are being
    // advanced. The newcomer must wait for the next pass, hence 0 after the first frame and 1
    // after the second.
    Float(1.0f, 0.1f).OnComplete([&second] {
        Tweens::To([&second] { return second; }, [&second](float v) { second = v; }, 10.0f, 1.0f).SetEase(Ease::Linear);
    });
    Step(1);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FLOAT_EQ(second, 0.0f);
    Step(1);
    EXPECT_NEAR(second, 1.0f, 1e-5f);
}

TEST_F(TweenBasics, TheDefaultEaseIsOutQuad) {
    Float(1.0f, 1.0f);
    Step(5);
    // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75.
    EXPECT_NEAR(value, 0.75f, 1e-5f);
}

TEST_F(TweenBasics, CallbacksRunInOrderAroundTheValuesTheySee) {
    std::vector<std::pair<std::string, float>> events;
    // Builds a callback that records its name with the value at the moment it runs, which shows
    // whether it came before or after that frame's write.
    auto note = [this, &events](const char* what) {
        return [this, &events, what] { events.emplace_back(what, value); };
    };
    Tween tween = Float(3.0f, 0.3f).SetEase(Ease::Linear);
    tween.OnStart(note("start")).OnUpdate(note("update")).OnComplete(note("complete")).OnKill(note("kill"));
    // Two frames more than the tween needs, so a callback that ran after the kill would show up as
    // an extra event.
    Step(5);
    // Start sees 0 because it runs before the first write. The third frame brings three events in
    // a row, update, complete and kill, all at the end value.
    const std::vector<std::pair<std::string, float>> expected = {{"start", 0.0f},  {"update", 1.0f},   {"update", 2.0f},
                                                                 {"update", 3.0f}, {"complete", 3.0f}, {"kill", 3.0f}};
    // Stops the test on a wrong count, since the loop indexes both lists up to the expected size.
    ASSERT_EQ(events.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(events[i].first, expected[i].first) << i;
        EXPECT_NEAR(events[i].second, expected[i].second, 1e-5f) << i;
    }
    EXPECT_FALSE(tween.IsActive()) << "auto-killed";
}

TEST_F(TweenBasics, ADelayedTweenReadsItsStartValueWhenItStarts) {
    value = 1.0f;
    Counts counts;
    Tween tween = Float(0.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.4f);
    Count(tween, counts);
    Step(2);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(counts.start, 0);
    value = 0.5f; // changed while the tween waits out its delay
    Step(2);      // the delay ends: the tween starts at 0.5
    EXPECT_EQ(counts.start, 1);
    // The delay takes up the whole of these four frames, so no time is left over to move the value
    // yet.
    EXPECT_NEAR(value, 0.5f, 1e-5f);
    Step(1);
    // A tenth of the way from 0.5 to 0. Had the start been read when the tween was made, the value
    // would now be 0.9.
    EXPECT_NEAR(value, 0.45f, 1e-5f);
    Step(10);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_EQ(counts.complete, 1);
}

struct EndRow {
    const char* name;
    bool autoKill;
    // A plain function pointer, so the lambdas in the rows can work only on the handle they are
    // given.
    void (*end)(Tween&);
    float value; // after ending at 0.2 of a 0 -> 10 linear second
    int completes;
    int kills;
    bool active;
};

TEST_F(TweenBasics, KillLeavesTheValueWhereItStandsAndCompleteJumpsToTheEnd) {
    const std::vector<EndRow> rows = {
        {"Kill()", true, [](Tween& t) { t.Kill(); }, 2.0f, 0, 1, false},
        {"Kill(true)", true, [](Tween& t) { t.Kill(true); }, 10.0f, 1, 1, false},
        {"Complete()", true, [](Tween& t) { t.Complete(); }, 10.0f, 1, 1, false},
        {"Complete() without auto-kill", false, [](Tween& t) { t.Complete(); }, 10.0f, 1, 0, true},
    };
    for (const EndRow& row : rows) {
        // Each row starts without tweens from the one before, and its counters belong to this pass
        // alone.
        testing::ResetEngine();
        value = 0.0f;
        Counts counts;
        Tween tween = Float(10.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(row.autoKill);
        Count(tween, counts);
        // Two frames bring the value to 2, the figure the plain kill must leave untouched.
        Step(2);
        row.end(tween);
        EXPECT_NEAR(value, row.value, 1e-5f) << row.name;
        EXPECT_EQ(counts.complete, row.completes) << row.name;
        EXPECT_EQ(counts.kill, row.kills) << row.name;
        EXPECT_EQ(tween.IsActive(), row.active) << row.name;
        // Nothing changes afterwards, whatever is called on the handle.
        tween.Kill(true);
        tween.Complete();
        tween.Kill();
        Step(10);
        EXPECT_NEAR(value, row.value, 1e-5f) << row.name;
        EXPECT_EQ(counts.complete, row.completes) << row.name;
        // The tween without auto-kill is still active after its completion, so the later kill
        // raises its count from 0 to 1. Its completion count stays at 1 although that kill asks
        // for completion again.
        EXPECT_EQ(counts.kill, row.active ? 1 : row.kills) << row.name;
    }
}

TEST_F(TweenBasics, EveryMethodOfADeadHandleDoesNothing) {
    Tween tween = Float(1.0f, 0.1f);
    // One frame is the whole duration, so auto-kill has ended the tween and the handle is dead
    // from here on.
    Step(1);
    ASSERT_FALSE(tween.IsActive());
    Tween copy = tween;
    // Every setter must still return a usable handle, or the chain would break. If the callback
    // were ever run, its exception would be logged and the count at the end would not be zero.
    copy.SetEase(Ease::InBack, 2.0f).SetDelay(1.0f).SetLoops(3).SetUnscaled().SetRelative().OnComplete([] {
        throw std::logic_error("never called");
    });
    copy.Restart();
    copy.Play();
    copy.Pause();
    Step(20);
    EXPECT_FALSE(copy.IsActive());
    EXPECT_FALSE(copy.IsPlaying());
    EXPECT_EQ(copy.Elapsed(), 0.0f);
    EXPECT_EQ(copy.Duration(), 0.0f);
    EXPECT_EQ(copy.target(), nullptr);
    // A handle that never had a tween must behave like one whose tween has died.
    Tween never;
    never.Kill(true);
    EXPECT_FALSE(never.IsActive());
    EXPECT_EQ(log.Count(LogLevel::Exception), 0u);
}

struct LoopRow {
    const char* name;
    LoopType type;
    float afterOne;  // position 0.05 of loop 0
    float afterFive; // position 0.05 of loop 1
    float final;
};

TEST_F(TweenBasics, LoopsRestartYoyoAndIncrement) {
    // Each loop lasts 0.2 seconds, so 0.05 into one is a quarter of the way. In the second loop,
    // restart repeats 0.25, yoyo runs backwards from 1 to 0.75, and incremental builds on the
    // first loop's end to reach 1.25.
    const std::vector<LoopRow> rows = {
        {"restart", LoopType::Restart, 0.25f, 0.25f, 1.0f},
        {"yoyo", LoopType::Yoyo, 0.25f, 0.75f, 1.0f},
        {"incremental", LoopType::Incremental, 0.25f, 1.25f, 3.0f},
    };
    for (const LoopRow& row : rows) {
        testing::ResetEngine();
        value = 0.0f;
        Counts counts;
        Tween tween = Float(1.0f, 0.2f).SetEase(Ease::Linear).SetLoops(3, row.type);
        Count(tween, counts);
        Step(1, 0.05f);
        EXPECT_NEAR(value, row.afterOne, 1e-4f) << row.name;
        Step(4, 0.05f);
        EXPECT_NEAR(value, row.afterFive, 1e-4f) << row.name;
        // Thirteen frames make 0.65 seconds, just past three loops. The third yoyo loop runs
        // forwards again and so ends at 1, while incremental has added 1 three times.
        Step(8, 0.05f);
        EXPECT_NEAR(value, row.final, 1e-5f) << row.name;
        // The last loop counts as a step too, next to the single completion; start is not repeated
        // for each loop.
        EXPECT_EQ(counts.step, 3) << row.name;
        EXPECT_EQ(counts.complete, 1) << row.name;
        EXPECT_EQ(counts.start, 1) << row.name;
    }
}

TEST_F(TweenBasics, AnEvenYoyoEndsAtItsStart) {
    // The second loop runs back to 0, so the tween completes at its start value and not at the end
    // it was given.
    Tween tween = Float(1.0f, 0.2f).SetLoops(2, LoopType::Yoyo);
    Step(5);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenBasics, AnEndlessLoopNeverCompletes) {
    Counts counts;
    Tween tween = Float(1.0f, 0.2f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    Count(tween, counts);
    // Five seconds at 0.2 seconds a loop make 25 loops.
    Step(100, 0.05f);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_EQ(counts.step, 25);
    EXPECT_EQ(tween.CompletedLoops(), 25);
    EXPECT_EQ(counts.complete, 0);
    EXPECT_EQ(tween.Duration(), std::numeric_limits<float>::infinity());
    tween.Complete(); // an endless tween has no end
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(counts.complete, 0);
    // Completion is asked for, but there is no end to jump to, so only the kill takes effect.
    tween.Kill(true);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(counts.complete, 0);
    EXPECT_EQ(counts.kill, 1);
}

TEST_F(TweenBasics, ACompletionCallbackRunsOnceWhateverItCalls) {
    int completes = 0;
    // Declared before it is assigned because the callback captures it by reference; the callback
    // first runs in a later frame, when the handle is set.
    Tween tween;
    tween = Float(1.0f, 0.2f).OnComplete([&completes, &tween] {
        ++completes;
        tween.Complete();
        tween.Kill(true);
    });
    Step(5);
    EXPECT_EQ(completes, 1);

    // Completed from outside, then killed with completion (a hop replaced by the next one).
    int again = 0;
    Tween other = Float(1.0f, 1.0f).OnComplete([&again] { ++again; });
    Step(1);
    // Auto-kill ends the tween as part of completing it, so the kill on the next line meets a dead
    // handle and must not complete it a second time.
    other.Complete();
    other.Kill(true);
    EXPECT_EQ(again, 1);
}

TEST_F(TweenBasics, ARestartInsideTheCompletionCallbackIsKept) {
    int completes = 0;
    Tween tween;
    tween = Float(1.0f, 0.2f).SetEase(Ease::Linear).OnComplete([&completes, &tween] {
        if (++completes == 1)
            tween.Restart();
    });
    // The second frame completes the tween, and the restart in its callback has to win over the
    // auto-kill that would follow. It also puts the value back to 0 in that same frame.
    Step(2);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(tween.IsPlaying()) << "not auto-killed after the restart";
    EXPECT_NEAR(value, 0.0f, 1e-5f) << "back at the start";
    // The restarted run gets a full frame: 0.1 of 0.2 seconds is half the way.
    Step(1);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    Step(1);
    EXPECT_EQ(completes, 2);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenBasics, ScaledTweensStopAtTimeScaleZeroAndUnscaledOnesRunOn) {
    float unscaledValue = 0.0f;
    Float(1.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::To([&] { return unscaledValue; }, [&](float v) { unscaledValue = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUnscaled();
    Time::SetTimeScale(0.0f);
    Step(5);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_NEAR(unscaledValue, 0.5f, 1e-5f);
    Time::SetTimeScale(2.0f);
    // At double speed one frame counts as 0.2 seconds for the scaled tween, which had not moved
    // until now.
    Step(1);
    EXPECT_NEAR(value, 0.2f, 1e-5f);
}

TEST_F(TweenBasics, ATweenWhoseTargetWasDestroyedDiesSilently) {
    for (bool immediate : {true, false}) {
        testing::ResetEngine();
        GameObject* go = GameObject::Create("Mover");
        Counts counts;
        Tween tween = Tweens::Move(go->transform(), Vector3(10.0f, 0.0f, 0.0f), 1.0f);
        Count(tween, counts);
        Step(2);
        ASSERT_EQ(counts.update, 2);
        if (immediate)
            Object::DestroyImmediate(go);
        else
            Object::Destroy(go); // at the end of this frame
        Step(3);
        EXPECT_FALSE(tween.IsActive());
        // Immediate destruction stops the updates at 2. The deferred one leaves the object alive
        // until the end of the frame, so the tween gets one more. In neither case does the
        // complete or kill callback run.
        EXPECT_EQ(counts.update, immediate ? 2 : 3);
        EXPECT_EQ(counts.complete, 0);
        EXPECT_EQ(counts.kill, 0);
        EXPECT_EQ(Tweens::ActiveCount(), 0u);
    }
}

TEST_F(TweenBasics, KillByTargetKillsEveryTweenOfThatTarget) {
    Transform& a = GameObject::Create("A")->transform();
    Transform& b = GameObject::Create("B")->transform();
    Tween moveA = Tweens::Move(a, Vector3(1.0f, 0.0f, 0.0f), 1.0f);
    Tween scaleA = Tweens::Scale(a, 2.0f, 1.0f);
    Tween moveB = Tweens::Move(b, Vector3(1.0f, 0.0f, 0.0f), 1.0f);
    Step(1);
    EXPECT_TRUE(Tweens::IsTweening(&a));
    // Returns how many tweens it killed. Asking for completion makes the scale jump to 2 first,
    // and the tween of the other transform is left alone.
    EXPECT_EQ(Tweens::Kill(&a, true), 2);
    EXPECT_FALSE(moveA.IsActive());
    EXPECT_FALSE(scaleA.IsActive());
    EXPECT_TRUE(moveB.IsActive());
    EXPECT_FALSE(Tweens::IsTweening(&a));
    EXPECT_TRUE(Tweens::IsTweening(&b));
    EXPECT_FLOAT_EQ(a.localScale().x, 2.0f) << "completed";
    EXPECT_EQ(Tweens::Kill(&a), 0);
}

TEST_F(TweenBasics, TweensOnOnePropertyAreAppliedInCreationOrder) {
    Tween up = Float(10.0f, 1.0f).SetEase(Ease::Linear);
    Tween down = Float(-10.0f, 1.0f).SetEase(Ease::Linear);
    // In the first pass `up` writes 1 before `down` starts, so `down` starts from 1; the later one writes last.
    Step(1);
    // The later tween covers 11 units, from 1 to -10, so a tenth of the way is 1 - 1.1 = -0.1. The
    // 1 written by the earlier tween in this frame is overwritten.
    EXPECT_NEAR(value, 1.0f - 11.0f * 0.1f, 1e-5f);
    Step(1);
    EXPECT_NEAR(value, 1.0f - 11.0f * 0.2f, 1e-5f);
    down.Kill();
    Step(1);
    // Three frames of its own make 3. The start value is read once, so what the other tween wrote
    // in between does not shift it.
    EXPECT_NEAR(value, 3.0f, 1e-5f) << "the earlier tween still runs on its own timeline";
    EXPECT_TRUE(up.IsActive());
}

TEST_F(TweenBasics, AThrowingCallbackIsLoggedAndTheTweenRunsOn) {
    int updates = 0;
    Float(1.0f, 0.3f).OnUpdate([&updates] {
        ++updates;
        throw std::runtime_error("update failed");
    });
    // One frame more than the duration: three updates, three throws and three log lines, and none
    // after the end.
    Step(4);
    EXPECT_EQ(updates, 3);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(log.Count(LogLevel::Exception, "update failed"), 3u);
}

TEST_F(TweenBasics, APausedTweenHoldsUntilPlayed) {
    Tween tween = Float(1.0f, 1.0f).SetEase(Ease::Linear);
    Step(2);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_TRUE(tween.IsActive());
    Step(5);
    EXPECT_NEAR(value, 0.2f, 1e-5f);
    tween.Play();
    Step(1);
    EXPECT_NEAR(value, 0.3f, 1e-5f);
    // Elapsed time leaves out the five paused frames: two before the pause and one after.
    EXPECT_NEAR(tween.Elapsed(), 0.3f, 1e-5f);
}

TEST_F(TweenBasics, ARelativeTweenAddsItsEndToTheStart) {
    value = 5.0f;
    Float(2.0f, 0.2f).SetRelative();
    Step(3);
    // The end is taken as an offset from the start value, 5 + 2.
    EXPECT_FLOAT_EQ(value, 7.0f);
}

TEST_F(TweenBasics, AGetterThatThrowsKillsItsTweenWithOneLogLine) {
    // The return type is spelled out because a body that only throws would otherwise be deduced as
    // void. The tween dies at the first throw, so three frames give one log line and not three.
    Tween tween = Tweens::To([]() -> float { throw std::runtime_error("getter failed"); }, [](float) {}, 1.0f, 1.0f);
    Step(3);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(log.Count(LogLevel::Exception, "getter failed"), 1u);
}

} // namespace
} // namespace engine
