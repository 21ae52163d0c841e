/*
 * Runs SceneContext over whole scenes and checks what reaches the objects, and when. SceneInstall
 * builds its scene in code inside a WakeBatch, so Run installs and injects while the objects are
 * still asleep; ContentInstall reaches the same point by loading scene files. Tests then look at
 * injected pointers and at the shared Journal, whose lines show the order of Awake, Initialize,
 * Start and LateDispose. The journal and the asset root outlive a single test, so the fixtures
 * reset them.
 */
#include "DiTestTypes.h"
#include "EngineTest.h"

#include "engine/content/AssetDatabase.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/di/SceneContext.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace DiTest {
namespace {

using engine::GameObject;
using engine::World;
using engine::di::SceneContext;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// Keeps the lines that contain the text in their original order, so ElementsAre on the result
// checks count and order together while unrelated lines are ignored.
std::vector<std::string> Only(const std::vector<std::string>& journal, const std::string& containing) {
    std::vector<std::string> out;
    std::copy_if(journal.begin(), journal.end(), std::back_inserter(out),
                 [&](const std::string& line) { return line.find(containing) != std::string::npos; });
    return out;
}

// A scene built in code the way the loader builds one: every object first, then the context, then the wake-ups.
class SceneInstall : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Journal().clear();
    }
    void TearDown() override {
        EngineTest::TearDown();
        // Comes after the base teardown, so hook lines written during it are dropped as well.
        Journal().clear();
    }

    // Templates go into the template scene before the batch opens; the scene objects follow inside
    // it. Passing false puts the context on an inactive object.
    void BuildScene(bool contextActive = true) {
        engine::Scene& templates = World::Get().templateScene();
        GameObject* drill = GameObject::Create("Drill", &templates);
        drill->AddComponent<Drill>();
        installer->m_DrillContainer->m_Drill = drill;
        GameObject* worker = GameObject::Create("Worker", &templates);
        worker->AddComponent<Worker>();
        GameObject* cart = GameObject::Create("Cart", &templates);
        cart->transform().SetParent(&worker->transform(), false);
        // Inactive in the template and so in its copies, which shows whether injection also covers
        // parts that will not wake.
        cart->SetActive(false);
        cart->AddComponent<WorkerPart>();
        installer->m_WorkerTemplate = worker;

        // Destroyed on return, after Run, and that is when the waiting objects wake. Without it
        // Receiver would wake as it is added, with its fields still null.
        engine::WakeBatch batch;
        context = GameObject::Create("SceneContext")->AddComponent<SceneContext>();
        context->installers().emplace_back(installer.get());
        context->gameObject().SetActive(contextActive);
        GameObject* ui = GameObject::Create("UI");
        ui->SetActive(false);
        GameObject* stick = GameObject::Create("Stick");
        // The stick itself stays active but its parent is not, so a search limited to active
        // objects would miss it.
        stick->transform().SetParent(&ui->transform(), false);
        joystick = stick->AddComponent<Joystick>();
        receiver = GameObject::Create("Receiver")->AddComponent<Receiver>();
        GameObject* hidden = GameObject::Create("Hidden");
        hidden->SetActive(false);
        hiddenReceiver = hidden->AddComponent<Receiver>();
        // Comes after the last object is added, since Run can inject just what the scene already
        // holds.
        SceneContext::Run(World::Get().activeScene());
    }

    std::shared_ptr<GameInstaller> installer = std::make_shared<GameInstaller>();
    SceneContext* context = nullptr;
    Joystick* joystick = nullptr;
    Receiver* receiver = nullptr;
    Receiver* hiddenReceiver = nullptr;
};

