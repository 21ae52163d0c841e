/*
 * Opens the upgrade panel when the player interacts with a zone and lets go of the joystick.
 * Interact shows the wait in yellow, then Toggle sends the open request and two separate tasks
 * take over: ListenCloseInput sends the close request, and ResetCheck makes the zone's collider
 * ready for another entry. They are tied together by the static IsPanelOpen, which UpgradePanel
 * writes, and by the external token, whose cancellation ends their waits.
 */
#include "Project/Quarrix/UI/UpgradePanelToggler.h"

#include "Project/Quarrix/Core/GameSignals.h"
#include "Project/Quarrix/Tutorial/TutorialSignals.h"
#include "Project/Quarrix/Zones/JoystickRelease.h"
#include "Project/Quarrix/Zones/ZoneColors.h"

#include "Novu/Core/Utils.h"
#include "Novu/Extensions/TweenExtensions.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/Cancellation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/Injector.h"
#include "engine/physics/Collider.h"
#include "engine/task/Waits.h"
#include "engine/tween/Tweens.h"

#include <string>

namespace Project::Quarrix {

namespace {
// A new world starts with the panel closed, whatever the last one left behind.
[[maybe_unused]] const int kShutdown =
    engine::World::Get().AddShutdownListener([] { UpgradePanelToggler::IsPanelOpen = false; });
} // namespace

void UpgradePanelToggler::Inject(engine::di::Injector& injector) {
    injector(m_Joystick);
}

void UpgradePanelToggler::Serialize(engine::Fields& f) {
    f("m_SpriteRenderer", m_SpriteRenderer);
}

void UpgradePanelToggler::Subscriptions(bool subscribe) {
    TutorialSignals::SubscribeStepHandlers(
        subscribe, engine::Delegate<void(TutorialID)>(this, &UpgradePanelToggler::OnTutorialStarted),
        engine::Delegate<void(TutorialID)>(this, &UpgradePanelToggler::OnTutorialCompleted));
}

void UpgradePanelToggler::OnTutorialStarted(TutorialID id) {
    // A running step blocks the zone unless it is the zone's own step, m_TutorialID.
    m_InteractBlock = id != m_TutorialID;
    engine::Log::Info(std::string("UpgradePanelToggler: OnTutorialStarted: ") + (m_InteractBlock ? "True" : "False"),
                      this);
}

void UpgradePanelToggler::OnTutorialCompleted(TutorialID id) {
    (void)id;
    m_InteractBlock = false;
}

engine::Collider* UpgradePanelToggler::m_Collider() const {
    return GetComponent<engine::Collider>();
}

void UpgradePanelToggler::KillColorTween() {
    Novu::Extensions::TweenExtensions::KillIfIsAlive(m_ColorTween);
}

void UpgradePanelToggler::Tint(const engine::Color& color) {
    // An older tween left running would write its own colour over the new one.
    KillColorTween();
    if (engine::SpriteRenderer* sprite = m_SpriteRenderer.get())
        m_ColorTween = engine::Tweens::Color(*sprite, color, ZoneColors::kTintDuration);
}

void UpgradePanelToggler::ResetColor() {
    Tint(ZoneColors::kWhite);
}

engine::Task<> UpgradePanelToggler::Interact() {
    if (m_InteractBlock) {
        Novu::Utils::ThrowCanvasTextPopup("First, follow the directional arrow!", Novu::Utils::GetCanvasCenterPos());
        ColorFeedback().Forget();
        co_return;
    }
    Tint(ZoneColors::kYellow);
    engine::Task<bool> release = WaitForJoystickRelease(*this, m_Joystick, m_ExternalToken(), "UpgradePanelToggler");
    const bool released = co_await release;
    // Comes before the test so that the yellow goes away whether or not the stick was released.
    ResetColor();
    if (!released)
        co_return;
    // Toggle has to run before ListenCloseInput starts: its Disconnect cancels the external token,
    // which would end a listener already waiting and so close the panel at once.
    Toggle();
    ListenCloseInput().Forget();
}

void UpgradePanelToggler::Toggle() {
    // UpgradePanel sets IsPanelOpen while handling this request, so ResetCheck, started
    // afterwards, finds the panel open and waits for it to close.
    GameSignals::UpgradePanelOpenRequest.Invoke();
    Disconnect();
    ResetCheck().Forget();
}

void UpgradePanelToggler::Disconnect() {
    CancelExternalToken(true);
    ResetColor();
}

engine::Task<> UpgradePanelToggler::ListenCloseInput() {
    const engine::CancellationToken token = m_ExternalToken();
    const engine::Ref<engine::OnScreenJoystick>* stick = &m_Joystick;
    try {
        // Both waits share one token, so a cancel during the delay or after it ends in the same
        // catch.
        co_await engine::Delay(kCloseListenDelay, token);
        co_await engine::WaitUntil([stick] { return (*stick)->IsInUse(); }, token);
    } catch (const engine::OperationCanceled&) {
        // The player left the zone before touching the stick: leaving closes the panel too.
    }
    GameSignals::UpgradePanelCloseRequest.Invoke();
}

engine::Task<> UpgradePanelToggler::ResetCheck() {
    const engine::Ref<engine::OnScreenJoystick>* stick = &m_Joystick;
    bool cancelled = false;
    try {
        // A closed panel is not enough: the stick must be in use as well, so a player who stands
        // idle on the zone does not set it off again the moment the panel goes.
        co_await engine::WaitUntil([stick] { return !IsPanelOpen && (*stick)->IsInUse(); }, m_ExternalToken());
    } catch (const engine::OperationCanceled&) {
        cancelled = true;
    }
    if (cancelled) {
        engine::Log::Warning("UpgradePanelToggler: ResetCheck canceled", this);
        ResetColor();
        co_return;
    }
    ResetColor();
    // Off for a frame and on again: a player still standing on the zone enters it anew.
    if (engine::Collider* collider = m_Collider())
        collider->SetEnabled(false);
    co_await engine::NextFrame();
    // Looked up again because the component may have gone during the frame.
    if (engine::Collider* collider = m_Collider())
        collider->SetEnabled(true);
}

engine::Task<> UpgradePanelToggler::ColorFeedback() {
    Tint(ZoneColors::kRed);
    // Tint has just stored the red tween in m_ColorTween; waiting for it lets the red show fully
    // before white replaces it.
    co_await engine::AwaitTween(m_ColorTween);
    ResetColor();
}

} // namespace Project::Quarrix

ENGINE_REGISTER_COMPONENT(Project::Quarrix::UpgradePanelToggler)
