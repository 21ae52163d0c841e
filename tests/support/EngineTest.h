#pragma once
// A headless engine fixture: a fresh world per test, frames stepped at a fixed delta, the log captured.
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

namespace engine::testing {

// Resets every engine global a test can touch: the world (and through its shutdown listeners every module's
// state), time, input and the loop.
void ResetEngine();

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs `count` frames of `dt` seconds.
    void Frames(int count, float dt = 1.0f / 90.0f);
    // Runs frames until `done` holds or `maxFrames` passed; returns whether it held.
    template <class F> bool FramesUntil(F&& done, int maxFrames = 1000, float dt = 1.0f / 90.0f) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done())
                return true;
            FrameLoop::Step(dt);
        }
        return done();
    }

    LogCapture log;
};

} // namespace engine::testing
