/*
 * Exercises the game-state hub: how state changes reach listeners, what the manager sets on its
 * first frame, the debug-key pause, the life of the global cancellation token, and pickups turned
 * into currency. State and token are reached through static calls, so they can be read with no
 * manager alive. The fixture adds its listener before any manager exists, MakeManager builds the
 * object, and Press feeds key input frame by frame. Several tests then destroy the manager to see
 * what ends with it.
 */
#include "Quarrix/support/QuarrixTest.h"

#include "Project/Quarrix/Core/GameManager.h"
#include "Project/Quarrix/Core/GameSignals.h"
#include "Project/Quarrix/Economy/CurrencyManager.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"

#include <gmock/gmock.h>

#include <vector>

namespace Project::Quarrix {
namespace {

using engine::Input;
using engine::KeyCode;

class GameManagerTest : public Testing::QuarrixTest {
protected:
    void SetUp() override {
        QuarrixTest::SetUp();
        // Added before any manager exists, so the announcement made while a manager starts up
        // lands in `states` too.
        GameManager::AddGameStateListener(
            OnGameStateChanged::Keyed(this, [this](GameState state) { states.push_back(state); }), true);
    }

    GameManager* MakeManager(CurrencyManager* currencies = nullptr) {
        auto* object = engine::GameObject::Create("GameManager");
        // Inactive while the component is added and injected, so the manager has its currencies by
        // the time the object is activated.
        object->SetActive(false);
        auto* manager = object->AddComponent<GameManager>();
        if (currencies) {
            Di().BindInstance(*currencies);
            Di().Inject(*manager);
        }
        object->SetActive(true);
        return manager;
    }

    // One frame with `keys` going down, then one with them released; each frame starts with the per-frame flags
    // cleared, as the executable's input stage does.
    void Press(const std::vector<KeyCode>& keys) {
        Input::BeginFrame();
        for (KeyCode key : keys)
            Input::SetKey(key, true);
        Frames(1);
        // Clears the flags of the key-down frame, so the release frame does not see the same press
        // a second time.
        Input::BeginFrame();
        for (KeyCode key : keys)
            Input::SetKey(key, false);
        Frames(1);
        Input::BeginFrame();
    }

