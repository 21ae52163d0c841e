/*
 * Assembles the base scene in code, installs it through the dependency container and plays whole
 * visits to the mine. Entering makes the loader create drill and level while the screen fades to
 * black; the state then switches to mining, and the screen clears once the mine reports ready.
 * Returning to the base state removes both and walks the player out again. The tests follow this
 * order by stepping frames until a condition holds, with a frame limit so that a stuck visit fails
 * instead of hanging. Balances are checked both in the currency service and in the stored
 * preferences.
 */
#include "Quarrix/support/QuarrixTest.h"
#include "Quarrix/support/StandIns.h"

#include "Project/Quarrix/Cameras/CameraController.h"
#include "Project/Quarrix/Cameras/CameraTransition.h"
#include "Project/Quarrix/Core/GameInstaller.h"
#include "Project/Quarrix/Core/GameManager.h"
#include "Project/Quarrix/Core/GameSignals.h"
#include "Project/Quarrix/Core/MineLoader.h"
#include "Project/Quarrix/Economy/CurrencyManager.h"
#include "Project/Quarrix/Mine/Drill/Drill.h"
#include "Project/Quarrix/Mine/Fuel/FuelController.h"
#include "Project/Quarrix/Mine/LevelManager.h"
#include "Project/Quarrix/Mine/RunEnd/HighScoreController.h"
#include "Project/Quarrix/Player/Player.h"
#include "Project/Quarrix/Tutorial/TutorialManager.h"
#include "Project/Quarrix/Workers/Worker.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/di/ResolveError.h"
#include "engine/di/SceneContext.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace Project::Quarrix {
namespace {

using engine::GameObject;

// The base as the game installs it, with the real settings, installer, drill and fuel gauge; the mine generator and
// the mine entrance are stand-ins.
class GameInstallerTest : public Testing::QuarrixTest {
protected:
    void SetUp() override {
        QuarrixTest::SetUp();
        Testing::StandInGenerator::framesToBuild = 3;
    }

    std::shared_ptr<LevelContainer> StandInLevels() {
        auto* root = GameObject::Create("StandInLevel", &engine::World::Get().templateScene());
        root->AddComponent<Level>();
        root->AddComponent<Testing::StandInGenerator>();
        auto data = std::make_shared<LevelData>();
        data->SetName("StandInLevelData");
        data->Level = root->GetComponent<Level>();
        data->Length = 15.0f;
        // The list and the installer are given raw pointers, so m_Kept holds both assets for as
        // long as the tests use them.
        m_Kept.push_back(data);
        auto levels = std::make_shared<LevelContainer>();
        levels->SetLevels({data.get()});
        m_Kept.push_back(levels);
        return levels;
    }

