#pragma once
// A developer panel for trying haptic feedback on a device: buttons for the named presets, constant vibrations of
// set amplitude and frequency lasting Duration seconds, presets repeated with Duration as the gap, and two buttons
// that raise and lower Duration. Every button also logs its own name. The scene binds the buttons to the methods.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/haptics/Haptics.h"
#include "engine/task/Task.h"

#include <vector>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Project::Quarrix {

class HapticTest : public engine::Component {
public:
    // The step of IncreaseDuration / DecreaseDuration.
    static constexpr float kDurationStep = 0.05f;

    // Seconds: the length of a constant vibration and the gap between repeated presets.
    float Duration = 0.05f;

    void IncreaseDuration();
    void DecreaseDuration();

    void HapticTest1();
    void HapticTest2();
    void HapticTest3();
    void HapticTest4();
    void HapticTest5();
    void HapticTest6();
    void HapticTest7();
    void HapticTest8();

    void CustomHapticTest1();
    void CustomHapticTest2();
    void CustomHapticTest3();
    void CustomHapticTest4();
    void CustomHapticTest5();
    void CustomHapticTest6();
    void CustomHapticTest7();
    void CustomHapticTest8();
    void CustomHapticTest9();
    void CustomHapticTest10();
    void CustomHapticTest11();
    void CustomHapticTest12();

    void Awake() override;
    void Serialize(engine::Fields& f) override;

private:
    void ShowDuration();
    void Preset(engine::HapticPreset preset, const char* name);
    // A vibration of Duration seconds; nothing plays when Duration is not positive.
    void Constant(float amplitude, float frequency, const char* name);
    void Repeated(engine::HapticPreset preset, int count, const char* name);
    engine::Task<> RepeatAsync(engine::HapticPreset preset, int count);

    engine::Ref<engine::Text> m_DurationText;
    std::vector<engine::Ref<engine::Button>> m_PresetButtons;
    std::vector<engine::Ref<engine::Button>> m_CustomButtons;
};

} // namespace Project::Quarrix
