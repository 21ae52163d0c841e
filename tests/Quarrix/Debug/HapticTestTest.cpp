// The authored haptics test panel (scenes/HapticTest): its buttons labelled and bound to the methods their names
// say, the duration label and the vibrations it gates, and the repeated presets spaced by the duration.
#include "EngineTest.h"

#include "Project/Quarrix/Debug/HapticTest.h"

#include "engine/content/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/haptics/Haptics.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>

namespace Project::Quarrix {
namespace {

using engine::HapticEvent;
using engine::HapticEventKind;
using engine::HapticPreset;
using engine::Haptics;

// Loads the authored panel scene and works it as a user would: the tests press buttons found by
// name under Canvas/Panel, then read the labels, the log and the recorded haptic events. The panel
// keeps its duration between presses, so the order of presses within a test matters.
class HapticTestPanelTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // An in-memory store, opened before the scene loads, so the panel does not depend on
        // preferences saved on disk.
        engine::PlayerPrefs::Open(":memory:");
        engine::AssetDatabase::LoadScene("scenes/HapticTest");
        panel = engine::World::Get().FindObjectOfType<HapticTest>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can rely on
        // the panel being there.
        ASSERT_NE(panel, nullptr);
        // One frame lets the panel start up; whatever was recorded until then is dropped, so the
        // tests count only their own events.
        Frames(1);
        Haptics::ClearRecorded();
    }

    // Returns a reference, so there is no null to hand back and ASSERT macros need a void
    // function; a missing object or button therefore throws, which GoogleTest reports as a failure
    // of the running test.
    static engine::Button& ButtonAt(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Find("Canvas/Panel/" + name);
        if (!object || !object->GetComponent<engine::Button>())
            throw std::runtime_error("no button " + name);
        return *object->GetComponent<engine::Button>();
    }
    static std::string LabelOf(const std::string& name) {
        return ButtonAt(name).GetComponentInChildren<engine::Text>()->text();
    }
    static std::string DurationLabel() {
        return engine::GameObject::Find("Canvas/Panel/Duration/Label")->GetComponent<engine::Text>()->text();
    }
    // Counts one kind of event, so constant vibrations and presets can be checked separately
    // within the same recording.
    static int Count(HapticEventKind kind) {
        int n = 0;
        for (const HapticEvent& e : Haptics::Recorded())
            n += e.kind == kind ? 1 : 0;
        return n;
    }

    HapticTest* panel = nullptr;
};

TEST_F(HapticTestPanelTest, TheButtonsAreLabelledInOrderAndTheDurationIsShown) {
    // Object names have no space and labels do: Preset3 must read "Preset 3".
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(LabelOf("Preset" + std::to_string(i)), "Preset " + std::to_string(i));
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(LabelOf("Custom" + std::to_string(i)), "Custom " + std::to_string(i));
    // The starting duration in seconds, shown with two decimals; the other tests count their steps
    // from it.
    EXPECT_EQ(DurationLabel(), "0.05");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(HapticTestPanelTest, EveryButtonPlaysWhatItsMethodSaysAndLogsItsName) {
    // With `preset` set, amplitude and frequency are not looked at; with std::nullopt, one
    // constant vibration with those two values is expected.
    struct Case {
        const char* button;
        const char* logText;
        std::optional<HapticPreset> preset; // a preset, played `times` times
        int times;
        float amplitude; // otherwise a constant vibration
        float frequency;
    };
    // Custom1 to Custom3 expect identical vibrations, so only the log text tells these rows apart.
    // Custom9 to Custom12 are the repeated presets.
    const Case cases[] = {
        {"Preset1", "HapticTest1", HapticPreset::SoftImpact, 1, 0, 0},
        {"Preset2", "HapticTest2", HapticPreset::LightImpact, 1, 0, 0},
        {"Preset3", "HapticTest3", HapticPreset::MediumImpact, 1, 0, 0},
        {"Preset4", "HapticTest4", HapticPreset::HeavyImpact, 1, 0, 0},
        {"Preset5", "HapticTest5", HapticPreset::Success, 1, 0, 0},
        {"Preset6", "HapticTest6", HapticPreset::Warning, 1, 0, 0},
        {"Preset7", "HapticTest7", HapticPreset::Failure, 1, 0, 0},
        {"Preset8", "HapticTest8", HapticPreset::RigidImpact, 1, 0, 0},
        {"Custom1", "CustomHapticTest1", std::nullopt, 1, 0.1f, 0.1f},
        {"Custom2", "CustomHapticTest2", std::nullopt, 1, 0.1f, 0.1f},
        {"Custom3", "CustomHapticTest3", std::nullopt, 1, 0.1f, 0.1f},
        {"Custom4", "CustomHapticTest4", std::nullopt, 1, 1.0f, 0.1f},
        {"Custom5", "CustomHapticTest5", std::nullopt, 1, 0.1f, 1.0f},
        {"Custom6", "CustomHapticTest6", std::nullopt, 1, 0.5f, 0.5f},
        {"Custom7", "CustomHapticTest7", std::nullopt, 1, 0.25f, 1.0f},
        {"Custom8", "CustomHapticTest8", std::nullopt, 1, 1.0f, 0.25f},
        {"Custom9", "CustomHapticTest9", HapticPreset::MediumImpact, 2, 0, 0},
        {"Custom10", "CustomHapticTest10", HapticPreset::MediumImpact, 3, 0, 0},
        {"Custom11", "CustomHapticTest11", HapticPreset::MediumImpact, 4, 0, 0},
        {"Custom12", "CustomHapticTest12", HapticPreset::HeavyImpact, 2, 0, 0},
    };
    for (const Case& c : cases) {
        Haptics::ClearRecorded();
        ButtonAt(c.button).Press();
        // About a third of a second, enough for the longest row: four presets 0.05 s apart end at
        // about 0.15 s.
        Frames(30);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, c.logText)) << c.button;
        const auto& played = Haptics::Recorded();
        // An exact count also catches extra events. ASSERT ends the whole test here, so later rows
        // do not run after a wrong count.
        ASSERT_EQ(static_cast<int>(played.size()), c.times) << c.button;
        for (const HapticEvent& e : played) {
            if (c.preset) {
                EXPECT_EQ(e.kind, HapticEventKind::Preset) << c.button;
                EXPECT_EQ(e.preset, *c.preset) << c.button;
            } else {
                EXPECT_EQ(e.kind, HapticEventKind::Constant) << c.button;
                EXPECT_FLOAT_EQ(e.amplitude, c.amplitude) << c.button;
                EXPECT_FLOAT_EQ(e.frequency, c.frequency) << c.button;
                // This test never touches the duration, so each vibration lasts the initial 0.05
                // s.
                EXPECT_FLOAT_EQ(e.duration, 0.05f) << c.button;
            }
        }
    }
}

