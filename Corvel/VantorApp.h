#pragma once
// The app runtime's entry: the engine's start-up stages fire the runtime's static pipelines, and the one persistent
// host object "Corvel.App" fires the start pipeline on its first frame and the pause and focus pipelines on every
// report. Also a static pause switch for time and audio.
#include "Corvel/ActionSortedMulti.h"
#include "Corvel/ActionSortedSingle.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <any>

namespace Corvel {

class VantorApp final : public engine::Component {
public:
    // Every pipeline starts with its buffer held (none, false for pause, true for focus). The untyped pipelines carry
    // no value: every fire passes none.
    inline static ActionSortedSingle<std::any> InitAfterAssembliesLoaded{std::any{}};
    inline static ActionSortedSingle<std::any> InitBeforeSplashScreen{std::any{}};
    inline static ActionSortedSingle<std::any> InitBeforeSceneLoad{std::any{}};
    inline static ActionSortedSingle<std::any> InitAfterSceneLoad{std::any{}};
    inline static ActionSortedSingle<std::any> InitBeforeStart{std::any{}};
    // Per-view pipelines for app events; nothing fires them.
    inline static ActionSortedMulti<std::any> AppEvent{std::any{}};
    // The one host component; empty once it is destroyed.
    inline static engine::Ref<VantorApp> ins;
    inline static ActionSortedSingle<std::any> InitOnStart{std::any{}};
    inline static ActionSortedSingle<bool> OnApplication_Pause{false};
    inline static ActionSortedSingle<bool> OnApplication_Focus{true};
    // What SetPause saved.
    inline static float oldTimeScale = 1.0f;
    inline static float oldVolume = 1.0f;

    // Pauses (saving the time scale and listener volume unless they are 0) or resumes time and audio.
    static void SetPause(bool state);
    // The platform the app is built for.
    static engine::RuntimePlatform platformTarget() noexcept { return engine::RuntimePlatform::Android; }

    // Any host other than the recorded one destroys its whole object at once.
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    static void AfterAssembliesLoaded();
    static void BeforeSplashScreen();
    static void BeforeSceneLoad();
    static void AfterSceneLoad();
    static void BeforeStart();
    // Creates the host object unless a live host exists.
    static void InitInstance();

    static bool RegisterHooks();
    static const bool s_HooksRegistered;
};

} // namespace Corvel
