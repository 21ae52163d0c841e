/*
 * Backs a test panel whose button methods funnel into three helpers, Preset, Constant and
 * Repeated; each plays in its own way and logs the name it is given. Awake shows the starting
 * duration and numbers the buttons. Duration serves both as the length of constant vibrations and
 * as the gap between repeats, and it is read at the moment of use, so a change reaches a running
 * sequence at its next gap.
 */
#include "Project/Quarrix/Debug/HapticTest.h"

#include "Novu/Extensions/NumberFormat.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/Log.h"
#include "engine/task/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <cstddef>

// Methods are registered one by one, so a new button method needs its own line here for the scene
// to bind it.
ENGINE_REGISTER_COMPONENT(Project::Quarrix::HapticTest)
ENGINE_REGISTER_METHOD(Project::Quarrix::HapticTest, IncreaseDuration)
ENGINE_REGISTER_METHOD(Project::Quarrix::HapticTest, DecreaseDuration)
ENGINE_REGISTER_METHOD(Project::Quarrix::HapticTest, HapticTest1)
ENGINE_REGISTER_METHOD(Project::Quarrix::HapticTest, HapticTest2)
ENGINE_REGISTER_METHOD(Project::Quarrix::HapticTest, HapticTest3)
ENGINE_REGISTER_METHOD(Project::Quarrix::HapticTest, HapticTest4)
ENGINE_REGISTER_METHOD(Project::Quarrix::HapticTest, HapticTest5)
ENGINE_REGISTER_METHOD(Project::Quarrix::HapticTest, HapticTest6)
ENGINE_REGISTER_METHOD(Project::Quarrix::HapticTest, HapticTest7)
ENGINE_REGISTER_METHOD(Project::Quarrix::HapticTest, HapticTest8)
ENGINE_REGISTER_METHOD(Project::Quarrix::HapticTest, CustomHapticTest1)
ENGINE_REGISTER_METHOD(Project::Quarrix::HapticTest, CustomHapticTest2)
ENGINE_REGISTER_METHOD(Project::Quarrix::HapticTest, CustomHapticTest3)
ENGINE_REGISTER_METHOD(Project::Quarrix::HapticTest, CustomHapticTest4)
ENGINE_REGISTER_METHOD(Project::Quarrix::HapticTest, CustomHapticTest5)
ENGINE_REGISTER_METHOD(Project::Quarrix::HapticTest, CustomHapticTest6)
ENGINE_REGISTER_METHOD(Project::Quarrix::HapticTest, CustomHapticTest7)
ENGINE_REGISTER_METHOD(Project::Quarrix::HapticTest, CustomHapticTest8)
ENGINE_REGISTER_METHOD(Project::Quarrix::HapticTest, CustomHapticTest9)
ENGINE_REGISTER_METHOD(Project::Quarrix::HapticTest, CustomHapticTest10)
ENGINE_REGISTER_METHOD(Project::Quarrix::HapticTest, CustomHapticTest11)
ENGINE_REGISTER_METHOD(Project::Quarrix::HapticTest, CustomHapticTest12)

