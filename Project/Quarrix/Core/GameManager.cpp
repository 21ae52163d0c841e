/*
 * Keeps the game state, the fade flag and the generation token in statics, so callers need no
 * instance, while the component earns collected pickups and polls the debug keys. The statics
 * outlive any one manager: OnDispose cancels the token, and OnInitialize or the shutdown hook
 * ResetStatics puts a fresh source in place of a cancelled one.
 */
#include "Project/Quarrix/Core/GameManager.h"

#include "Project/Quarrix/Core/GameSignals.h"
#include "Project/Quarrix/Economy/CurrencyManager.h"

#include "engine/content/Registry.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/di/Injector.h"
#include "engine/input/Input.h"

namespace Project::Quarrix {

// The state is stored before the event is raised, so a listener that reads GameState() already
// sees the new value.
void GameManager::ChangeGameState(Quarrix::GameState state) {
    m_GameState = state;
    m_OnGameStateChanged.Invoke(state);
}

void GameManager::AddGameStateListener(const Project::Quarrix::OnGameStateChanged& listener, bool subscribe) {
    if (subscribe)
        m_OnGameStateChanged.Add(listener);
    else
        m_OnGameStateChanged.Remove(listener);
}

void GameManager::ResetStatics() {
    m_GameState = Quarrix::GameState::IdleArcade;
    m_TransitionValid = false;
    m_OnGameStateChanged.Clear();
    // A new world starts with a live global scope; the destroyed manager's cancelled one belongs to the old world.
    if (m_GlobalTokenSource.IsCancellationRequested())
        m_GlobalTokenSource = engine::CancellationTokenSource();
}

void GameManager::Inject(engine::di::Injector& injector) {
    injector(m_CurrencyManager);
}

void GameManager::OnInitialize() {
    MonoBase::OnInitialize();
    // The token of an earlier game manager stays cancelled; this one's generation needs a live one.
    if (m_GlobalTokenSource.IsCancellationRequested())
        m_GlobalTokenSource = engine::CancellationTokenSource();
    // Goes through ChangeGameState rather than a plain assignment, so listeners added earlier hear
    // of the base state too.
    ChangeGameState(Quarrix::GameState::IdleArcade);
}

void GameManager::OnDispose() {
    MonoBase::OnDispose();
    m_GlobalTokenSource.Cancel();
}

void GameManager::Subscriptions(bool subscribe) {
    // Rebuilt on each call, so removal relies on delegates of the same object and method comparing
    // equal.
    const engine::Delegate<void(int, CurrencyType)> handler(this, &GameManager::OnCurrencyCollect);
    if (subscribe)
        GameSignals::OnCurrencyCollect.Add(handler);
    else
        GameSignals::OnCurrencyCollect.Remove(handler);
}

void GameManager::OnCurrencyCollect(int amount, CurrencyType type) {
    if (!m_CurrencyManager) {
        engine::Log::Error("GameManager: a collected currency cannot be earned without the currency manager", this);
        return;
    }
    m_CurrencyManager->EarnCurrency(type, static_cast<float>(amount));
}

void GameManager::Start() {
    engine::Application::SetTargetFrameRate(90);
    engine::Application::SetVSyncCount(0);
}

void GameManager::Update() {
    using engine::Input;
    using engine::KeyCode;
    if (Input::GetKey(KeyCode::LeftControl) && Input::GetKeyDown(KeyCode::Tab))
        m_DebugKeysActivated = !m_DebugKeysActivated;
    // Any running scale, such as 0.5, becomes 0; the next press sets 1, not the earlier value.
    if (m_DebugKeysActivated && Input::GetKey(KeyCode::LeftControl) && Input::GetKeyDown(KeyCode::Q))
        engine::Time::SetTimeScale(engine::Time::timeScale() == 0.0f ? 1.0f : 0.0f);
}

namespace {
// The constant exists only to run the registration during static initialization.
[[maybe_unused]] const int kShutdown = engine::World::Get().AddShutdownListener(&GameManager::ResetStatics);
} // namespace

} // namespace Project::Quarrix

ENGINE_REGISTER_COMPONENT(Project::Quarrix::GameManager)