TEST_F(SceneInstall, EveryBindingFormReachesItsReceiversBeforeTheyWake) {
    BuildScene();
    ASSERT_TRUE(context->installed());
    EXPECT_TRUE(receiver->m_InjectedBeforeAwake);
    // Inactive objects are injected too, although they do not wake.
    EXPECT_FALSE(hiddenReceiver->hasWoken());
    // m_InjectedBeforeAwake cannot serve here, as Awake has not run; the last field filled by
    // Receiver::Inject is checked instead.
    EXPECT_NE(hiddenReceiver->m_Levels, nullptr);

    // An instance, single, with an empty scene object named after its type.
    EXPECT_EQ(receiver->m_Economy, installer->m_Economy.get());
    GameObject* named = World::Get().FindByPath("EconomySettings", true);
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->components().size(), 1u); // the transform alone
    // An instance without a scene object.
    EXPECT_EQ(receiver->m_Player, installer->m_Player.get());
    EXPECT_EQ(World::Get().FindByPath("PlayerSettings", true), nullptr);

    // A class to its interfaces and itself: one object for both, shared by every receiver, itself injected.
    ASSERT_NE(receiver->m_Wallet, nullptr);
    EXPECT_EQ(static_cast<IWallet*>(receiver->m_Wallet), receiver->m_IWallet);
    EXPECT_EQ(hiddenReceiver->m_Wallet, receiver->m_Wallet);
    EXPECT_EQ(receiver->m_Wallet->m_Settings, installer->m_Economy.get());
    EXPECT_EQ(hiddenReceiver->m_Levels, receiver->m_Levels);

    // From the hierarchy: the component on an inactive object.
    EXPECT_EQ(receiver->m_Joystick.get(), joystick);

    // A factory served by a factory class, which gets the container and its receiver-only instance.
    EXPECT_EQ(receiver->m_DrillFactory, hiddenReceiver->m_DrillFactory);
    Drill* drill = receiver->m_DrillFactory->Create();
    ASSERT_NE(drill, nullptr);
    EXPECT_EQ(drill->m_Joystick.get(), joystick);
    // The template lives in the template scene, yet the copy must land in the active one.
    EXPECT_EQ(&drill->gameObject().scene(), &World::Get().activeScene());
    EXPECT_THAT(Journal(), Contains("Drill.Awake joystick=set"));

    // A factory from a template: the whole copy is injected before it wakes, inactive parts included.
    Worker* worker = receiver->m_WorkerFactory->Create();
    ASSERT_NE(worker, nullptr);
    // Awake writes "wallet=none" if injection comes too late, so this line proves the order.
    EXPECT_THAT(Journal(), Contains("Worker.Awake wallet=set"));
    EXPECT_EQ(worker->m_PlayerSettings.get(), installer->m_Player.get());
    auto* part = worker->GetComponentInChildren<WorkerPart>(true);
    ASSERT_NE(part, nullptr);
    // Guards against having found the template's own part instead of the copy's.
    EXPECT_NE(part, installer->m_WorkerTemplate->GetComponentInChildren<WorkerPart>(true));
    EXPECT_EQ(part->m_Wallet.get(), receiver->m_Wallet);

    // A factory with an argument.
    Level* level = receiver->m_LevelFactory->Create(3);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->m_Index, 3);

    // The container serves itself.
    EXPECT_EQ(context->container().Resolve<engine::di::Container>(), &context->container());
}

TEST_F(SceneInstall, InitialiseHooksRunOnTheFirstFrameInBindingOrderBeforeAnyStart) {
    BuildScene();
    // Receiver has woken by now, but Initialize and Start both wait for the first frame.
    // ElementsAre without arguments matches an empty list.
    EXPECT_THAT(Only(Journal(), "Initialize"), ElementsAre()); // not during installation
    EXPECT_THAT(Journal(), Not(Contains("Receiver.Start")));

    Frames(1);
    // No frame may run between the searches and the comparisons: a line added to the journal could
    // invalidate the iterators.
    const auto& j = Journal();
    const auto wallet = std::find(j.begin(), j.end(), "Wallet.Initialize");
    const auto levels = std::find(j.begin(), j.end(), "Levels.Initialize");
    const auto start = std::find(j.begin(), j.end(), "Receiver.Start");
    ASSERT_NE(wallet, j.end());
    ASSERT_NE(levels, j.end());
    ASSERT_NE(start, j.end());
    EXPECT_LT(wallet, levels);
    EXPECT_LT(levels, start);

    // Further frames must not repeat the hooks; the exact list allows one line for each service.
    Frames(3);
    EXPECT_THAT(Only(Journal(), "Initialize"), ElementsAre("Wallet.Initialize", "Levels.Initialize"));
}

TEST_F(SceneInstall, LateDisposeRunsOnceInReverseOrderWhenTheSceneGoes) {
    BuildScene();
    Frames(1);
    // Removing the context's object is enough to trigger disposal. The context pointer dangles
    // from here on, so nothing may be read through it.
    GameObject::DestroyImmediate(&context->gameObject());
    EXPECT_THAT(Only(Journal(), "LateDispose"), ElementsAre("Levels.LateDispose", "Wallet.LateDispose"));
    // Offers a second chance to dispose; the unchanged list shows that shutdown does not run the
    // hooks again.
    World::Get().Shutdown();
    EXPECT_THAT(Only(Journal(), "LateDispose"), ElementsAre("Levels.LateDispose", "Wallet.LateDispose"));
}

