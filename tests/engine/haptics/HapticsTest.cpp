/*
 * Checks the static Haptics interface from two sides: the list of recorded events, and the motor
 * commands that reach a sink. The fixture installs a sink that appends each command with the
 * unscaled time of its arrival, so a test can play effects, run frames and then compare what
 * arrived and when. Both lists accumulate, so tests clear them between steps before counting. The
 * last test runs without the fixture and looks at the recorder alone.
 */
#include "EngineTest.h"

#include "engine/core/Time.h"
#include "engine/haptics/Haptics.h"

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::HapticEventKind;
using engine::HapticPreset;
using engine::Haptics;

struct Command {
    float low;
    float high;
    float seconds;
    float time;
};

class HapticsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Haptics::SetMotorSink([this](float low, float high, float seconds) {
            // The stamp uses unscaled time because the pattern test sets the time scale to zero,
            // where scaled time could not tell one pulse from the next.
            commands.push_back({low, high, seconds, engine::Time::unscaledTime()});
        });
    }
    std::vector<Command> commands;
};

TEST_F(HapticsTest, RecorderKeepsWhatWasPlayedWithItsTime) {
    Frames(3);
    Haptics::Play(HapticPreset::MediumImpact);
    Haptics::PlayConstant(0.25f, 1.0f, 0.05f);
    Haptics::Stop();

    const auto& events = Haptics::Recorded();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, HapticEventKind::Preset);
    EXPECT_EQ(events[0].preset, HapticPreset::MediumImpact);
    EXPECT_GT(events[0].duration, 0.0f);
    // No frame runs between the plays and these checks, so the current frame count and time are
    // still those of the recorded event.
    EXPECT_EQ(events[0].frame, engine::Time::frameCount());
    EXPECT_FLOAT_EQ(events[0].time, engine::Time::time());
    EXPECT_EQ(events[1].kind, HapticEventKind::Constant);
    EXPECT_EQ(events[1].amplitude, 0.25f);
    EXPECT_EQ(events[1].frequency, 1.0f);
    EXPECT_EQ(events[1].duration, 0.05f);
    EXPECT_EQ(events[2].kind, HapticEventKind::Stop);

    Haptics::ClearRecorded();
    EXPECT_TRUE(Haptics::Recorded().empty());
    Haptics::Play(HapticPreset::Selection);
    engine::testing::ResetEngine();
    EXPECT_TRUE(Haptics::Recorded().empty()) << "a world reset clears the recorder";
}

TEST_F(HapticsTest, VibrationsWithoutPositiveDurationDoNothing) {
    // NaN is in the list because it compares false with everything: a guard written as seconds <=
    // 0 would let it through.
    for (const float seconds : {0.0f, -0.05f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(seconds);
        Haptics::PlayConstant(1.0f, 0.5f, seconds);
        EXPECT_TRUE(Haptics::Recorded().empty());
        EXPECT_TRUE(commands.empty());
    }
}

TEST_F(HapticsTest, AmplitudeAndFrequencyDriveTheTwoMotors) {
    struct Case {
        float amplitude, frequency, low, high;
    };
    // The expected values fit low = amplitude * min(1, 2 * (1 - frequency)) and high = amplitude *
    // min(1, 2 * frequency). At frequency 0.25 that gives min(1, 1.5) = 1 for the heavy motor and
    // 0.5 for the light one.
    const std::vector<Case> cases = {
        {1.0f, 0.0f, 1.0f, 0.0f},  // low frequency: the heavy motor alone
        {1.0f, 1.0f, 0.0f, 1.0f},  // high frequency: the light motor alone
        {0.5f, 0.5f, 0.5f, 0.5f},  // the middle drives both at the amplitude
        {1.0f, 0.25f, 1.0f, 0.5f}, //
        {2.0f, -1.0f, 1.0f, 0.0f}, // out-of-range inputs are clamped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.amplitude) + " / " + std::to_string(c.frequency));
        // Leaves just this case's command in the list, so index 0 below is the right one. The
        // recorder is not cleared and keeps growing.
        commands.clear();
        Haptics::PlayConstant(c.amplitude, c.frequency, 0.2f);
        ASSERT_EQ(commands.size(), 1u);
        EXPECT_FLOAT_EQ(commands[0].low, c.low);
        EXPECT_FLOAT_EQ(commands[0].high, c.high);
        EXPECT_FLOAT_EQ(commands[0].seconds, 0.2f);
    }
    // The last event comes from the last case, which asked for 2.0, so 1.0 shows the clamp happens
    // before recording. Reordering the cases would weaken this check.
    EXPECT_EQ(Haptics::Recorded().back().amplitude, 1.0f) << "the recorder keeps the clamped amplitude";
}

TEST_F(HapticsTest, PresetPatternsPlayTheirPulsesOnTimeEvenWithTimeStopped) {
    engine::Time::SetTimeScale(0.0f); // pulses follow unscaled time
    Frames(1);
    const auto& pattern = Haptics::Pattern(HapticPreset::Failure);
    ASSERT_EQ(pattern.size(), 3u);
    // Read before Play with no frame in between, so the differences below count from the moment
    // the pattern began.
    const float start = engine::Time::unscaledTime();
    Haptics::Play(HapticPreset::Failure);
    ASSERT_EQ(commands.size(), 1u) << "the first pulse starts at once";
    // The frames must outlast the delay of the last pulse, or the count below falls short.
    Frames(60);
    ASSERT_EQ(commands.size(), pattern.size());
    for (std::size_t i = 1; i < pattern.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(commands[i].time - start, pattern[i].delay - 1e-4f);
        // The window is one and a half frames at 90 frames per second, about 0.0167 s. A pulse
        // with a delay of 0.1 s may arrive from 0.0999 s up to just under 0.1167 s.
        EXPECT_LT(commands[i].time - start, pattern[i].delay + 1.5f / 90.0f) << "late by more than a frame";
        EXPECT_FLOAT_EQ(commands[i].seconds, pattern[i].duration);
    }
}

TEST_F(HapticsTest, ANewEffectOrStopCutsThePatternStillPlaying) {
    Haptics::Play(HapticPreset::Success);
    Haptics::PlayConstant(0.3f, 0.3f, 0.5f);
    Frames(60);
    // One command is the first pulse of Success and the other is the constant vibration. A third
    // would be a pending pulse that outlived the new effect.
    ASSERT_EQ(commands.size(), 2u) << "the second pulse of Success must not follow the constant vibration";
    EXPECT_FLOAT_EQ(commands[1].seconds, 0.5f);

    commands.clear();
    Haptics::Play(HapticPreset::Warning);
    Haptics::Stop();
    Frames(60);
    // The first pulse of Warning, then the all-zero command that Stop sends to silence both
    // motors.
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[1].low, 0.0f);
    EXPECT_EQ(commands[1].high, 0.0f);
    EXPECT_EQ(commands[1].seconds, 0.0f);
}

