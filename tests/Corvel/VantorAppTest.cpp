/*
 * Runs the startup stages by hand and checks that VantorApp creates a single host object, fires
 * its static pipelines at the right moments, and saves and restores time scale and volume around a
 * pause. A PipelineProbe registers handlers on those pipelines and lists the fires in order. The
 * host appears in the BeforeSceneLoad stage, and only from then on do pause and focus reports
 * reach the pipelines. The pipelines, the saved values and the application state are static, so
 * the tests set or restore what they depend on.
 */
#include "Corvel/CorvelTestSupport.h"
#include "Corvel/PipelineProbe.h"

#include "Corvel/VantorApp.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Startup.h"
#include "engine/core/Time.h"
#include "engine/debug/DebugOptions.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Corvel::VantorApp;
using corvel_test::PipelineProbe;
using engine::StartupStage;
using Fires = std::vector<std::string>;

class VantorAppTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Focus and pause belong to the process, so each test begins focused and not paused,
        // whatever the one before it reported.
        engine::Application::ReportFocus(true);
        engine::Application::ReportPause(false);
    }

    static void RunStartup() {
        for (StartupStage stage :
             {StartupStage::SubsystemRegistration, StartupStage::AfterAssembliesLoaded,
              StartupStage::BeforeSplashScreen, StartupStage::BeforeSceneLoad, StartupStage::AfterSceneLoad})
            engine::RunStartupStage(stage);
    }

    // Looks hosts up by object name rather than through VantorApp::ins, so a second host that was
    // never recorded would still be counted.
    static std::vector<engine::GameObject*> Hosts() {
        std::vector<engine::GameObject*> hosts;
        for (engine::GameObject* go : engine::World::Get().Objects())
            if (go->name() == "Corvel.App")
                hosts.push_back(go);
        return hosts;
    }

    // Destroyed with the fixture, after TearDown, and only then do its handlers leave the
    // pipelines.
    PipelineProbe probe;
};

TEST_F(VantorAppTest, StartUpFiresEveryStagePipelineAndTheHostFiresOnStartOnItsFirstFrame) {
    // Starts as true so that the later check for false also proves the handler ran. It sees no
    // host because the pipeline fires before the host is created.
    bool hostDuringBeforeSceneLoad = true;
    probe.Watch(VantorApp::InitAfterAssembliesLoaded, "AfterAssembliesLoaded");
    probe.Watch(VantorApp::InitBeforeSplashScreen, "BeforeSplashScreen");
    probe.Watch(VantorApp::InitBeforeSceneLoad, "BeforeSceneLoad", 0,
                [&] { hostDuringBeforeSceneLoad = static_cast<bool>(VantorApp::ins); });
    probe.Watch(VantorApp::InitAfterSceneLoad, "AfterSceneLoad");
    probe.Watch(VantorApp::InitBeforeStart, "BeforeStart");
    probe.Watch(VantorApp::InitOnStart, "OnStart");

    RunStartup();
    // Six pipelines are watched, but OnStart has to wait for the first frame, so the stages alone
    // give five fires.
    ASSERT_EQ(probe.fires.size(), 5u);
    EXPECT_EQ(Fires(probe.fires.begin(), probe.fires.begin() + 3),
              (Fires{"AfterAssembliesLoaded", "BeforeSplashScreen", "BeforeSceneLoad"}));
    // The engine picks the order of the hooks of one stage.
    EXPECT_TRUE(std::is_permutation(probe.fires.begin() + 3, probe.fires.end(),
                                    Fires{"AfterSceneLoad", "BeforeStart"}.begin()));
    EXPECT_FALSE(hostDuringBeforeSceneLoad);

    const auto hosts = Hosts();
    ASSERT_EQ(hosts.size(), 1u);
    engine::GameObject* host = hosts.front();
    EXPECT_TRUE(host->activeSelf());
    EXPECT_EQ(&host->scene(), &engine::World::Get().persistentScene());
    EXPECT_EQ(host->GetComponents<VantorApp>().size(), 1u);
    EXPECT_EQ(VantorApp::ins.get(), host->GetComponent<VantorApp>());
    // Startup leaves 1 in both saved values, so a resume without an earlier pause sets normal
    // speed and full volume.
    EXPECT_FLOAT_EQ(VantorApp::oldTimeScale, 1.0f);
    EXPECT_FLOAT_EQ(VantorApp::oldVolume, 1.0f);

    // The runtime's debug options joined the panel after the scene loaded, with the build number logged.
    const auto actions = engine::DebugOptions::Actions();
    EXPECT_NE(std::find(actions.begin(), actions.end(), "Corvel/DeleteSave_x5"), actions.end());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "buildNumber:"), 1u);

    Frames(1);
    EXPECT_EQ(probe.fires.back(), "OnStart");
    Frames(3);
    // The three extra frames must not fire OnStart again.
    EXPECT_EQ(std::count(probe.fires.begin(), probe.fires.end(), "OnStart"), 1);
}

TEST_F(VantorAppTest, BeforeSceneLoadMakesOneHostWhileOneLives) {
    engine::RunStartupStage(StartupStage::BeforeSceneLoad);
    // The second run of the stage finds the living host and adds none.
    engine::RunStartupStage(StartupStage::BeforeSceneLoad);
    ASSERT_EQ(Hosts().size(), 1u);
    VantorApp* first = VantorApp::ins.get();

    // A destroyed host counts as none.
    engine::Object::DestroyImmediate(&first->gameObject());
    // The reference turns false once its object is destroyed, and this is what lets the next run
    // of the stage create a new host.
    EXPECT_FALSE(VantorApp::ins);
    engine::RunStartupStage(StartupStage::BeforeSceneLoad);
    ASSERT_EQ(Hosts().size(), 1u);
    EXPECT_TRUE(VantorApp::ins);
}

