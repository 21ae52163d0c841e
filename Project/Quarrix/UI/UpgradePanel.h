#pragma once
// The upgrade panel: a canvas group shown on the game's open request and hidden on its close request (and when it
// wakes). It keeps UpgradePanelToggler::IsPanelOpen in step with what is shown.
#include "Novu/Core/MonoBase.h"

#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
}

namespace Project::Quarrix {

class UpgradePanel : public Novu::MonoBase {
public:
    void ClosePanel();

    void Serialize(engine::Fields& f) override;

    engine::Ref<engine::CanvasGroup> m_Cg;

protected:
    void OnInitialize() override;
    void Subscriptions(bool subscribe) override;

private:
    void OnUpgradePanelRequest();
};

} // namespace Project::Quarrix
