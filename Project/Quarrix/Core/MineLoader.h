#pragma once
// Builds a mine run when the player asks for a level (the drill from its factory under the drill parent, followed by
// the drill camera, and the level of the saved index at the mine parent) and tears it down when the game returns to
// the base.
#include "Project/Quarrix/Core/GameState.h"
#include "Project/Quarrix/Core/MineDrillFactory.h"

#include "Novu/Core/MonoBase.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine::di {
class Injector;
}

namespace Project::Quarrix {

class LevelManager;

class MineLoader : public Novu::MonoBase {
public:
    engine::Component* drillInstance() const { return m_DrillInstance.get(); }

    void Inject(engine::di::Injector& injector) override;
    void Serialize(engine::Fields& f) override;

    engine::Ref<engine::VirtualCamera> m_DrillCam;
    engine::Ref<engine::Transform> m_MineParent;
    engine::Ref<engine::Transform> m_DrillParent;

protected:
    void Subscriptions(bool subscribe) override;

private:
    void OnLevelStartRequest();
    void OnGameStateChanged(GameState state);
    void DestroyDrill();

    MineDrillFactory* m_DrillFactory = nullptr;
    LevelManager* m_LevelManager = nullptr;
    engine::Ref<engine::Component> m_DrillInstance;
};

} // namespace Project::Quarrix
