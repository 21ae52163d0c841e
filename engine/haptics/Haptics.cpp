/*
 * Plays haptic patterns on a motor sink or an SDL device and records what was requested. Play and
 * PlayConstant record the request and pass its pulses to Start, which outputs those without delay
 * and queues the rest. Tick runs as a frame hook and outputs queued pulses once they are due. All
 * of this shares one State, which the world's shutdown listener resets.
 */
#include "engine/haptics/Haptics.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

struct ScheduledPulse {
    float due; // unscaled time
    HapticPulse pulse;
};

struct State {
    bool enabled = true;
    std::vector<HapticEvent> recorded;
    std::vector<ScheduledPulse> pending; // in due order
    Haptics::MotorSink sink;
    SDL_GameController* controller = nullptr;
    SDL_Haptic* haptic = nullptr;
};

void ResetForNewWorld();

// Built on first use, so it does not depend on the order of static initialisation; the shutdown
// listener is added once along with it.
State& S() {
    static State state;
    // Tests reset the world between cases; the recorder and any pattern still playing go with it.
    static const int kShutdownListener = World::Get().AddShutdownListener(&ResetForNewWorld);
    (void)kShutdownListener;
    return state;
}

// Presets as short pulse patterns; impacts are one pulse, notifications two or three.
const std::array<std::vector<HapticPulse>, 9>& Patterns() {
    // A pulse lists delay, amplitude, frequency and duration, with times in seconds. Pattern uses
    // the preset's numeric value as the index, so rows must follow the enum's order. Within a row
    // delays must rise, because Tick stops at the first pulse that is not due.
    static const std::array<std::vector<HapticPulse>, 9> patterns = {{
        /* Selection    */ {{0.0f, 0.35f, 0.9f, 0.012f}},
        /* Success      */ {{0.0f, 0.5f, 0.6f, 0.04f}, {0.1f, 0.9f, 0.7f, 0.06f}},
        /* Warning      */ {{0.0f, 0.8f, 0.6f, 0.05f}, {0.15f, 0.5f, 0.5f, 0.05f}},
        /* Failure      */ {{0.0f, 0.7f, 0.5f, 0.05f}, {0.1f, 0.8f, 0.5f, 0.05f}, {0.2f, 1.0f, 0.4f, 0.08f}},
        /* LightImpact  */ {{0.0f, 0.4f, 0.6f, 0.02f}},
        /* MediumImpact */ {{0.0f, 0.65f, 0.5f, 0.03f}},
        /* HeavyImpact  */ {{0.0f, 1.0f, 0.35f, 0.04f}},
        /* RigidImpact  */ {{0.0f, 0.85f, 0.9f, 0.015f}},
        /* SoftImpact   */ {{0.0f, 0.5f, 0.2f, 0.045f}},
    }};
    return patterns;
}

void CloseDevice(State& s) {
    if (s.controller)
        SDL_GameControllerClose(s.controller);
    if (s.haptic)
        SDL_HapticClose(s.haptic);
    s.controller = nullptr;
    s.haptic = nullptr;
}

// Finds a rumbling device; only ever touches SDL subsystems that the platform layer has already started.
void EnsureDevice(State& s) {
    // An unplugged controller is given up first, so that the search below can find another device.
    if (s.controller && !SDL_GameControllerGetAttached(s.controller))
        CloseDevice(s);
    if (s.controller || s.haptic)
        return;
    // Controllers with rumble are preferred, as they have two motors to drive; the plain haptic
    // device is only a fallback.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (!SDL_IsGameController(i))
                continue;
            SDL_GameController* controller = SDL_GameControllerOpen(i);
            if (controller && SDL_GameControllerHasRumble(controller)) {
                s.controller = controller;
                return;
            }
            if (controller)
                SDL_GameControllerClose(controller);
        }
    }
    if (SDL_WasInit(SDL_INIT_HAPTIC) && SDL_NumHaptics() > 0) {
        SDL_Haptic* haptic = SDL_HapticOpen(0);
        if (haptic && SDL_HapticRumbleInit(haptic) == 0) {
            s.haptic = haptic;
            return;
        }
        if (haptic)
            SDL_HapticClose(haptic);
    }
}

Uint16 MotorLevel(float strength) {
    return static_cast<Uint16>(std::lround(std::clamp(strength, 0.0f, 1.0f) * 65535.0f));
}

// A sink takes the place of the hardware entirely: while one is set, no device is searched for or
// opened here.
void Output(State& s, float low, float high, float seconds) {
    if (s.sink) {
        s.sink(low, high, seconds);
        return;
    }
    EnsureDevice(s);
    // Rounded up so that a very short pulse, say 0.0004 seconds, still lasts 1 ms; zero is what
    // stops the motors.
    const auto ms = static_cast<Uint32>(std::ceil(std::max(seconds, 0.0f) * 1000.0f));
    if (s.controller)
        SDL_GameControllerRumble(s.controller, MotorLevel(low), MotorLevel(high), ms);
    else if (s.haptic && ms == 0)
        SDL_HapticRumbleStop(s.haptic);
    else if (s.haptic)
        SDL_HapticRumblePlay(s.haptic, std::max(low, high), ms);
}

// A frequency of 0 drives the low (heavy) motor alone, 1 the high motor alone, 0.5 both at full amplitude.
void OutputPulse(State& s, const HapticPulse& pulse) {
    // Selection has amplitude 0.35 and frequency 0.9, so the low motor gets 0.35 * 0.2 = 0.07 and
    // the high one the full 0.35.
    const float low = pulse.amplitude * std::min(1.0f, 2.0f * (1.0f - pulse.frequency));
    const float high = pulse.amplitude * std::min(1.0f, 2.0f * pulse.frequency);
    Output(s, low, high, pulse.duration);
}

