/*
 * Clears the engine's shared state both before and after each test, so a test neither inherits
 * leftovers nor passes its own on, and steps frames in a plain loop.
 */
#include "EngineTest.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine::testing {

void ResetEngine() {
    World::Get().Shutdown();
    Time::Reset();
    Input::Reset();
    FrameLoop::Reset();
    Application::ClearQuitRequest();
}

void EngineTest::SetUp() { ResetEngine(); }

void EngineTest::TearDown() { ResetEngine(); }

void EngineTest::Frames(int count, float dt) {
    for (int i = 0; i < count; ++i)
        FrameLoop::Step(dt);
}

} // namespace engine::testing
