#pragma once
// Start-up stages of the process. Code registers hooks from static initialisers; the executable runs each stage
// once, in this order, around loading the first scene.
#include <string>

namespace engine {

enum class StartupStage { SubsystemRegistration, AfterAssembliesLoaded, BeforeSplashScreen, BeforeSceneLoad, AfterSceneLoad };

using StartupHook = void (*)();
bool RegisterStartupHook(StartupStage stage, StartupHook hook, const char* name);
// Runs the hooks of `stage` in registration order; a failing hook is logged and the rest still run.
void RunStartupStage(StartupStage stage);

} // namespace engine

#define ENGINE_STARTUP_CAT2(a, b) a##b
#define ENGINE_STARTUP_CAT(a, b) ENGINE_STARTUP_CAT2(a, b)
// At namespace scope in a .cpp: ENGINE_STARTUP_HOOK(engine::StartupStage::BeforeSceneLoad, &MyHook);
#define ENGINE_STARTUP_HOOK(stage, hook)                                                                           \
    static const bool ENGINE_STARTUP_CAT(engineStartupHook_, __LINE__) = ::engine::RegisterStartupHook(stage, hook, #hook)
