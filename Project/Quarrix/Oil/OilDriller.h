#pragma once
// One oil driller of the base (OilDrillerNo1..3). Locked at level 0; unlocked by the level-up of its upgrade type
// (the first driller's level 1 is given at the first start), it shows its level's pump model animating at
// 0.5 + 0.35 x level, sends its blobs to its tank, and stores its level's Amount in the tank for each blob that
// arrives.
#include "Project/Quarrix/Upgrades/UpgradeType.h"

#include "Novu/Core/MonoBase.h"

#include "engine/core/Ref.h"
#include "engine/task/Task.h"

namespace engine {
class ParticleSystem;
namespace di {
class Injector;
}
} // namespace engine

namespace Project::Quarrix {

class BlobEffect;
class OilDrillerModel;
class OilDrillerSettings;
class OilTank;
class PlayerSettings;

class OilDriller : public Novu::MonoBase {
public:
    // Frames between waking and hearing upgrades and blobs.
    static constexpr int kSubscribeFrames = 2;
    static constexpr float kBaseDrillingSpeed = 0.5f;
    static constexpr float kDrillingSpeedPerLevel = 0.35f;
    static constexpr float kMinStartWait = 0.1f;
    static constexpr float kMaxStartWait = 1.0f;

    engine::Ref<OilTank> m_OilTank;
    engine::Ref<engine::ParticleSystem> m_LevelUpParticle;
    UpgradeType OilDrillerID = UpgradeType::OilDrillerNo1;

    // The tank holds at least its current capacity.
    bool IsTankFull() const;
    // The saved level of OilDrillerID.
    int Level() const;

    void OnUpgrade(UpgradeType type, float value, int level);
    void OnBlobPieceCompleted();

    OilDrillerModel* model() const { return m_OilDrillerModel.get(); }
    BlobEffect* blobEffect() const { return m_BlobEffect.get(); }
    bool isSubscribed() const noexcept { return m_Subscribed; }

    void Inject(engine::di::Injector& injector) override;
    void Serialize(engine::Fields& f) override;

protected:
    void OnInitialize() override;
    void Subscriptions(bool subscribe) override;

private:
    // The list's entry at the saved level, or null (reported) when the level lies outside the list.
    const OilDrillerSettings* m_OilDrillerSettings() const;
    engine::Task<> InitializeAsync();
    engine::Task<> SubscribeLater();
    void SetSubscribed(bool subscribe);
    void SetDefaultDriller();
    void SetOilTankState();
    void SetBlobEffectState();
    void LoadModel();
    engine::Task<> DrillSequence();
    void UpdateDrillingSpeed();

    PlayerSettings* m_PlayerSettings = nullptr;
    engine::Ref<OilDrillerModel> m_OilDrillerModel;
    engine::Ref<BlobEffect> m_BlobEffect;
    bool m_Subscribed = false;
};

} // namespace Project::Quarrix
