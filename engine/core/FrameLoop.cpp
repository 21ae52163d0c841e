/*
 * Step drives one frame in a fixed order, alternating World phases with the hooks registered for
 * each stage. Fixed steps are paid for from an accumulator of scaled time that carries its
 * remainder to the next frame. Hooks, accumulator and step count are unlocked global state.
 */
#include "engine/core/FrameLoop.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <array>
#include <vector>

namespace engine {
namespace {

struct Hook {
    int id;
    int order;
    std::function<void()> fn;
};

struct Hooks {
    // Indexed by the FrameStage value, so a stage whose value is 8 or more needs a larger array.
    std::array<std::vector<Hook>, 8> stages;
    int nextId = 1;
};

Hooks& H() {
    static Hooks hooks;
    return hooks;
}

double g_Accumulator = 0.0;
int g_LastFixedSteps = 0;
constexpr int kMaxFixedStepsPerFrame = 8;

void Run(FrameStage stage) {
    // Copy: a hook may register or remove hooks.
    const auto hooks = H().stages[static_cast<std::size_t>(stage)];
    // A hook removed during this pass still runs in it, and one added waits for the stage's next
    // run.
    for (const auto& hook : hooks) {
        try {
            hook.fn();
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
}

} // namespace

int AddFrameHook(FrameStage stage, int order, std::function<void()> hook) {
    auto& list = H().stages[static_cast<std::size_t>(stage)];
    const int id = H().nextId++;
    Hook entry{id, order, std::move(hook)};
    // upper_bound places a hook after those of equal order: adding order 0 to 0, 10 gives 0, new
    // 0, 10.
    auto pos = std::upper_bound(list.begin(), list.end(), order, [](int o, const Hook& h) { return o < h.order; });
    list.insert(pos, std::move(entry));
    return id;
}

void RemoveFrameHook(int id) {
    for (auto& list : H().stages)
        list.erase(std::remove_if(list.begin(), list.end(), [id](const Hook& h) { return h.id == id; }), list.end());
}

void FrameLoop::Step(float unscaledDelta) {
    World& world = World::Get();
    // 1. Input.
    Run(FrameStage::Input);
    // 2. Time.
    Time::BeginFrame(unscaledDelta);
    // 3. Physics: fixed steps from the accumulator of scaled time.
    g_Accumulator += static_cast<double>(Time::deltaTime());
    int steps = 0;
    const double step = static_cast<double>(Time::fixedDeltaTime());
    // The small tolerance lets a step run when rounding leaves the sum just short of it.
    while (g_Accumulator + 1e-7 >= step && steps < kMaxFixedStepsPerFrame) {
        g_Accumulator -= step;
        ++steps;
        Time::BeginFixedStep();
        world.RunFixedUpdate();
        Run(FrameStage::FixedStep);
        Time::EndFixedStep();
    }
    // Drops the backlog after a long frame. With a 0.02 step and 0.5 accumulated, eight steps use
    // 0.16 and the remaining 0.34 is cut to 0.02.
    if (steps == kMaxFixedStepsPerFrame)
        g_Accumulator = std::min(g_Accumulator, step);
    g_LastFixedSteps = steps;
    // 4. Start.
    Run(FrameStage::BeforeStart);
    world.RunStart();
    // 5. Update.
    world.RunUpdate();
    // 6. Tasks.
    Run(FrameStage::Tasks);
    // 7. Tweens.
    Run(FrameStage::Tweens);
    // 8. LateUpdate and the camera brain.
    world.RunLateUpdate();
    Run(FrameStage::AfterLateUpdate);
    // 9. Render.
    Run(FrameStage::Render);
    // 10. End of frame.
    world.FlushDestroys();
    Run(FrameStage::EndOfFrame);
}

int FrameLoop::lastFixedSteps() { return g_LastFixedSteps; }
// Clears only the timing; registered hooks stay.
void FrameLoop::Reset() {
    g_Accumulator = 0.0;
    g_LastFixedSteps = 0;
}

} // namespace engine
