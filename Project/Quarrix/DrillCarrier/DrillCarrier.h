#pragma once
// The drill machine on its stand at the base, showing what has been bought: the engine, the helix nipper (the
// drill cone) and the bomb gun carry the meshes of their saved upgrade levels. An upgrade of one of them plays a
// short animation on that part and swaps the mesh halfway through; on waking the same animations show the saved
// levels. It only displays; it changes no data.
#include "Project/Quarrix/Upgrades/UpgradeType.h"

#include "Novu/Core/MonoBase.h"

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

namespace Project::Quarrix {

class DrillContainer;
class PlayerSettings;
class PrefabContainer;

class DrillCarrier : public Novu::MonoBase {
public:
    // How far the gun moves back along its mount's forward axis while its mesh changes.
    static constexpr float kBombGunBackOffset = -0.25f;

    void OnDrillUpgrade(UpgradeType type, float value, int level);

    void LoadEngineMesh(int level);
    void LoadHelixMesh(int level);
    void LoadBombGunMesh(int level);

    engine::Transform* machinePart() const;
    engine::Transform* enginePart() const;
    engine::Transform* nipperPart() const;
    engine::Transform* gunPart() const;

    void Inject(engine::di::Injector& injector) override;
    void Serialize(engine::Fields& f) override;

protected:
    void OnInitialize() override;
    void Subscriptions(bool subscribe) override;

private:
    const DrillContainer* Parts() const;
    engine::Task<> OnEngineUpgradeAsync(int level);
    engine::Task<> OnHelixNipperUpgrade(int level);
    void OnBombGunUpgrade(int level);
    engine::Task<> BombUnlockAnimation();
    engine::Task<> BombLvUpAnimationAsync(int level);
    engine::Task<> PlacementAnimationAsync();

    PrefabContainer* m_PrefabContainer = nullptr;
    PlayerSettings* m_PlayerSettings = nullptr;
    engine::Ref<engine::Transform> m_DrillMachine;
    engine::Ref<engine::Transform> m_Engine;
    engine::Ref<engine::Transform> m_DrillNipper;
    engine::Ref<engine::Transform> m_BombGun;
    // The gun's running scale punch.
    engine::Tween m_GunPunch;
};

} // namespace Project::Quarrix
