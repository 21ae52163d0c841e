#pragma once
// The results panel of a run: fades in with the list of collected pieces when the level ends; its continue action
// (bound to the panel's button in the scene) fades it and the screen out and sends the game back to the base.
#include "Novu/Core/MonoBase.h"

#include "engine/core/Ref.h"
#include "engine/task/Task.h"

namespace engine {
class CanvasGroup;
}

namespace Project::Quarrix {

class MineSummaryInitializer;

class LevelCompletePanel : public Novu::MonoBase {
public:
    static constexpr float kPanelFadeDuration = 0.5f;

    void OnLevelComplete();
    // The continue button's action: started here, nobody awaits it.
    void ContinueAsync();
    void OnFadeOut();

    engine::CanvasGroup* canvasGroup() const { return m_Cg.get(); }
    MineSummaryInitializer* mineSummaryInitializer() const { return m_MineSummaryInitializer.get(); }

protected:
    void OnInitialize() override;
    void Subscriptions(bool subscribe) override;

private:
    engine::Task<> Continue();

    engine::Ref<engine::CanvasGroup> m_Cg;
    engine::Ref<MineSummaryInitializer> m_MineSummaryInitializer;
};

} // namespace Project::Quarrix
