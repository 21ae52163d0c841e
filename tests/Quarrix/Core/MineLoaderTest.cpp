#include "Quarrix/support/QuarrixTest.h"
#include "Quarrix/support/StandIns.h"

#include "Project/Quarrix/Core/GameManager.h"
#include "Project/Quarrix/Core/GameSignals.h"
#include "Project/Quarrix/Core/MineLoader.h"
#include "Project/Quarrix/Core/PrefabContainer.h"
#include "Project/Quarrix/Mine/LevelContainer.h"
#include "Project/Quarrix/Mine/LevelFactory.h"
#include "Project/Quarrix/Mine/LevelManager.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"

namespace Project::Quarrix {
namespace {

class MineLoaderTest : public Testing::QuarrixTest {
protected:
    void SetUp() override {
        QuarrixTest::SetUp();
        // Static, so drills made by earlier tests would still be counted without this reset.
        Testing::StandInDrill::created = 0;
        prefabs = std::make_shared<PrefabContainer>();
        levels = std::make_shared<LevelContainer>();
        auto* root = engine::GameObject::Create("LevelTemplate", &engine::World::Get().templateScene());
        root->AddComponent<Level>();
        root->AddComponent<Testing::StandInGenerator>();
        auto data = std::make_shared<LevelData>();
        data->Level = root->GetComponent<Level>();
        // SetLevels below receives a raw pointer, so the fixture has to hold the data; the local
        // shared_ptr ends with SetUp.
        m_Kept.push_back(data);
        levels->SetLevels({data.get()});

        // Every binding is made before ResolveRoots and Initialize, and the loader is injected
        // only after both.
        Di().BindInstance(prefabs);
        Di().BindInstance(levels);
        Di().BindFactory<MineDrillFactory, Testing::StandInDrillFactory>();
        Di().BindInterfacesAndSelfTo<LevelManager>();
        Di().BindFactory<Level::Factory, LevelFactory>();
        Di().ResolveRoots();
        Di().Initialize();

        drillParent = engine::GameObject::Create("DrillParent");
        // The parents sit at different places, neither at the origin, so a level left at the
        // origin or put at the drill's parent fails the position check.
        drillParent->transform().SetPosition({0, -2, 0});
        mineParent = engine::GameObject::Create("MineParent");
        mineParent->transform().SetPosition({0, -10, 0});
        camera = engine::GameObject::Create("DrillCam")->AddComponent<engine::VirtualCamera>();

        auto* object = engine::GameObject::Create("MineLoader");
        // Inactive until its fields are set and it is injected, so activation never meets an unset
        // camera or parent.
        object->SetActive(false);
        loader = object->AddComponent<MineLoader>();
        loader->m_DrillCam = camera;
        loader->m_DrillParent = &drillParent->transform();
        loader->m_MineParent = &mineParent->transform();
        Di().Inject(*loader);
        object->SetActive(true);
    }

    std::shared_ptr<PrefabContainer> prefabs;
    std::shared_ptr<LevelContainer> levels;
    engine::GameObject* drillParent = nullptr;
    engine::GameObject* mineParent = nullptr;
    engine::VirtualCamera* camera = nullptr;
    MineLoader* loader = nullptr;
};

TEST_F(MineLoaderTest, ALevelStartRequestBuildsTheDrillAndTheLevelAtTheirParents) {
    GameSignals::LevelStartRequest.Invoke();
    engine::Component* drill = loader->drillInstance();
    ASSERT_NE(drill, nullptr);
    EXPECT_EQ(drill->transform().parent(), &drillParent->transform());
    EXPECT_EQ(drill->transform().localPosition(), engine::Vector3::zero());
    // Each request makes a new drill, so the camera has to be pointed at it each time.
    EXPECT_EQ(camera->follow(), &drill->transform());
    Level* level = LevelManager::LevelInstance();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->transform().position(), engine::Vector3(0, -10, 0));
}

TEST_F(MineLoaderTest, BackAtTheBaseTheLevelAndTheDrillAreDestroyed) {
    GameSignals::LevelStartRequest.Invoke();
    // A Ref turns false once its object is destroyed, whereas a raw pointer would keep its old
    // address and prove nothing.
    const engine::Ref<engine::Component> drill(loader->drillInstance());
    const engine::Ref<Level> level(LevelManager::LevelInstance());
    // Entering Mining must leave the drill alone; the return to IdleArcade is what tears things
    // down.
    GameManager::ChangeGameState(GameState::Mining);
    EXPECT_TRUE(drill);
    GameManager::ChangeGameState(GameState::IdleArcade);
    EXPECT_EQ(loader->drillInstance(), nullptr);
    EXPECT_EQ(LevelManager::LevelInstance(), nullptr);
    // The loader and LevelManager let go of their pointers at once; the objects themselves are
    // checked for destruction after a frame has run.
    Frames(1);
    EXPECT_FALSE(drill);
    EXPECT_FALSE(level);
    // Nothing loaded: another return to the base is harmless.
    GameManager::ChangeGameState(GameState::IdleArcade);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(MineLoaderTest, ASecondRequestReplacesTheDrillOfTheFirst) {
    GameSignals::LevelStartRequest.Invoke();
    const engine::Ref<engine::Component> first(loader->drillInstance());
    GameSignals::LevelStartRequest.Invoke();
    Frames(1);
    EXPECT_FALSE(first);
    EXPECT_NE(loader->drillInstance(), nullptr);
    // Two made in all and one left: the second request built a new drill and did not reuse the
    // first.
    EXPECT_EQ(Testing::StandInDrill::created, 2);
    EXPECT_EQ(engine::FindObjectsOfType<Testing::StandInDrill>().size(), 1u);
}

TEST_F(MineLoaderTest, ADestroyedLoaderNoLongerAnswers) {
    // Destroyed immediately, with no frame in between, so the subscription has to be gone by the
    // very next line.
    engine::Object::DestroyImmediate(&loader->gameObject());
    GameSignals::LevelStartRequest.Invoke();
    EXPECT_EQ(Testing::StandInDrill::created, 0);
    EXPECT_TRUE(GameSignals::LevelStartRequest.empty());
}

} // namespace
} // namespace Project::Quarrix
