/*
 * Takes the player from stepping on the entrance to the start of a run, and reopens the entrance
 * afterwards. Interact waits for the stick, checks the fuel and hands the walk to the player; when
 * the walk calls back through Enter, the game state changes, and the listener for that change
 * switches the collider off until ExitComplete. The tints share one tween field, so the newest
 * replaces the one before it.
 */
#include "Project/Quarrix/Zones/MineEntrance.h"

#include "Project/Quarrix/Zones/JoystickRelease.h"

#include "Project/Quarrix/Core/GameManager.h"
#include "Project/Quarrix/Mine/Fuel/FuelController.h"
#include "Project/Quarrix/Player/Player.h"
#include "Project/Quarrix/Tutorial/TutorialManager.h"
#include "Project/Quarrix/Tutorial/TutorialSignals.h"
#include "Project/Quarrix/Zones/ZoneColors.h"

#include "Novu/Core/Utils.h"
#include "Novu/Extensions/TweenExtensions.h"

#include "engine/content/Registry.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Log.h"
#include "engine/di/Injector.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/task/Waits.h"
#include "engine/tween/Tweens.h"

#include <string>

namespace Project::Quarrix {

namespace {
constexpr float kStateDuration = 0.5f;
const char* BoolText(bool value) {
    return value ? "True" : "False";
}
} // namespace

void MineEntrance::Inject(engine::di::Injector& injector) {
    injector(m_Joystick);
    injector(m_FuelController);
}

void MineEntrance::Serialize(engine::Fields& f) {
    f("Entrance", Entrance);
    f("Exit", Exit);
    f("m_IndicatorSR", m_IndicatorSR);
}

void MineEntrance::Subscriptions(bool subscribe) {
    GameManager::AddGameStateListener(Project::Quarrix::OnGameStateChanged(this, &MineEntrance::OnGameStateChanged),
                                      subscribe);
}

engine::Collider* MineEntrance::m_Collider() const {
    return GetComponent<engine::Collider>();
}

// Answers the start of a run only. A change to another state leaves the collider as it is, so
// coming back to the base does not by itself reopen the entrance; ExitComplete does that.
void MineEntrance::OnGameStateChanged(GameState state) {
    if (state != GameState::Mining)
        return;
    if (engine::Collider* collider = m_Collider())
        collider->SetEnabled(false);
}

void MineEntrance::Enter() {
    GameManager::ChangeGameState(GameState::Mining);
}

void MineEntrance::ExitComplete() {
    if (engine::Collider* collider = m_Collider())
        collider->SetEnabled(true);
}

void MineEntrance::KillColorTween() {
    Novu::Extensions::TweenExtensions::KillIfIsAlive(m_ColorTween);
}

// Two live tweens would pull the same sprite towards different colours, so the running one is
// killed before its handle is overwritten.
void MineEntrance::Tint(const engine::Color& color, float duration) {
    KillColorTween();
    m_ColorTween = engine::Tweens::Color(*m_IndicatorSR, color, duration);
}

void MineEntrance::Disconnect() {
    CancelExternalToken(true);
}

engine::Task<> MineEntrance::Interact(Player& player) {
    // The walk in is handed to this player after the wait; a player destroyed meanwhile reads as missing.
    const engine::Ref<Player> walker(&player);
    Tint(ZoneColors::kYellow, ZoneColors::kTintDuration);

    engine::Task<bool> release = WaitForJoystickRelease(*this, m_Joystick, m_ExternalToken(), "MineEntrance");
    const bool cancelled = !co_await release;
    // Runs on both outcomes: Disconnect only cancels the token, so the yellow of an abandoned wait
    // has to be cleared here.
    Tint(ZoneColors::kWhite, ZoneColors::kTintDuration);
    if (cancelled)
        co_return;

    // Read after the wait, so the gauge counts as it stands when the stick is released: 1.0 is
    // refused, 1.5 goes in.
    if (m_FuelController->m_Fuel <= kMinimumFuel) {
        InteractState(false, kStateDuration).Forget();
        Novu::Utils::ThrowCanvasTextPopup("Out of fuel! Fill the tank first!");
        co_return;
    }
    // Not awaited, so the walk does not wait for the indicator's colours.
    InteractState(true, kStateDuration).Forget();
    walker->OnMineEnter(*this);
}

engine::Task<> MineEntrance::InteractState(bool success, float duration) {
    const bool tutorial = TutorialManager::Enabled();
    engine::Log::Info(
        std::string("MineEntrance: InteractState: ") + BoolText(success) + ", tutorial: " + BoolText(tutorial), this);
    if (success && tutorial)
        TutorialSignals::OnMineEntranceTutorialAchieved.Invoke();
    engine::Haptics::Play(success ? engine::HapticPreset::LightImpact : engine::HapticPreset::Warning);
    Tint(success ? ZoneColors::kGreen : ZoneColors::kRed, ZoneColors::kTintDuration);
    co_await engine::AwaitTween(m_ColorTween);
    // Without the wait above, this tint would kill the green or red one at its start. Only half of
    // `duration` goes to the fade: 0.5 gives 0.25.
    Tint(ZoneColors::kWhite, duration * 0.5f);
}

} // namespace Project::Quarrix

ENGINE_REGISTER_COMPONENT(Project::Quarrix::MineEntrance)