TEST_F(HapticTestPanelTest, ADurationOfZeroOrBelowIsShownButPlaysNoVibration) {
    // One press is a step of 0.05, which takes the initial 0.05 to exactly the zero case.
    ButtonAt("Decrease").Press();
    EXPECT_EQ(DurationLabel(), "0.00");
    ButtonAt("Custom1").Press();
    EXPECT_EQ(Count(HapticEventKind::Constant), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "CustomHapticTest1")) << "the button still reports itself";

    ButtonAt("Decrease").Press();
    EXPECT_EQ(DurationLabel(), "-0.05") << "no lower bound";
    ButtonAt("Custom4").Press();
    EXPECT_EQ(Count(HapticEventKind::Constant), 0);

    // Repeated presets still play, back to back.
    ButtonAt("Custom9").Press();
    // With a duration of -0.05 there is no real wait between the two presets, so three frames are
    // enough for both.
    Frames(3);
    EXPECT_EQ(Count(HapticEventKind::Preset), 2);

    // Four steps up from -0.05 pass 0.00, 0.05 and 0.10 and end at 0.15, so vibrations play again.
    for (int i = 0; i < 4; ++i)
        ButtonAt("Increase").Press();
    EXPECT_EQ(DurationLabel(), "0.15");
    ButtonAt("Custom6").Press();
    // No frame is run first: a constant vibration is recorded during the press itself.
    ASSERT_EQ(Count(HapticEventKind::Constant), 1);
    // Compared with a tolerance because the duration is the result of repeated float steps.
    EXPECT_NEAR(Haptics::Recorded().back().duration, 0.15f, 1e-5f);
}

TEST_F(HapticTestPanelTest, RepeatedPresetsAreSpacedByTheDuration) {
    // Three steps from the initial 0.05 give 0.20, a gap many frames long that is easy to measure.
    for (int i = 0; i < 3; ++i)
        ButtonAt("Increase").Press();
    ASSERT_EQ(DurationLabel(), "0.20");
    ButtonAt("Custom10").Press();
    Frames(60);
    const auto& played = Haptics::Recorded();
    ASSERT_EQ(played.size(), 3u);
    const float frame = 1.0f / 90.0f;
    // Each wait can overrun by up to a frame, so the tolerance grows with the waits: one frame for
    // the second event, two for the third.
    EXPECT_NEAR(played[1].time - played[0].time, 0.2f, frame + 1e-4f);
    EXPECT_NEAR(played[2].time - played[0].time, 0.4f, 2 * frame + 1e-4f);

    // Pressing again while a sequence runs starts a second one alongside.
    Haptics::ClearRecorded();
    ButtonAt("Custom12").Press();
    // Five frames are about 0.06 s, less than the 0.20 s gap, so the first sequence is still
    // waiting for its second preset when the next press comes.
    Frames(5);
    ButtonAt("Custom12").Press();
    Frames(60);
    // Two presses with two presets each: the second press neither cancels the first sequence nor
    // is ignored.
    EXPECT_EQ(Count(HapticEventKind::Preset), 4);
}

} // namespace
} // namespace Project::Quarrix