void Start(State& s, const std::vector<HapticPulse>& pattern) {
    // A new pattern replaces what is left of the previous one. Success, for instance, outputs its
    // first pulse at once and queues the second for 0.1 seconds from now.
    s.pending.clear();
    const float now = Time::unscaledTime();
    for (const HapticPulse& pulse : pattern) {
        if (pulse.delay <= 0.0f)
            OutputPulse(s, pulse);
        else
            s.pending.push_back({now + pulse.delay, pulse});
    }
}

void Record(State& s, HapticEventKind kind, HapticPreset preset, float amplitude, float frequency, float duration) {
    s.recorded.push_back({kind, preset, amplitude, frequency, duration, Time::time(), Time::frameCount()});
}

void Tick() {
    State& s = S();
    if (s.pending.empty())
        return;
    const float now = Time::unscaledTime();
    std::size_t due = 0;
    while (due < s.pending.size() && s.pending[due].due <= now)
        ++due;
    // Due pulses are copied and removed before any is output, because the sink is foreign code
    // that may call Play or Stop and so change the queue. When several are due after a long frame,
    // they go out in order and the last one stands.
    const std::vector<ScheduledPulse> run(s.pending.begin(), s.pending.begin() + static_cast<std::ptrdiff_t>(due));
    s.pending.erase(s.pending.begin(), s.pending.begin() + static_cast<std::ptrdiff_t>(due));
    for (const ScheduledPulse& p : run)
        OutputPulse(s, p.pulse);
}

void ResetForNewWorld() {
    // The open device is kept; only the settings, the recording, the queue and the sink belong to
    // the old world.
    State& s = S();
    s.enabled = true;
    s.recorded.clear();
    s.pending.clear();
    s.sink = nullptr;
}

// After the time stage, so pattern delays are measured on this frame's clock.
const int kTickHook = AddFrameHook(FrameStage::BeforeStart, 0, &Tick);

} // namespace

std::string_view HapticPresetName(HapticPreset preset) {
    switch (preset) {
    case HapticPreset::Selection:
        return "Selection";
    case HapticPreset::Success:
        return "Success";
    case HapticPreset::Warning:
        return "Warning";
    case HapticPreset::Failure:
        return "Failure";
    case HapticPreset::LightImpact:
        return "LightImpact";
    case HapticPreset::MediumImpact:
        return "MediumImpact";
    case HapticPreset::HeavyImpact:
        return "HeavyImpact";
    case HapticPreset::RigidImpact:
        return "RigidImpact";
    case HapticPreset::SoftImpact:
        return "SoftImpact";
    }
    // Reached only by a value outside the listed presets.
    return "Unknown";
}

const std::vector<HapticPulse>& Haptics::Pattern(HapticPreset preset) {
    const auto index = static_cast<std::size_t>(preset);
    const auto& patterns = Patterns();
    // A value outside the table falls back to the first row, the Selection pattern.
    return patterns.at(index < patterns.size() ? index : 0);
}

void Haptics::Play(HapticPreset preset) {
    State& s = S();
    if (!s.enabled)
        return;
    const auto& pattern = Pattern(preset);
    float length = 0.0f;
    // The recorded length runs to the end of the latest pulse, gaps included: Failure gives 0.2 +
    // 0.08 = 0.28 seconds.
    for (const HapticPulse& pulse : pattern)
        length = std::max(length, pulse.delay + pulse.duration);
    Record(s, HapticEventKind::Preset, preset, 0.0f, 0.0f, length);
    Start(s, pattern);
}

void Haptics::PlayConstant(float amplitude01, float frequency01, float durationSeconds) {
    State& s = S();
    // Written as a negated comparison so that a NaN duration is refused along with zero and
    // negative ones.
    if (!s.enabled || !(durationSeconds > 0.0f))
        return;
    // NaN is caught first because clamp would let it through.
    const float amplitude = std::isnan(amplitude01) ? 0.0f : std::clamp(amplitude01, 0.0f, 1.0f);
    const float frequency = std::isnan(frequency01) ? 0.0f : std::clamp(frequency01, 0.0f, 1.0f);
    // The preset has no meaning for this kind of event; Selection only fills the field.
    Record(s, HapticEventKind::Constant, HapticPreset::Selection, amplitude, frequency, durationSeconds);
    Start(s, {{0.0f, amplitude, frequency, durationSeconds}});
}

void Haptics::Stop() {
    State& s = S();
    s.pending.clear();
    // While disabled nothing is recorded, but the motors are still told to stop.
    if (s.enabled)
        Record(s, HapticEventKind::Stop, HapticPreset::Selection, 0.0f, 0.0f, 0.0f);
    Output(s, 0.0f, 0.0f, 0.0f);
}

void Haptics::SetEnabled(bool enabled) {
    State& s = S();
    // Stop runs before the flag changes, so the stop is still recorded. Disabling twice does
    // nothing the second time.
    if (s.enabled && !enabled)
        Stop();
    s.enabled = enabled;
}

bool Haptics::enabled() {
    return S().enabled;
}

const std::vector<HapticEvent>& Haptics::Recorded() {
    return S().recorded;
}
void Haptics::ClearRecorded() {
    S().recorded.clear();
}

void Haptics::SetMotorSink(MotorSink sink) {
    S().sink = std::move(sink);
}

bool Haptics::hasDevice() {
    State& s = S();
    // Asking may open a device, which then stays open for later pulses. A sink does not count as
    // one.
    EnsureDevice(s);
    return s.controller != nullptr || s.haptic != nullptr;
}

} // namespace engine