TEST_F(VantorAppTest, AnyOtherHostDestroysItsWholeObjectWhenItWakes) {
    engine::RunStartupStage(StartupStage::BeforeSceneLoad);
    VantorApp* recorded = VantorApp::ins.get();
    ASSERT_NE(recorded, nullptr);

    engine::GameObject* stray = engine::GameObject::Create("Stray");
    // The object is destroyed inside AddComponent, which leaves the raw pointer dangling. Only the
    // Ref may be asked afterwards whether it still exists.
    engine::Ref<engine::GameObject> strayRef(stray);
    stray->AddComponent<VantorApp>();
    EXPECT_FALSE(strayRef);
    EXPECT_EQ(VantorApp::ins.get(), recorded);
    EXPECT_EQ(Hosts().size(), 1u);

    // Without a recorded host, a host placed in a scene goes as well.
    engine::Object::DestroyImmediate(&recorded->gameObject());
    engine::GameObject* placed = engine::GameObject::Create("Placed");
    engine::Ref<engine::GameObject> placedRef(placed);
    // An empty VantorApp::ins does not let this component take over: it destroys its object and
    // ins stays empty. Only the startup stage makes a host that lives.
    placed->AddComponent<VantorApp>();
    EXPECT_FALSE(placedRef);
    EXPECT_FALSE(VantorApp::ins);
}

TEST_F(VantorAppTest, EveryPauseAndFocusReportFiresItsPipelineOnce) {
    probe.Watch(VantorApp::OnApplication_Pause, "pause");
    probe.Watch(VantorApp::OnApplication_Focus, "focus");
    // No host yet: nothing fires.
    engine::Application::ReportPause(true);
    EXPECT_TRUE(probe.fires.empty());

    engine::RunStartupStage(StartupStage::BeforeSceneLoad);
    Frames(1);
    engine::Application::ReportPause(true);
    // Repeats the same state on purpose. Reports are passed on as they come, without a check for a
    // change, so two fires with true are expected.
    engine::Application::ReportPause(true);
    engine::Application::ReportFocus(false);
    engine::Application::ReportPause(false);
    engine::Application::ReportFocus(true);
    EXPECT_EQ(probe.fires, (Fires{"pause:true", "pause:true", "focus:false", "pause:false", "focus:true"}));
}

TEST_F(VantorAppTest, ABufferingFocusHandlerIsCalledWithTrueWhateverTheFocus) {
    engine::RunStartupStage(StartupStage::BeforeSceneLoad);
    engine::Application::ReportFocus(false);
    std::vector<bool> values;
    // Keyed by the address of the vector, so the same delegate can be handed in again to
    // unregister it.
    const auto call = Corvel::Core::TaskDelegate<bool>::Keyed(&values, [&values](bool focused) {
        values.push_back(focused);
        return Corvel::ExtTask::WaitInstant();
    });
    // The last argument makes the pipeline call the handler during registration. It passes true
    // although the focus was just reported as lost, so the value says nothing about the real
    // focus.
    VantorApp::OnApplication_Focus.Register(true, call, "Client", 3, true);
    // The pipeline is static while the handler refers to a local vector, so the handler has to be
    // taken out before the test returns.
    VantorApp::OnApplication_Focus.Register(false, call, "Client", 3);
    EXPECT_EQ(values, (std::vector<bool>{true}));
}

TEST_F(VantorAppTest, SetPauseSavesAndRestoresTimeScaleAndVolume) {
    using engine::AudioListener;
    using engine::Time;
    // Set by hand because the saved values are static and may hold whatever an earlier test left.
    VantorApp::oldTimeScale = 1.0f;
    VantorApp::oldVolume = 1.0f;
    Time::SetTimeScale(0.5f);
    AudioListener::SetVolume(0.25f);

    // Resuming before any pause applies the initial saved values, then clears them.
    VantorApp::SetPause(false);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    // Zero marks that nothing is saved. The resume replaced 0.5 and 0.25 with the saved 1 and then
    // cleared both.
    EXPECT_FLOAT_EQ(VantorApp::oldTimeScale, 0.0f);
    EXPECT_FLOAT_EQ(VantorApp::oldVolume, 0.0f);
    Time::SetTimeScale(0.5f);
    VantorApp::SetPause(false);
    // With nothing saved, a resume leaves the current time scale of 0.5 alone instead of writing
    // the stored 0.
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);

    AudioListener::SetVolume(0.25f);
    VantorApp::SetPause(true);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);
    // A second pause while paused keeps what the first saved.
    VantorApp::SetPause(true);
    // Saving again would have stored the paused zeros over 0.5 and 0.25, and the resume below
    // would then have nothing to bring back.
    EXPECT_FLOAT_EQ(VantorApp::oldTimeScale, 0.5f);
    EXPECT_FLOAT_EQ(VantorApp::oldVolume, 0.25f);
    VantorApp::SetPause(false);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.25f);
    EXPECT_FLOAT_EQ(VantorApp::oldTimeScale, 0.0f);
    EXPECT_FLOAT_EQ(VantorApp::oldVolume, 0.0f);
    // The listener volume is global, so it goes back to full for the tests that follow.
    AudioListener::SetVolume(1.0f);
}

} // namespace