TEST_F(HapticsTest, DisabledHapticsPlayAndRecordNothing) {
    Haptics::Play(HapticPreset::Success);
    // Drops the first pulse of Success, so the single command counted next can only come from
    // SetEnabled(false).
    commands.clear();
    Haptics::SetEnabled(false);
    ASSERT_EQ(commands.size(), 1u) << "disabling stops the motors";
    EXPECT_EQ(commands[0].seconds, 0.0f);
    Haptics::ClearRecorded();
    commands.clear();

    Haptics::Play(HapticPreset::HeavyImpact);
    Haptics::PlayConstant(1.0f, 1.0f, 1.0f);
    // Gives a leftover pulse of the interrupted Success pattern time to show up, besides the two
    // calls made while disabled.
    Frames(30);
    EXPECT_TRUE(Haptics::Recorded().empty());
    EXPECT_TRUE(commands.empty());

    Haptics::SetEnabled(true);
    Haptics::Play(HapticPreset::HeavyImpact);
    EXPECT_EQ(Haptics::Recorded().size(), 1u);
    EXPECT_EQ(commands.size(), 1u);
}

TEST_F(HapticsTest, EveryPresetHasAPatternOfValidPulses) {
    std::set<std::string> names;
    // Relies on the presets being numbered from 0 without gaps and on SoftImpact being the last. A
    // preset added after it is not visited until this bound moves.
    for (int i = 0; i <= static_cast<int>(HapticPreset::SoftImpact); ++i) {
        const auto preset = static_cast<HapticPreset>(i);
        SCOPED_TRACE(std::string(engine::HapticPresetName(preset)));
        names.insert(std::string(engine::HapticPresetName(preset)));
        const auto& pattern = Haptics::Pattern(preset);
        ASSERT_FALSE(pattern.empty());
        // A zero delay on the first pulse is what lets Play send a command at once, which other
        // tests count on before running a frame.
        EXPECT_EQ(pattern.front().delay, 0.0f);
        for (const auto& pulse : pattern) {
            EXPECT_GT(pulse.amplitude, 0.0f);
            EXPECT_LE(pulse.amplitude, 1.0f);
            EXPECT_GT(pulse.duration, 0.0f);
        }
    }
    // The set merges equal names, so nine entries prove both the number of presets and that no two
    // share a name.
    EXPECT_EQ(names.size(), 9u);
}

TEST(HapticsDeviceTest, WithoutSdlItOnlyRecords) {
    engine::testing::ResetEngine();
    EXPECT_FALSE(Haptics::hasDevice());
    Haptics::Play(HapticPreset::RigidImpact);
    Haptics::PlayConstant(0.5f, 0.5f, 0.1f);
    EXPECT_EQ(Haptics::Recorded().size(), 2u);
    // Clears the two recorded events, since the recorder is static and would otherwise carry them
    // beyond this test.
    engine::testing::ResetEngine();
}

} // namespace
