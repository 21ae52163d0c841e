#pragma once
// One tutorial step: once the manager starts it, it waits a moment and until the player is out of any mine,
// announces itself, puts the location marker on its target and keeps the direction arrow at the player, turned
// toward the target, until the action's signal completes it. Completion is saved under the step's own key (the
// step's object name followed by its target's object name).
#include "Project/Quarrix/Tutorial/TutorialID.h"

#include "Novu/Core/MonoBase.h"

#include "engine/core/Ref.h"
#include "engine/task/Task.h"

#include <string>

namespace engine {
class Transform;
namespace di {
class Injector;
}
} // namespace engine

namespace Project::Quarrix {

class Player;
class TutorialManager;

class TutorialStep : public Novu::MonoBase {
public:
    // Before guiding, the step waits this long, then until the player is out of any mine.
    static constexpr float kStartDelay = 0.5f;

    Quarrix::TutorialID TutorialID = Quarrix::TutorialID::Other;

    // Guides the player to the target until CompleteTutorial. With `checkComplete` a step already saved as done
    // ends at once; after the waits a run ends silently when its step was done meanwhile (with `checkComplete`) or
    // the tutorial is no longer enabled.
    engine::Task<> StartTutorial(TutorialManager& tutorialManager, bool checkComplete);
    // Ends the guidance (on the next frame) and saves the step as done.
    void CompleteTutorial();

    bool Completed() const;
    void SetCompleted(bool completed) const;
    // The preference key of the done flag; empty while the target is not set.
    std::string SaveKey() const;

    // Show or hide the manager's marker or arrow (only when its own active flag differs).
    void ChangeLocIndicatorState(bool state);
    void ChangeDirIndicatorState(bool state);

    engine::Transform* TutorialTarget() const { return m_TutorialTarget.get(); }
    void SetTutorialTarget(engine::Transform* target) { m_TutorialTarget = target; }

    void Inject(engine::di::Injector& injector) override;
    void Serialize(engine::Fields& f) override;

protected:
    void Subscriptions(bool subscribe) override;

private:
    engine::Transform* m_LocI() const;
    engine::Transform* m_DirI() const;
    // One pass of the arrow: show or hide it by its distance to the target, turn it, move it to the player.
    void GuideArrow();
    void EndGuidance();

    engine::Ref<Player> m_Player;
    engine::Ref<engine::Transform> m_TutorialTarget;
    engine::Ref<TutorialManager> m_TutorialManager;
};

} // namespace Project::Quarrix
