#pragma once
// The drill machine of a mining run, made from its template at each level start request and destroyed at the
// return to the base. Once the level's terrain is built and the game is in Mining it waits for a first touch, then
// drives down along its machine's axis while the stick is pulled down (burning fuel), tilts with a sideways push,
// and hops after every bite of its tip. At the level end it reports success when it got deeper than the level.
#include "Project/Quarrix/Core/GameState.h"
#include "Project/Quarrix/Core/MineDrillFactory.h"
#include "Project/Quarrix/Mine/Drill/DrillLoader.h"

#include "Novu/Core/MonoBase.h"

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/tween/Sequence.h"

namespace engine {
class GameObject;
class OnScreenJoystick;
class ParticleSystem;
class Transform;
namespace di {
class Injector;
}
} // namespace engine

namespace Project::Quarrix {

class BombGun;
class DrillTip;
class FuelController;
class Level;
class LevelManager;
class PlayerSettings;
class PrefabContainer;

class Drill : public Novu::MonoBase {
public:
    // The factory the mine loader holds; the installer serves it through DrillFactory.
    using Factory = MineDrillFactory;

    // Distance of the target point of a hop along the machine's drilling axis.
    static constexpr float kHopDistance = 0.1f;
    static constexpr float kHopDuration = 0.2f;

    engine::Ref<engine::Transform> m_DrillMachine;
    engine::Ref<engine::ParticleSystem> m_DrillingSparks;
    DrillLoader m_DrillLoader;
    float m_Power = 1.0f;
    engine::Ref<DrillTip> m_DrillTip;
    engine::Ref<engine::GameObject> m_DrillCone;
    engine::Ref<BombGun> m_BombGun;

    bool isAvailable() const noexcept { return m_IsAvailable; }
    bool startCheck() const noexcept { return m_StartCheck; }
    bool isJumping() const noexcept { return m_IsJumping; }
    float levelLength() const noexcept { return m_LevelLength; }

    void OnLevelStart(Level& level);
    void OnLevelComplete();
    void OnGameStateChanged(GameState state);
    // The tip's bite: heat, hop and the digging particle, unless a hop is running.
    void OnHit();

    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void Update() override;
    void Serialize(engine::Fields& f) override;

protected:
    void OnInitialize() override;
    void Subscriptions(bool subscribe) override;

private:
    void SetupParts();
    void Hop();
    void onFuelEmpty();
    engine::Task<> WaitForLevel();
    engine::Task<> StopSparksLater();
    engine::Task<> PlayDiggingParticle();

    engine::Ref<engine::OnScreenJoystick> m_Joystick;
    FuelController* m_FuelController = nullptr;
    PlayerSettings* m_PlayerSettings = nullptr;
    PrefabContainer* m_PrefabContainer = nullptr;
    LevelManager* m_LevelManager = nullptr;

    bool m_IsAvailable = false;
    float m_LevelLength = 0.0f;
    bool m_StartCheck = true;
    bool m_IsJumping = false;
    engine::Sequence m_Sequence;
};

} // namespace Project::Quarrix
