// Destroying many root objects one by one, as a scene change or a cleared pile does: the cost per root must not
// grow with the number of objects in the world (BigO reports the fit; it should read N, not N^2).
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void BM_DestroyRoots(benchmark::State& state) {
    engine::Log::SetConsoleEcho(false);
    const auto count = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<engine::GameObject*> roots;
        roots.reserve(count);
        for (std::size_t i = 0; i < count; ++i)
            roots.push_back(engine::GameObject::Create("Root"));
        state.ResumeTiming();
        for (engine::GameObject* go : roots)
            engine::Object::DestroyImmediate(go);
        benchmark::DoNotOptimize(engine::World::Get().Objects(true).size());
    }
    state.SetComplexityN(state.range(0));
    engine::World::Get().Shutdown();
}
BENCHMARK(BM_DestroyRoots)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

BENCHMARK_MAIN();
