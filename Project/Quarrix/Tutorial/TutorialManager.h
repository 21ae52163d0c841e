#pragma once
// The tutorial's manager. Its static flags and achievement calls are what the base's zones, tanks and deposits use
// to report guided actions; the manager enables the tutorial when it wakes and switches it off once every step is
// done.
#include "Novu/Core/MonoBase.h"
#include "Project/Quarrix/Upgrades/UpgradeType.h"

namespace Project::Quarrix {

class TutorialManager : public Novu::MonoBase {
public:
    // The tutorial is running. False at process start.
    static bool Enabled() noexcept { return m_Enabled; }
    // The player is in a mine or walking into one; a step waits for this to clear before it guides.
    static bool OnHold() noexcept { return m_OnHold; }
    static void SetOnHold(bool onHold) noexcept { m_OnHold = onHold; }

    // A purchase in the upgrade panel (the type is not looked at).
    static void AchieveUpgradeTutorial(UpgradeType type);
    // A payment into an oil driller's zone began (callers pass only oil driller types).
    static void AchieveOilDrillerTutorial(UpgradeType type);

    // Every step is done: the tutorial switches off and the manager's object is destroyed.
    void OnTutorialsCompleted();

    // Back to process-start values (a new world).
    static void ResetFlags() noexcept;

protected:
    void OnInitialize() override;
    void Subscriptions(bool subscribe) override;

private:
    static inline bool m_Enabled = false;
    static inline bool m_OnHold = false;
};

} // namespace Project::Quarrix
