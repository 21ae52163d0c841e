#include "Project/Quarrix/Tutorial/TutorialManager.h"

#include "Project/Quarrix/Tutorial/TutorialSignals.h"

#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Project::Quarrix {

void TutorialManager::AchieveUpgradeTutorial(UpgradeType type) {
    (void)type;
    if (m_Enabled)
        TutorialSignals::OnEngineUpgradeTutorialAchieved.Invoke();
}

void TutorialManager::AchieveOilDrillerTutorial(UpgradeType type) {
    (void)type;
    if (m_Enabled)
        TutorialSignals::OilDrillerTutorialAchieved.Invoke();
}

void TutorialManager::OnInitialize() {
    MonoBase::OnInitialize();
    m_Enabled = true;
}

void TutorialManager::Subscriptions(bool subscribe) {
    (void)subscribe;
}

void TutorialManager::OnTutorialsCompleted() {
    m_Enabled = false;
    engine::Object::Destroy(&gameObject());
}

void TutorialManager::ResetFlags() noexcept {
    m_Enabled = false;
    m_OnHold = false;
}

namespace {
[[maybe_unused]] const int kShutdown = engine::World::Get().AddShutdownListener(&TutorialManager::ResetFlags);
} // namespace

} // namespace Project::Quarrix

ENGINE_REGISTER_COMPONENT(Project::Quarrix::TutorialManager)