    std::vector<GameState> states;
};

TEST_F(GameManagerTest, EveryStateChangeIsAnnouncedEvenWithoutAChange) {
    // Read with no manager yet: the static state already starts out as IdleArcade.
    EXPECT_EQ(GameManager::GameState(), GameState::IdleArcade);
    MakeManager();
    EXPECT_THAT(states, ::testing::ElementsAre(GameState::IdleArcade));
    // Same state as the current one; it must still be announced, which gives the second IdleArcade
    // in the list below.
    GameManager::ChangeGameState(GameState::IdleArcade);
    GameManager::ChangeGameState(GameState::Mining);
    EXPECT_EQ(GameManager::GameState(), GameState::Mining);
    EXPECT_THAT(states, ::testing::ElementsAre(GameState::IdleArcade, GameState::IdleArcade, GameState::Mining));
}

TEST_F(GameManagerTest, ListenersRunInAddOrderAndLeaveByIdentity) {
    std::vector<int> order;
    // Both listeners use the key &order; the trailing 1 on the second is what tells them apart, so
    // removing `first` must leave `second` in place.
    const auto first = OnGameStateChanged::Keyed(&order, [&order](GameState) { order.push_back(1); });
    const auto second = OnGameStateChanged::Keyed(
        &order, [&order](GameState) { order.push_back(2); }, 1);
    GameManager::AddGameStateListener(first, true);
    GameManager::AddGameStateListener(second, true);
    GameManager::ChangeGameState(GameState::Mining);
    GameManager::AddGameStateListener(first, false);
    GameManager::ChangeGameState(GameState::IdleArcade);
    // Mining runs both in add order (1, 2); with `first` removed, IdleArcade adds just one more 2.
    EXPECT_THAT(order, ::testing::ElementsAre(1, 2, 2));
}

TEST_F(GameManagerTest, FirstFrameAsksForNinetyFramesPerSecondWithoutVSync) {
    // Starts at 1, so the 0 checked below has to come from the manager.
    engine::Application::SetVSyncCount(1);
    MakeManager();
    Frames(1);
    EXPECT_EQ(engine::Application::targetFrameRate(), 90);
    EXPECT_EQ(engine::Application::vSyncCount(), 0);
}

TEST_F(GameManagerTest, DebugKeysPauseAndResumeOnlyOnceSwitchedOn) {
    auto* manager = MakeManager();
    Frames(1);
    // One key combination and what must hold after it. The steps run on one manager, so each row
    // starts from the state the row before it left.
    struct Step {
        std::vector<KeyCode> keys;
        bool activated;
        float timeScale;
    };
    const std::vector<Step> steps{
        {{KeyCode::LeftControl, KeyCode::Q}, false, 1.0f}, // keys off: nothing
        {{KeyCode::Tab}, false, 1.0f},                     // Tab alone: nothing
        {{KeyCode::LeftControl, KeyCode::Tab}, true, 1.0f},
        {{KeyCode::Q}, true, 1.0f}, // Q alone: nothing
        {{KeyCode::LeftControl, KeyCode::Q}, true, 0.0f},
        {{KeyCode::LeftControl, KeyCode::Q}, true, 1.0f},
        {{KeyCode::LeftControl, KeyCode::Tab}, false, 1.0f},
        {{KeyCode::LeftControl, KeyCode::Q}, false, 1.0f},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        Press(steps[i].keys);
        EXPECT_EQ(manager->debugKeysActivated(), steps[i].activated) << "step " << i;
        EXPECT_EQ(engine::Time::timeScale(), steps[i].timeScale) << "step " << i;
    }
    // The table ended with the keys off, so this switches them on again.
    Press({KeyCode::LeftControl, KeyCode::Tab});
    // Neither 0 nor 1: Ctrl+Q must pause from any running scale such as 0.5, not just from 1.
    engine::Time::SetTimeScale(0.5f);
    Press({KeyCode::LeftControl, KeyCode::Q});
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

TEST_F(GameManagerTest, TheGlobalTokenEndsWithTheManagerAndANewManagerBringsAFreshOne) {
    auto* manager = MakeManager();
    // A copy taken while the manager lives; it stays cancelled even after a new manager brings a
    // new global token.
    const engine::CancellationToken token = GameManager::GlobalToken();
    EXPECT_FALSE(token.IsCancellationRequested());
    engine::Object::DestroyImmediate(&manager->gameObject());
    EXPECT_TRUE(token.IsCancellationRequested());
    // The accessor does not make a fresh token by itself: it hands out the cancelled one until a
    // new manager arrives.
    EXPECT_TRUE(GameManager::GlobalToken().IsCancellationRequested());

    MakeManager();
    EXPECT_FALSE(GameManager::GlobalToken().IsCancellationRequested());
    EXPECT_TRUE(token.IsCancellationRequested());
}

TEST_F(GameManagerTest, AWorldShutdownLeavesALiveGlobalToken) {
    auto* manager = MakeManager();
    engine::Object::DestroyImmediate(&manager->gameObject());
    ASSERT_TRUE(GameManager::GlobalToken().IsCancellationRequested());
    // The token is static and outlives the manager, so the shutdown has to replace it; otherwise
    // work started afterwards would begin already cancelled.
    engine::World::Get().Shutdown();
    EXPECT_FALSE(GameManager::GlobalToken().IsCancellationRequested());
}

TEST_F(GameManagerTest, CollectedPickupsAreEarnedUntilTheManagerGoes) {
    auto economy = MakeEconomy({{CurrencyType::Coin, 0.0f}, {CurrencyType::Gold, 0.0f}});
    CurrencyManager currencies;
    // Order matters: the economy is bound before the currencies are injected, and they are
    // initialized after that.
    Di().BindInstance(economy);
    Di().Inject(currencies);
    currencies.Initialize();
    auto* manager = MakeManager(&currencies);
    GameSignals::OnCurrencyCollect.Invoke(1, CurrencyType::Gold);
    GameSignals::OnCurrencyCollect.Invoke(1, CurrencyType::Gold);
    EXPECT_EQ(currencies.GetCurrency(CurrencyType::Gold), 2.0f);
    // The manager must drop its subscription when destroyed, so the third pickup leaves the total
    // at 2.
    engine::Object::DestroyImmediate(&manager->gameObject());
    GameSignals::OnCurrencyCollect.Invoke(1, CurrencyType::Gold);
    EXPECT_EQ(currencies.GetCurrency(CurrencyType::Gold), 2.0f);
    EXPECT_TRUE(GameSignals::OnCurrencyCollect.empty());
}

} // namespace
} // namespace Project::Quarrix
