#pragma once
// Haptic feedback: named preset patterns and constant vibrations. Played on a rumbling game controller through SDL
// when one is open; every played effect is also kept by a recorder that tests read.
#include <functional>
#include <string_view>
#include <vector>

namespace engine {

enum class HapticPreset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact
};

std::string_view HapticPresetName(HapticPreset preset);

// One pulse of a pattern: it starts `delay` seconds after the pattern and lasts `duration` seconds.
struct HapticPulse {
    float delay;
    float amplitude; // 0..1
    float frequency; // 0..1: low (heavy rumble motor) to high (light buzz motor)
    float duration;
};

enum class HapticEventKind { Preset, Constant, Stop };

struct HapticEvent {
    HapticEventKind kind;
    HapticPreset preset; // Preset events only
    float amplitude;     // Constant events only
    float frequency;     // Constant events only
    float duration;      // Constant events: the vibration's length; Preset events: the pattern's length
    float time;          // Time::time() when it was played
    int frame;           // Time::frameCount() when it was played
};

class Haptics {
public:
    static void Play(HapticPreset preset);
    // A vibration of `durationSeconds`; zero, negative or NaN durations do nothing. Amplitude and frequency are
    // clamped to 0..1. A new effect replaces whatever is still playing.
    static void PlayConstant(float amplitude01, float frequency01, float durationSeconds);
    static void Stop();

    // Disabled, nothing plays or is recorded; disabling stops what plays.
    static void SetEnabled(bool enabled);
    static bool enabled();

    static const std::vector<HapticPulse>& Pattern(HapticPreset preset);

    static const std::vector<HapticEvent>& Recorded();
    static void ClearRecorded();

    // Motor commands: low and high motor strength 0..1 for `seconds` (0 stops both). When a sink is set it
    // receives them in place of the device; an empty function gives them back to the device.
    using MotorSink = std::function<void(float low, float high, float seconds)>;
    static void SetMotorSink(MotorSink sink);
    // Whether a rumbling device is open (always false before SDL's game-controller subsystem is up).
    static bool hasDevice();
};

} // namespace engine