    // Creates the whole base and then installs it. Saved preferences that a test needs must be
    // written before this call, and the fixture's pointers are null until it has run.
    void BuildBase() {
        // The batch lives until the function returns, so it spans the creation of the objects, the
        // assignment of their fields and the install at the end.
        engine::WakeBatch batch;
        context = GameObject::Create("SceneContext")->AddComponent<engine::di::SceneContext>();
        installer = GameObject::Create("Installers")->AddComponent<GameInstaller>();
        installer->GameSettings = engine::AssetDatabase::Load<GameSettings>("settings/GameSettings");
        installer->PrefabContainer = engine::AssetDatabase::Load<PrefabContainer>("settings/PrefabContainer");
        installer->LevelContainer = StandInLevels().get();
        context->installers().emplace_back(installer);

        GameObject::Create("GameManager")->AddComponent<GameManager>();
        GameObject::Create("Joystick")->AddComponent<engine::OnScreenJoystick>();
        auto* hud = GameObject::Create("HUD");
        hud->AddComponent<engine::Canvas>();
        // The gauge is copied from the authored template and placed under the HUD canvas, so the
        // test uses its real references.
        fuelGauge =
            engine::Instantiate(*engine::AssetDatabase::Load<GameObject>("templates/ui/FuelGauge"), &hud->transform())
                ->GetComponent<FuelController>();

        baseCam = GameObject::Create("BaseCam")->AddComponent<engine::VirtualCamera>();
        mineCam = GameObject::Create("MineCam")->AddComponent<engine::VirtualCamera>();
        overlayCam = GameObject::Create("OverlayCam")->AddComponent<engine::Camera>();
        auto* cameras = GameObject::Create("Cameras")->AddComponent<CameraController>();
        cameras->m_IdleArcadeCam = baseCam;
        cameras->m_MiningCam = mineCam;
        cameras->m_MiningOverlayCam = overlayCam;

        auto* fade = GameObject::Create("Fade");
        overlay = fade->AddComponent<engine::CanvasGroup>();
        // The screen starts clear, so an alpha of 1 later on can only come from the transition.
        overlay->SetAlpha(0.0f);
        fade->AddComponent<CameraTransition>()->m_TranstionCG = overlay;

        // The real drill hands its depth to the record, which shows it on its indicator.
        GameObject::Create("HighScore")->AddComponent<HighScoreController>()->m_HighScoreIndicator =
            &GameObject::Create("DepthRecord")->transform();

        // The two parents decide where the loader puts things: the level ends up at y = -20, as
        // the visit test checks, and the drill's parent sits one unit above it.
        auto* mineParent = GameObject::Create("MineParent");
        mineParent->transform().SetPosition({0, -20, 0});
        auto* drillParent = GameObject::Create("DrillParent");
        drillParent->transform().SetPosition({0, -19, 0});
        loader = GameObject::Create("MineLoader")->AddComponent<MineLoader>();
        // The loader and the camera controller share this camera: one makes it follow the drill,
        // the other gives it priority.
        loader->m_DrillCam = mineCam;
        loader->m_MineParent = &mineParent->transform();
        loader->m_DrillParent = &drillParent->transform();

        auto* playerObject = GameObject::Create("Player");
        auto* agent = playerObject->AddComponent<engine::NavMeshAgent>();
        auto* animator = playerObject->AddComponent<engine::Animator>();
        animator->AddParameter(engine::AnimatorParameter{"speed"});
        player = playerObject->AddComponent<Player>();
        player->m_Agent = agent;
        player->m_Animator = animator;
        // At this speed the few units to the entrance at z = 4 and back to the exit at z = 1 take
        // little of the frame limits in the tests.
        player->m_Speed = 50.0f;

        entrance = GameObject::Create("MineEntrance")->AddComponent<Testing::StandInEntrance>();
        auto* inside = GameObject::Create("Entrance");
        inside->transform().SetPosition({0, 0, 4});
        auto* outside = GameObject::Create("Exit");
        outside->transform().SetPosition({0, 0, 1});
        entrance->m_Entrance = &inside->transform();
        entrance->m_Exit = &outside->transform();

        // Installing comes last because the container hands out the player and the fuel gauge
        // found in the scene, so both must exist by now.
        engine::di::SceneContext::Run(engine::World::Get().activeScene());
    }

    // Goes through the container on each call, so it can be used only after BuildBase.
    CurrencyManager& Currencies() { return *context->container().Resolve<CurrencyManager>(); }

