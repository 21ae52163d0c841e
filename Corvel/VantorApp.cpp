#include "Corvel/VantorApp.h"

#include "Corvel/ExtTask.h"
#include "Corvel/ViewCore.h"
#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Startup.h"
#include "engine/core/Time.h"

#include <utility>

ENGINE_REGISTER_COMPONENT(Corvel::VantorApp)

namespace Corvel {
namespace {

// Nobody awaits a fire or looks at its outcome; the handlers log their own failures.
template <class V> void Fire(ActionSortedSingle<V>& pipeline, V value) {
    ExtTask::NoWait(pipeline.Invoke(std::move(value), ViewCore::ConstClient, false));
}

} // namespace

// Registered from a member's initialiser so the hooks may stay private.
const bool VantorApp::s_HooksRegistered = VantorApp::RegisterHooks();

bool VantorApp::RegisterHooks() {
    using engine::RegisterStartupHook;
    using engine::StartupStage;
    RegisterStartupHook(StartupStage::AfterAssembliesLoaded, &AfterAssembliesLoaded,
                        "Corvel.VantorApp.AfterAssembliesLoaded");
    RegisterStartupHook(StartupStage::BeforeSplashScreen, &BeforeSplashScreen, "Corvel.VantorApp.BeforeSplashScreen");
    RegisterStartupHook(StartupStage::BeforeSceneLoad, &BeforeSceneLoad, "Corvel.VantorApp.BeforeSceneLoad");
    RegisterStartupHook(StartupStage::AfterSceneLoad, &AfterSceneLoad, "Corvel.VantorApp.AfterSceneLoad");
    RegisterStartupHook(StartupStage::AfterSceneLoad, &BeforeStart, "Corvel.VantorApp.BeforeStart");
    return true;
}

void VantorApp::AfterAssembliesLoaded() {
    Fire(InitAfterAssembliesLoaded, std::any{});
}
void VantorApp::BeforeSplashScreen() {
    Fire(InitBeforeSplashScreen, std::any{});
}
void VantorApp::BeforeSceneLoad() {
    Fire(InitBeforeSceneLoad, std::any{});
    InitInstance();
}
void VantorApp::AfterSceneLoad() {
    Fire(InitAfterSceneLoad, std::any{});
}
void VantorApp::BeforeStart() {
    Fire(InitBeforeStart, std::any{});
}

void VantorApp::InitInstance() {
    if (ins)
        return;
    engine::GameObject* host = engine::GameObject::Create("Corvel.App");
    host->SetActive(false);
    engine::Object::DontDestroyOnLoad(host);
    ins = host->AddComponent<VantorApp>();
    // Wakes the component now that it is the recorded host.
    host->SetActive(true);
    oldTimeScale = 1.0f;
    oldVolume = 1.0f;
}

void VantorApp::Awake() {
    if (ins.get() != this)
        engine::Object::DestroyImmediate(&gameObject());
}

void VantorApp::Start() {
    Fire(InitOnStart, std::any{});
}

void VantorApp::OnApplicationPause(bool paused) {
    Fire(OnApplication_Pause, paused);
}

void VantorApp::OnApplicationFocus(bool focused) {
    Fire(OnApplication_Focus, focused);
}

void VantorApp::SetPause(bool state) {
    if (state) {
        if (engine::Time::timeScale() != 0.0f)
            oldTimeScale = engine::Time::timeScale();
        if (engine::AudioListener::volume() != 0.0f)
            oldVolume = engine::AudioListener::volume();
        engine::Time::SetTimeScale(0.0f);
        engine::AudioListener::SetVolume(0.0f);
        return;
    }
    if (oldTimeScale != 0.0f)
        engine::Time::SetTimeScale(oldTimeScale);
    if (oldVolume != 0.0f)
        engine::AudioListener::SetVolume(oldVolume);
    oldTimeScale = 0.0f;
    oldVolume = 0.0f;
}

} // namespace Corvel
