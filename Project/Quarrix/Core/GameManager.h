#pragma once
// The game manager holds the game's state (the base or a mining run) with its change event, the flag the screen
// fade waits on while a mine is being built, and the global cancellation token of the mine generation. It also
// earns collected pickups and offers the desktop debug keys (left Control + Tab, then left Control + Q pauses).
#include "Project/Quarrix/Core/GameState.h"
#include "Project/Quarrix/Economy/CurrencyType.h"

#include "Novu/Core/MonoBase.h"

#include "engine/core/Cancellation.h"
#include "engine/core/Event.h"

namespace engine::di {
class Injector;
}

namespace Project::Quarrix {

class CurrencyManager;

// A state listener: receives the new state.
using OnGameStateChanged = engine::Delegate<void(GameState)>;

class GameManager : public Novu::MonoBase {
public:
    static Quarrix::GameState GameState() noexcept { return m_GameState; }
    // Stores the state and raises the state event, also when the state does not change.
    static void ChangeGameState(Quarrix::GameState state);
    // Adds (`subscribe`) or removes a state listener; listeners run in the order they were added.
    static void AddGameStateListener(const Project::Quarrix::OnGameStateChanged& listener, bool subscribe);

    // False while a mine is being generated; the fade-in waits for it.
    static bool TransitionValid() noexcept { return m_TransitionValid; }
    static void SetTransitionValid(bool valid) noexcept { m_TransitionValid = valid; }

    // Cancelled when the game manager is destroyed.
    static engine::CancellationToken GlobalToken() { return m_GlobalTokenSource.Token(); }

    // Back to the process-start values (a new world): IdleArcade, no transition, no listeners.
    static void ResetStatics();

    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void Update() override;

    bool debugKeysActivated() const noexcept { return m_DebugKeysActivated; }

protected:
    void OnInitialize() override;
    void OnDispose() override;
    void Subscriptions(bool subscribe) override;

private:
    void OnCurrencyCollect(int amount, CurrencyType type);

    static inline Quarrix::GameState m_GameState = Quarrix::GameState::IdleArcade;
    static inline bool m_TransitionValid = false;
    static inline engine::Event<Quarrix::GameState> m_OnGameStateChanged;
    static inline engine::CancellationTokenSource m_GlobalTokenSource;

    CurrencyManager* m_CurrencyManager = nullptr;
    bool m_DebugKeysActivated = false;
};

} // namespace Project::Quarrix