    // The scene owns these objects; the fixture only points at them.
    FuelController* fuelGauge = nullptr;
    engine::di::SceneContext* context = nullptr;
    GameInstaller* installer = nullptr;
    engine::VirtualCamera* baseCam = nullptr;
    engine::VirtualCamera* mineCam = nullptr;
    engine::Camera* overlayCam = nullptr;
    engine::CanvasGroup* overlay = nullptr;
    MineLoader* loader = nullptr;
    Player* player = nullptr;
    Testing::StandInEntrance* entrance = nullptr;
};

TEST_F(GameInstallerTest, TheInstalledBaseStartsWithItsServicesAndSavedBalances) {
    // The key is the currency's number followed by "Currency", so 5 stands for oil. Writing it
    // before the base is built makes the game start from an existing save.
    engine::PlayerPrefs::SetFloat("5Currency", 12.0f);
    BuildBase();
    ASSERT_TRUE(context->installed());
    // Installing also leaves an object with each of these names in the scene.
    for (const char* name : {"EconomySettings", "PrefabContainer", "LevelContainer"})
        EXPECT_NE(engine::World::Get().FindByPath(name, true), nullptr) << name;
    auto& c = context->container();
    // The container must return the very assets given to the installer, not copies, so comparing
    // pointers is enough.
    EXPECT_EQ(c.Resolve<PlayerSettings>(), installer->GameSettings->Player.get());
    EXPECT_EQ(c.Resolve<Player>(), player);
    EXPECT_NE(c.Resolve<LevelManager>(), nullptr);
    EXPECT_EQ(c.Resolve<EconomySettings>(), installer->GameSettings->Economy.get());
    EXPECT_EQ(c.Resolve<PrefabContainer>(), installer->PrefabContainer.get());
    EXPECT_EQ(c.Resolve<LevelContainer>(), installer->LevelContainer.get());
    EXPECT_EQ(c.Resolve<FuelController>(), fuelGauge);
    EXPECT_NE(c.Resolve<MineDrillFactory>(), nullptr);
    EXPECT_NE(c.Resolve<Level::Factory>(), nullptr);
    // The worker factory copies the authored worker template, injected before it wakes.
    Worker* worker = c.Resolve<Worker::Factory>()->Create();
    ASSERT_NE(worker, nullptr);
    EXPECT_EQ(worker->gameObject().name(), installer->PrefabContainer->Worker->name());
    EXPECT_TRUE(worker->hasWoken());

    Frames(1);
    EXPECT_EQ(GameManager::GameState(), GameState::IdleArcade);
    EXPECT_EQ(engine::Application::targetFrameRate(), 90);
    // A save exists, so every listed currency took its saved value.
    EXPECT_EQ(Currencies().GetCurrency(CurrencyType::Oil), 12.0f);
    EXPECT_EQ(Currencies().GetCurrency(CurrencyType::Coin), 0.0f);
    // The balances can be read after the first frame, but the service reports itself initialized
    // only some frames later. Code that waits for the flag therefore starts after the values are
    // in place.
    EXPECT_FALSE(Currencies().IsInitialized());
    Frames(5);
    EXPECT_TRUE(Currencies().IsInitialized());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(GameInstallerTest, AnInstallerWithoutItsSettingsRefusesToInstall) {
    // The installer is used without a scene or game object. Its check for the three assets must
    // come before it uses them, and the error has to name all of them.
    GameInstaller bare;
    engine::di::Container container;
    try {
        bare.InstallBindings(container);
        // Reached only if nothing was thrown; an error of another type is not caught here and
        // fails the test too.
        FAIL() << "no error";
    } catch (const engine::di::ResolveError& error) {
        EXPECT_NE(std::string(error.what()).find("GameSettings, PrefabContainer and LevelContainer"),
                  std::string::npos);
    }
}

TEST_F(GameInstallerTest, OneMineVisitFromTheWalkInToControlBack) {
    BuildBase();
    Frames(2);
    // This test writes no save, so oil has its starting amount from the settings instead of a
    // stored value.
    ASSERT_EQ(Currencies().GetCurrency(CurrencyType::Oil), 20.0f);

    // The entrance lets the player in.
    player->OnMineEnter(*entrance);
    EXPECT_TRUE(TutorialManager::OnHold());
    ASSERT_NE(loader->drillInstance(), nullptr);
    // These references turn false once their objects are destroyed, so they can still be tested
    // after the return to the base, when a plain pointer would dangle.
    const engine::Ref<engine::Component> drill(loader->drillInstance());
    EXPECT_NE(dynamic_cast<Drill*>(drill.get()), nullptr);
    EXPECT_EQ(mineCam->follow(), &drill->transform());
    const engine::Ref<Level> level(LevelManager::LevelInstance());
    ASSERT_TRUE(level);
    EXPECT_EQ(level->transform().position(), engine::Vector3(0, -20, 0));
    // The generator has not finished yet, and until it has, the screen may not clear.
    EXPECT_FALSE(GameManager::TransitionValid());

    // The walk ends under the black screen and switches to the mine.
    ASSERT_TRUE(FramesUntil([] { return GameManager::GameState() == GameState::Mining; }, 400));
    EXPECT_EQ(entrance->enters, 1);
    // The state changes while the overlay is fully black, so the switch of cameras is not visible.
    EXPECT_EQ(overlay->alpha(), 1.0f);
    EXPECT_EQ(mineCam->priority(), 1);
    EXPECT_EQ(baseCam->priority(), 0);
    EXPECT_TRUE(overlayCam->enabled());
    EXPECT_TRUE(Level::IsInitialized());
    ASSERT_TRUE(FramesUntil([&] { return overlay->alpha() == 0.0f; }, 200));

    // The run: three pickups and a success.
    for (int i = 0; i < 3; ++i)
        GameSignals::OnCurrencyCollect.Invoke(1, CurrencyType::Gold);
    GameSignals::LevelSuccessSignal.Invoke();
    // Three pickups of 1 gold each give 3, and the success moves the level index from 0 to 1.
    EXPECT_EQ(Currencies().GetCurrency(CurrencyType::Gold), 3.0f);
    EXPECT_EQ(LevelManager::LevelIndex(), 1);

    // The results panel's continue goes back to the base.
    GameManager::ChangeGameState(GameState::IdleArcade);
    EXPECT_EQ(baseCam->priority(), 1);
    EXPECT_FALSE(overlayCam->enabled());
    // The camera priorities changed at once, but drill and level are checked after one more frame,
    // when their destruction has taken effect.
    Frames(1);
    EXPECT_FALSE(drill);
    EXPECT_FALSE(level);
    EXPECT_FALSE(Level::IsInitialized());
    // Being back in the base state does not give control back: the player becomes available only
    // when the walk out has completed.
    EXPECT_FALSE(player->available());
    ASSERT_TRUE(FramesUntil([&] { return player->available(); }, 300));
    EXPECT_EQ(entrance->exitCompletes, 1);
    EXPECT_TRUE(player->InteractAllowed());
    // The hold set when the player entered lasts until control is back, so the tutorial pauses for
    // the whole visit.
    EXPECT_FALSE(TutorialManager::OnHold());
    EXPECT_TRUE(FramesUntil([&] { return overlay->alpha() == 0.0f; }, 200));

    // 2 is the number of gold, so the three pickups have also reached the stored preferences.
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("2Currency"), 3.0f);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("save_key"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(GameInstallerTest, AVisitWithoutAnyLevelStillEntersAndTheScreenClearsAfterTenSeconds) {
    BuildBase();
    // The list is emptied after installing. That works because the container holds the same object
    // as the installer.
    installer->LevelContainer->SetLevels({});
    Frames(2);
    player->OnMineEnter(*entrance);
    EXPECT_EQ(LevelManager::LevelInstance(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no levels"));
    // The missing level is logged but does not stop the visit: the walk and the switch to mining
    // go on as usual.
    ASSERT_TRUE(FramesUntil([] { return GameManager::GameState() == GameState::Mining; }, 400));
    // 810 frames are 9 s, so the fade in is still waiting for a mine that never becomes ready. The
    // 200 frames after it, 2.2 s, cover the rest of the 10 s limit and the fade itself.
    Frames(90 * 9);
    EXPECT_EQ(overlay->alpha(), 1.0f);
    ASSERT_TRUE(FramesUntil([&] { return overlay->alpha() == 0.0f; }, 200));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the mine was not ready after 10 s"));

    GameManager::ChangeGameState(GameState::IdleArcade);
    // The limit is 2000 frames, about 22 s, against 300 in the normal visit. The point is that the
    // player gets control back even though no level was ever created.
    EXPECT_TRUE(FramesUntil([&] { return player->available(); }, 2000));
}

} // namespace
} // namespace Project::Quarrix