namespace Project::Quarrix {

using engine::HapticPreset;

void HapticTest::Serialize(engine::Fields& f) {
    f("m_DurationText", m_DurationText);
    f("m_PresetButtons", m_PresetButtons);
    f("m_CustomButtons", m_CustomButtons);
    f("Duration", Duration);
}

void HapticTest::Awake() {
    ShowDuration();
    // Numbers the buttons by their place in the list, from 1: the third preset button reads
    // "Preset 3". An empty reference, or a button without a text, is passed over but still uses up
    // its number.
    const auto label = [](const std::vector<engine::Ref<engine::Button>>& buttons, const char* format) {
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (const engine::Button* button = buttons[i].get())
                if (engine::Text* text = button->GetComponentInChildren<engine::Text>())
                    text->SetText(fmt::format(fmt::runtime(format), i + 1));
    };
    // The pattern is a parameter of the lambda, so fmt cannot check it at compile time and takes
    // it through fmt::runtime.
    label(m_PresetButtons, "Preset {0}");
    label(m_CustomButtons, "Custom {0}");
}

// Called after every change of Duration, as the text does not follow the field by itself. Two
// decimals are enough to show a step of 0.05.
void HapticTest::ShowDuration() {
    if (engine::Text* text = m_DurationText.get())
        text->SetText(Novu::Extensions::NumberFormat::FormatF(Duration, 2));
}

void HapticTest::IncreaseDuration() {
    Duration += kDurationStep;
    ShowDuration();
}

// There is no lower bound: one press from the default 0.05 gives 0, and Constant then plays
// nothing.
void HapticTest::DecreaseDuration() {
    Duration -= kDurationStep;
    ShowDuration();
}

void HapticTest::Preset(HapticPreset preset, const char* name) {
    engine::Haptics::Play(preset);
    engine::Log::Info(name, this);
}

void HapticTest::Constant(float amplitude, float frequency, const char* name) {
    // The duration can be lowered to zero and below; such a vibration is not played at all.
    if (Duration > 0.0f)
        engine::Haptics::PlayConstant(amplitude, frequency, Duration);
    // Logged even when the vibration was skipped, so the press still shows.
    engine::Log::Info(name, this);
}

// Logs once per press, not once per repeat, and returns without waiting. A second press during a
// sequence starts another beside it.
void HapticTest::Repeated(HapticPreset preset, int count, const char* name) {
    engine::Log::Info(name, this);
    RepeatAsync(preset, count).Forget();
}

// Waits before each play except the first: a count of 3 gives play, gap, play, gap, play.
// Helper::RepeatHaptic differs in also waiting after the last one.
engine::Task<> HapticTest::RepeatAsync(HapticPreset preset, int count) {
    for (int i = 0; i < count; ++i) {
        // The component's own token cancels the wait on destruction, so the loop does not go on to
        // use a destroyed component.
        if (i > 0)
            co_await engine::Delay(Duration, destroyCancellationToken());
        engine::Haptics::Play(preset);
    }
}

// The preset tests pass no length, so Duration has no effect on them.
void HapticTest::HapticTest1() {
    Preset(HapticPreset::SoftImpact, "HapticTest1");
}
void HapticTest::HapticTest2() {
    Preset(HapticPreset::LightImpact, "HapticTest2");
}
void HapticTest::HapticTest3() {
    Preset(HapticPreset::MediumImpact, "HapticTest3");
}
void HapticTest::HapticTest4() {
    Preset(HapticPreset::HeavyImpact, "HapticTest4");
}
void HapticTest::HapticTest5() {
    Preset(HapticPreset::Success, "HapticTest5");
}
void HapticTest::HapticTest6() {
    Preset(HapticPreset::Warning, "HapticTest6");
}
void HapticTest::HapticTest7() {
    Preset(HapticPreset::Failure, "HapticTest7");
}
void HapticTest::HapticTest8() {
    Preset(HapticPreset::RigidImpact, "HapticTest8");
}

void HapticTest::CustomHapticTest1() {
    Constant(0.1f, 0.1f, "CustomHapticTest1");
}
void HapticTest::CustomHapticTest2() {
    Constant(0.1f, 0.1f, "CustomHapticTest2");
}
void HapticTest::CustomHapticTest3() {
    Constant(0.1f, 0.1f, "CustomHapticTest3");
}
// Amplitude comes first, then frequency: this one is strong and low, and the next swaps the two
// values.
void HapticTest::CustomHapticTest4() {
    Constant(1.0f, 0.1f, "CustomHapticTest4");
}
void HapticTest::CustomHapticTest5() {
    Constant(0.1f, 1.0f, "CustomHapticTest5");
}
void HapticTest::CustomHapticTest6() {
    Constant(0.5f, 0.5f, "CustomHapticTest6");
}
void HapticTest::CustomHapticTest7() {
    Constant(0.25f, 1.0f, "CustomHapticTest7");
}
void HapticTest::CustomHapticTest8() {
    Constant(1.0f, 0.25f, "CustomHapticTest8");
}
void HapticTest::CustomHapticTest9() {
    Repeated(HapticPreset::MediumImpact, 2, "CustomHapticTest9");
}
void HapticTest::CustomHapticTest10() {
    Repeated(HapticPreset::MediumImpact, 3, "CustomHapticTest10");
}
// Three plays have two gaps between them, so at the default Duration the last starts about 0.1 s
// after the first.
void HapticTest::CustomHapticTest11() {
    Repeated(HapticPreset::MediumImpact, 4, "CustomHapticTest11");
}
void HapticTest::CustomHapticTest12() {
    Repeated(HapticPreset::HeavyImpact, 2, "CustomHapticTest12");
}

} // namespace Project::Quarrix
