#pragma once
// The frame loop: one call of Step() runs one frame in a fixed order (docs/frame.md). Engine modules plug into
// the stages with AddFrameHook, normally from a static initialiser in their own source file.
#include <functional>

namespace engine {

enum class FrameStage {
    Input,       // poll events or advance scripted input
    FixedStep,   // after the FixedUpdate pass of each fixed step: the physics step and trigger callbacks
    BeforeStart, // before the Start pass (the DI container's initialise hooks on the first frame)
    Tasks,       // continuations due at update timing
    Tweens,      // live tweens advance
    AfterLateUpdate, // the camera brain
    Render,
    EndOfFrame, // after deferred destroys: the preference store commits
};

// Registers `hook` at `stage`; hooks of one stage run by ascending `order`, then registration order.
int AddFrameHook(FrameStage stage, int order, std::function<void()> hook);
void RemoveFrameHook(int id);

class FrameLoop {
public:
    // Runs one frame whose real duration was `unscaledDelta` seconds.
    static void Step(float unscaledDelta);
    // How many fixed steps ran in the last frame.
    static int lastFixedSteps();
    // Drops the fixed-step accumulator (tests, scene resets).
    static void Reset();
};

} // namespace engine
