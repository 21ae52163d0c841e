/*
 * Holds one process-wide clock state that the frame loop advances and the getters read. BeginFrame
 * moves the frame clocks on. BeginFixedStep and EndFixedStep bracket a fixed step, during which
 * deltaTime() and time() answer from the fixed clock, so the same code works in both kinds of
 * update.
 */
#include "engine/core/Time.h"

#include <chrono>

namespace engine {
namespace {
struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    double fixedTime = 0.0;
    bool inFixed = false;
    int frameCount = 0;
    double levelLoadTime = 0.0;
};
TimeState& S() {
    static TimeState state;
    return state;
}
const auto kStart = std::chrono::steady_clock::now();
} // namespace

float Time::deltaTime() { return S().inFixed ? S().fixedDeltaTime : S().deltaTime; }
float Time::unscaledDeltaTime() { return S().unscaledDeltaTime; }
// Sums are kept as doubles and narrowed on reading, so small steps aren't lost in a large total.
float Time::time() { return static_cast<float>(S().inFixed ? S().fixedTime : S().time); }
float Time::unscaledTime() { return static_cast<float>(S().unscaledTime); }
float Time::timeScale() { return S().timeScale; }
void Time::SetTimeScale(float scale) { S().timeScale = scale < 0.0f ? 0.0f : scale; }
float Time::fixedDeltaTime() { return S().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float step) {
    if (step > 0.0f)
        S().fixedDeltaTime = step;
}
float Time::fixedTime() { return static_cast<float>(S().fixedTime); }
bool Time::inFixedTimeStep() { return S().inFixed; }
int Time::frameCount() { return S().frameCount; }
float Time::realtimeSinceStartup() {
    return std::chrono::duration<float>(std::chrono::steady_clock::now() - kStart).count();
}
// Uses the frame clock even inside a fixed step, matching the one MarkLevelLoaded stores.
float Time::timeSinceLevelLoad() { return static_cast<float>(S().time - S().levelLoadTime); }

void Time::BeginFrame(float unscaledDelta) {
    auto& s = S();
    s.unscaledDeltaTime = unscaledDelta;
    // With a delta of 0.1 and a scale of 0.5, time grows by 0.05 and unscaledTime by 0.1.
    s.deltaTime = unscaledDelta * s.timeScale;
    s.time += static_cast<double>(s.deltaTime);
    s.unscaledTime += static_cast<double>(unscaledDelta);
    ++s.frameCount;
}
void Time::BeginFixedStep() {
    auto& s = S();
    s.inFixed = true;
    s.fixedTime += static_cast<double>(s.fixedDeltaTime);
}
void Time::EndFixedStep() { S().inFixed = false; }
void Time::MarkLevelLoaded() { S().levelLoadTime = S().time; }
// Also restores timeScale and fixedDeltaTime; realtimeSinceStartup() runs on, since kStart isn't
// part of the state.
void Time::Reset() { S() = TimeState{}; }

} // namespace engine
