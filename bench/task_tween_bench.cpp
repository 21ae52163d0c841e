// The per-frame cost of many live tweens and many pending task waits, and the cost of a coroutine's life.
// Each benchmark reports "per_item": seconds per tween advanced, per wait polled or per coroutine.
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/task/Scheduler.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace engine;

constexpr float kDt = 1.0f / 90.0f;

void PerItem(benchmark::State& state, std::int64_t items) {
    state.counters["per_item"] = benchmark::Counter(
        static_cast<double>(items), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// An empty frame, for reference: the loop's own cost with nothing live.
void BM_EmptyFrame(benchmark::State& state) {
    World::Get().Shutdown();
    for (auto _ : state)
        FrameLoop::Step(kDt);
}
BENCHMARK(BM_EmptyFrame);

// Float tweens with the default ease and a getter/setter pair each; endless so they stay live.
void BM_FloatTweensPerFrame(benchmark::State& state) {
    World::Get().Shutdown();
    const int count = static_cast<int>(state.range(0));
    auto values = std::make_unique<float[]>(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        float* v = &values[static_cast<std::size_t>(i)];
        Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1.0f + 0.001f * static_cast<float>(i))
            .SetLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : state) {
        FrameLoop::Step(kDt);
        benchmark::DoNotOptimize(values[0]);
    }
    PerItem(state, count);
    World::Get().Shutdown();
}
BENCHMARK(BM_FloatTweensPerFrame)->Arg(10000);

// Position tweens of separate transforms (the setter marks each transform's world pose dirty).
void BM_MoveTweensPerFrame(benchmark::State& state) {
    World::Get().Shutdown();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Transform& t = GameObject::Create("Mover")->transform();
        Tweens::Move(t, Vector3(1.0f, 2.0f, 3.0f), 1.0f).SetLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : state)
        FrameLoop::Step(kDt);
    PerItem(state, count);
    World::Get().Shutdown();
}
BENCHMARK(BM_MoveTweensPerFrame)->Arg(10000);

Task<> WaitLong(CancellationToken token) {
    co_await Delay(1e9f, token);
}

// Delays that are not due: each frame polls every one of them.
void BM_PendingDelaysPerFrame(benchmark::State& state) {
    World::Get().Shutdown();
    const int count = static_cast<int>(state.range(0));
    CancellationTokenSource source; // a real token: its state is read at every poll
    for (int i = 0; i < count; ++i)
        WaitLong(state.range(1) ? source.Token() : CancellationToken()).Forget();
    for (auto _ : state)
        FrameLoop::Step(kDt);
    PerItem(state, count);
    World::Get().Shutdown();
}
BENCHMARK(BM_PendingDelaysPerFrame)->Args({10000, 0})->Args({10000, 1});

Task<> WaitForFlag(const bool* flag) {
    auto predicate = [flag] { return *flag; };
    co_await WaitUntil(predicate);
}

// Predicate polls that stay false.
void BM_PendingWaitUntilPerFrame(benchmark::State& state) {
    World::Get().Shutdown();
    const int count = static_cast<int>(state.range(0));
    static bool flag = false;
    for (int i = 0; i < count; ++i)
        WaitForFlag(&flag).Forget();
    for (auto _ : state)
        FrameLoop::Step(kDt);
    PerItem(state, count);
    World::Get().Shutdown();
}
BENCHMARK(BM_PendingWaitUntilPerFrame)->Arg(10000);

Task<> EveryFrame() {
    while (true)
        co_await NextFrame();
}

// Waits that are due every frame: poll, resume, queue the next wait.
void BM_ResumingWaitsPerFrame(benchmark::State& state) {
    World::Get().Shutdown();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i)
        EveryFrame().Forget();
    for (auto _ : state)
        FrameLoop::Step(kDt);
    PerItem(state, count);
    World::Get().Shutdown();
}
BENCHMARK(BM_ResumingWaitsPerFrame)->Arg(10000);

Task<int> Immediate(int value) {
    co_return value;
}

// A coroutine that finishes inside its call: frame allocation, body, result, frame release.
void BM_StartAndFinishCoroutine(benchmark::State& state) {
    World::Get().Shutdown();
    for (auto _ : state) {
        Task<int> task = Immediate(1);
        benchmark::DoNotOptimize(task.IsCompleted());
    }
    PerItem(state, 1);
}
BENCHMARK(BM_StartAndFinishCoroutine);

Task<> Parent(long long* sum) {
    for (int i = 0; i < 1000; ++i)
        *sum += co_await Immediate(i);
}

// Awaiting a child that finished at once, as a loop of small helpers does.
void BM_AwaitFinishedChild(benchmark::State& state) {
    World::Get().Shutdown();
    long long sum = 0;
    for (auto _ : state)
        Parent(&sum).Forget();
    benchmark::DoNotOptimize(sum);
    PerItem(state, 1000);
}
BENCHMARK(BM_AwaitFinishedChild);

Task<> OneFrame() {
    co_await NextFrame();
}

// A coroutine that waits one frame: start, suspend, poll, resume, finish (batches of 1000 in one frame).
void BM_CoroutineWithOneFrameWait(benchmark::State& state) {
    World::Get().Shutdown();
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i)
            OneFrame().Forget();
        FrameLoop::Step(kDt);
    }
    PerItem(state, 1000);
    World::Get().Shutdown();
}
BENCHMARK(BM_CoroutineWithOneFrameWait);

} // namespace

BENCHMARK_MAIN();