TEST_F(SceneInstall, AContextOnAnInactiveObjectStillInstallsAndDisposes) {
    // The context does not wake here, so installation, the first-frame hooks and disposal cannot
    // depend on its own Awake.
    BuildScene(false);
    EXPECT_FALSE(context->hasWoken());
    EXPECT_TRUE(receiver->m_InjectedBeforeAwake);
    Frames(1);
    EXPECT_THAT(Only(Journal(), "Initialize"), ElementsAre("Wallet.Initialize", "Levels.Initialize"));
    World::Get().Shutdown();
    EXPECT_THAT(Only(Journal(), "LateDispose"), ElementsAre("Levels.LateDispose", "Wallet.LateDispose"));
}

TEST_F(SceneInstall, AFailingInjectionInAFactoryDestroysTheCopyBeforeItWakes) {
    BuildScene();
    // The drill template now needs something nobody bound.
    installer->m_DrillContainer->m_Drill->AddComponent<Nosy>();
    try {
        receiver->m_DrillFactory->Create();
        FAIL() << "expected a ResolveError";
    } catch (const engine::di::ResolveError& e) {
        EXPECT_STREQ(e.what(), "DiTest.Nosy: no binding for DiTest.DrillContainer");
    }
    // Drill's own joystick can be resolved, so a copy that woke despite Nosy's error would leave
    // this line.
    EXPECT_THAT(Journal(), Not(Contains("Drill.Awake joystick=set")));
    // Inactive objects count too, so a leftover copy that never woke would be found. The
    // template's Drill is not reported, as it sits in the template scene.
    EXPECT_TRUE(World::Get().FindObjectsOfType<Drill>(true).empty());
}

TEST_F(SceneInstall, AMissingInstallerIsNamed) {
    engine::WakeBatch batch;
    context = GameObject::Create("Root")->AddComponent<SceneContext>();
    // A null entry plays the part of an unset installer reference; the message numbers entries
    // from 0.
    context->installers().emplace_back(nullptr);
    EXPECT_THROW(
        {
            try {
                SceneContext::Run(World::Get().activeScene());
            } catch (const engine::di::ResolveError& e) {
                EXPECT_STREQ(e.what(), "engine.di.SceneContext on 'Root': installer 0 is missing");
                // Thrown on after the text is checked, so that the outer macro can still check the
                // type.
                throw;
            }
        },
        engine::di::ResolveError);
}

// A scene file with a context, a scene installer and an asset installer goes through the loader's built hook.
class ContentInstall : public SceneInstall {
protected:
    void SetUp() override {
        SceneInstall::SetUp();
        // The root is shared by the whole process, so the old value is kept for TearDown to put
        // back.
        m_OldRoot = engine::AssetDatabase::root();
        engine::AssetDatabase::SetRoot(QUARRIX_SOURCE_DIR "/tests/engine/di/fixtures");
    }
    void TearDown() override {
        SceneInstall::TearDown();
        engine::AssetDatabase::SetRoot(m_OldRoot);
    }

private:
    std::string m_OldRoot;
};

TEST_F(ContentInstall, LoadedSceneIsInstalledAndInjectedBeforeItWakes) {
    engine::AssetDatabase::LoadScene("scenes/Installed");
    // The exact list also shows that the receiver on Hidden stayed asleep.
    EXPECT_THAT(Journal(), ElementsAre("Player.Awake injected"));

    auto* stick = World::Get().FindByPath("UI/Stick", true)->GetComponent<Joystick>();
    // The pointer comparison relies on Load returning the object the scene already refers to, not
    // a fresh one.
    auto* economy = engine::AssetDatabase::Load<EconomySettings>("settings/Economy");
    auto* hidden = World::Get().FindByPath("Hidden", true)->GetComponent<ContentReceiver>();
    EXPECT_FALSE(hidden->hasWoken());
    EXPECT_EQ(hidden->m_Joystick.get(), stick);
    EXPECT_EQ(hidden->m_Economy.get(), economy);
}

TEST_F(ContentInstall, AMissingBindingFailsTheLoadBeforeAnythingWakes) {
    try {
        engine::AssetDatabase::LoadScene("scenes/Unbound");
        FAIL() << "expected a ResolveError";
    } catch (const engine::di::ResolveError& e) {
        EXPECT_STREQ(e.what(), "DiTest.ContentReceiver: no binding for DiTest.Joystick");
    }
    EXPECT_THAT(Journal(), ElementsAre());
    // Objects created before the error must be gone too, leaving the active scene empty.
    EXPECT_TRUE(World::Get().activeScene().GetRootGameObjects().empty());
}

} // namespace
} // namespace DiTest
