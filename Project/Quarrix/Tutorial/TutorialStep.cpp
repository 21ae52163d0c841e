#include "Project/Quarrix/Tutorial/TutorialStep.h"

#include "Project/Quarrix/Player/Player.h"
#include "Project/Quarrix/Tutorial/TutorialManager.h"
#include "Project/Quarrix/Tutorial/TutorialSignals.h"

#include "engine/content/Registry.h"
#include "engine/core/Cancellation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/task/Waits.h"

namespace Project::Quarrix {

namespace {
void SetObjectActive(engine::Transform* indicator, bool state) {
    if (!indicator)
        return;
    engine::GameObject& object = indicator->gameObject();
    if (object.activeSelf() != state)
        object.SetActive(state);
}
} // namespace

void TutorialStep::Inject(engine::di::Injector& injector) {
    injector(m_Player);
}

void TutorialStep::Serialize(engine::Fields& f) {
    f("TutorialID", TutorialID);
    f("m_TutorialTarget", m_TutorialTarget);
}

void TutorialStep::Subscriptions(bool subscribe) {
    (void)subscribe;
}

std::string TutorialStep::SaveKey() const {
    const engine::Transform* target = m_TutorialTarget.get();
    if (!target)
        return {};
    return gameObject().name() + target->gameObject().name();
}

bool TutorialStep::Completed() const {
    return engine::PlayerPrefs::GetInt(SaveKey(), 0) == 1;
}

void TutorialStep::SetCompleted(bool completed) const {
    engine::PlayerPrefs::SetInt(SaveKey(), completed ? 1 : 0);
}

engine::Transform* TutorialStep::m_LocI() const {
    const TutorialManager* manager = m_TutorialManager.get();
    return manager ? manager->LocationIndicator.get() : nullptr;
}

engine::Transform* TutorialStep::m_DirI() const {
    const TutorialManager* manager = m_TutorialManager.get();
    return manager ? manager->DirectionIndicator.get() : nullptr;
}

void TutorialStep::ChangeLocIndicatorState(bool state) {
    SetObjectActive(m_LocI(), state);
}

void TutorialStep::ChangeDirIndicatorState(bool state) {
    SetObjectActive(m_DirI(), state);
}

engine::Task<> TutorialStep::StartTutorial(TutorialManager& tutorialManager, bool checkComplete) {
    if (checkComplete && Completed())
        co_return;
    // The manager is held by reference only until the first wait; it may be gone when the waits end.
    const engine::Ref<TutorialManager> manager(&tutorialManager);
    co_await engine::Delay(kStartDelay);
    co_await engine::WaitWhile([] { return TutorialManager::OnHold(); });
    // A run queued while this step still waited finds the tutorial over (its manager and steps gone with it) or the
    // step done here: guiding now would block the other zones until an action whose signal may never come again.
    if (!TutorialManager::Enabled() || !manager || m_IsDestroyed || (checkComplete && Completed()))
        co_return;

    TutorialSignals::OnTutorialStarted.Invoke(TutorialID);
    m_TutorialManager = manager;
    manager->SetIsAnyTutorialActive(true);
    ChangeDirIndicatorState(true);
    ChangeLocIndicatorState(true);
    if (engine::Transform* marker = m_LocI(); marker && m_TutorialTarget)
        marker->SetPosition(m_TutorialTarget->position());

    for (;;) {
        GuideArrow();
        try {
            co_await engine::NextFrame(m_ExternalToken());
        } catch (const engine::OperationCanceled&) {
            break;
        }
    }
    EndGuidance();
}

void TutorialStep::GuideArrow() {
    const TutorialManager* manager = m_TutorialManager.get();
    engine::Transform* arrow = m_DirI();
    const engine::Transform* target = m_TutorialTarget.get();
    if (!manager || !arrow || !target)
        return;
    engine::Vector3 toTarget = target->position() - arrow->position();
    ChangeDirIndicatorState(toTarget.magnitude() > manager->DirIDisableDistance);
    toTarget.y = 0.0f;
    // A target straight above or below gives the zero vector, and so the identity rotation.
    const engine::Quaternion look = engine::Quaternion::LookRotation(toTarget.normalized(), engine::Vector3::up());
    arrow->SetRotation(
        engine::Quaternion::Slerp(arrow->rotation(), look, manager->DirIRotateSpeed - engine::Time::deltaTime()));
    if (const Player* player = m_Player.get())
        arrow->SetPosition(player->transform().position());
}

void TutorialStep::EndGuidance() {
    ChangeDirIndicatorState(false);
    ChangeLocIndicatorState(false);
    if (TutorialManager* manager = m_TutorialManager.get())
        manager->SetIsAnyTutorialActive(false);
    TutorialSignals::OnTutorialCompleted.Invoke(TutorialID);
}

void TutorialStep::CompleteTutorial() {
    // Cancelling never resumes a waiting run inside the call, so the flag is saved before any run ends.
    CancelExternalToken(true);
    SetCompleted(true);
}

} // namespace Project::Quarrix

ENGINE_REGISTER_COMPONENT(Project::Quarrix::TutorialStep)
