/*
 * Shows and hides a canvas group in answer to two global requests, and mirrors the state in a
 * static flag that UpgradePanelToggler waits on before it arms its zone again.
 */
#include "Project/Quarrix/UI/UpgradePanel.h"

#include "Project/Quarrix/Core/GameSignals.h"
#include "Project/Quarrix/UI/UpgradePanelToggler.h"

#include "Novu/Extensions/CanvasGroupExtensions.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"

namespace Project::Quarrix {

namespace CG = Novu::Extensions::CanvasGroupExtensions;

void UpgradePanel::Serialize(engine::Fields& f) {
    f("m_Cg", m_Cg);
}

void UpgradePanel::OnInitialize() {
    MonoBase::OnInitialize();
    if (!m_Cg.get())
        engine::Log::Error("UpgradePanel: no canvas group assigned (m_Cg), the panel cannot be shown", this);
    // Waking hides the panel and clears the flag whatever visibility was authored.
    ClosePanel();
}

void UpgradePanel::Subscriptions(bool subscribe) {
    // Removal gets freshly built delegates, so they must name the same object and method as those
    // added.
    const engine::Delegate<void()> open(this, &UpgradePanel::OnUpgradePanelRequest);
    const engine::Delegate<void()> close(this, &UpgradePanel::ClosePanel);
    if (subscribe) {
        GameSignals::UpgradePanelOpenRequest.Add(open);
        GameSignals::UpgradePanelCloseRequest.Add(close);
    } else {
        GameSignals::UpgradePanelOpenRequest.Remove(open);
        GameSignals::UpgradePanelCloseRequest.Remove(close);
    }
}

void UpgradePanel::OnUpgradePanelRequest() {
    if (engine::CanvasGroup* cg = m_Cg.get())
        CG::Toggle(*cg, true);
    UpgradePanelToggler::IsPanelOpen = true;
}

void UpgradePanel::ClosePanel() {
    if (engine::CanvasGroup* cg = m_Cg.get())
        CG::Toggle(*cg, false);
    // Cleared even without a canvas group; otherwise ResetCheck in UpgradePanelToggler would go on
    // waiting for the panel to close.
    UpgradePanelToggler::IsPanelOpen = false;
}

} // namespace Project::Quarrix

ENGINE_REGISTER_COMPONENT(Project::Quarrix::UpgradePanel)
ENGINE_REGISTER_METHOD(Project::Quarrix::UpgradePanel, ClosePanel)
