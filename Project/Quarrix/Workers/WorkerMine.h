#pragma once
// A worker mine: a station of the base with a deposit beside it. Standing on its zone with the stick released pays,
// step by step and always in coins, for the mine's next level: level 1 hires a worker, who then brings one currency
// piece per trip out of the mine onto the deposit; every further level changes the mine's model, the currency it
// yields and the deposit's capacity. Until the hire, barriers block the mine. The level, the payment and the deposit
// are saved under the mine's ID.
//
// A mine that cannot work is inert (it sets up no deposit, takes no payment and writes no key) and says why in an
// error when it wakes: an ID of an upgrade type (10 to 17, they would share their saved level), an ID another mine
// already uses, a missing deposit or worker point, or no worker template.
#include "Project/Quarrix/Economy/CurrencyType.h"
#include "Project/Quarrix/Tutorial/TutorialID.h"
#include "Project/Quarrix/Workers/Worker.h"
#include "Project/Quarrix/Workers/WorkerAgentSettings.h"
#include "Project/Quarrix/Zones/IUpgradeable.h"

#include "Novu/Core/MonoBase.h"

#include "engine/core/Ref.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
namespace di {
class Injector;
}
} // namespace engine

namespace Project::Quarrix {

class CurrencyManager;
class MineUpgradeData;
class Player;
class PlayerSettings;
class PrefabContainer;

class WorkerMine : public Novu::MonoBase, public IUpgradeable {
public:
    // The wait between a paid price and the level.
    static constexpr float kLevelUpDelay = 0.25f;

    Quarrix::UpgradeType UpgradeType() const override { return Quarrix::UpgradeType::Worker; }
    Quarrix::CurrencyType CurrencyType() const override { return Quarrix::CurrencyType::Coin; }
    engine::Task<> Interact() override;
    void Disconnect() override;

    // The saved level of the mine (0 before the hire).
    int Level() const;
    // The saved level is the list's top level.
    bool Maxed() const;
    // The currency the worker brings at the saved level.
    Quarrix::CurrencyType MiningCurrencyType() const;
    int ID() const noexcept { return m_ID; }
    // The price of reaching `level`.
    int GetCost(int level) const;

    // A new worker bound to this mine (a restored hire when `isAwakeHire`); nullptr, with an error, when the worker
    // template cannot be made.
    Worker* SpawnWorker(bool isAwakeHire);

    // The stepwise payment towards the next level; returns at once while one runs. Started by Interact, not
    // awaited.
    [[nodiscard]] engine::Task<> Upgrade();

    // The amount paid towards the next level, kept in the preference store under PaymentKey().
    float CollectedAmount() const;
    std::string PaymentKey() const;
    static std::string PaymentKey(int id);

    // False for a mine that found a fault when it woke (see the header's comment).
    bool Valid() const noexcept { return m_Valid; }
    bool isBussy() const noexcept { return m_IsBussy; }
    bool interactBlock() const noexcept { return m_InteractBlock; }
    Worker* worker() const { return m_Worker.get(); }

    void Inject(engine::di::Injector& injector) override;
    void Serialize(engine::Fields& f) override;

    engine::Ref<engine::Transform> m_CollectPoint;
    engine::Ref<engine::TextMesh> m_NameText;
    engine::Ref<engine::TextMesh> m_CostText;
    engine::Ref<engine::TextMesh> m_LevelText;
    engine::Ref<engine::Image> m_CurrencyIcon;
    engine::Ref<engine::SpriteRenderer> m_SpriteRenderer;
    engine::Ref<engine::MeshFilter> m_MineMeshFilter;
    engine::Ref<engine::GameObject> m_LockIcon;
    int m_ID = 0;
    Project::Quarrix::WorkerAgentSettings WorkerAgentSettings;
    std::vector<engine::Ref<engine::Transform>> m_LockBarriers;
    TutorialID m_TutorialID = TutorialID::Other;

protected:
    void OnInitialize() override;
    void OnDispose() override;
    void Subscriptions(bool subscribe) override;

private:
    // Every fault that makes the mine inert, each logged as an error; true when there is none.
    bool Validate();
    const MineUpgradeData& LevelData(int level) const;
    void SetCollectedAmount(float amount) const;
    void Hire();
    void RemoveBarrier();
    engine::Task<> UpdateLevelData();
    void UpdateTexts();
    void Lock(bool state);
    engine::Task<> OnLevelUp();
    engine::Task<> InteractState(bool success, float duration);
    engine::Task<> ColorFeedback(bool success, float duration);
    void KillColorTween();
    void ResetColor();
    void Tint(const engine::Color& color);
    void SendTutorialSignal() const;
    void OnTutorialStarted(TutorialID id);
    void OnTutorialCompleted(TutorialID id);

    CurrencyManager* m_CurrencyManager = nullptr;
    PlayerSettings* m_PlayerSettings = nullptr;
    engine::Ref<engine::OnScreenJoystick> m_Joystick;
    Worker::Factory* m_WorkerFactory = nullptr;
    PrefabContainer* m_PrefabContainer = nullptr;
    engine::Ref<Player> m_Player;
    bool m_IsBussy = false;
    bool m_InteractBlock = false;
    bool m_Valid = false;
    bool m_Registered = false;
    engine::Tween m_ColorTween;
    engine::Ref<Worker> m_Worker;
};

} // namespace Project::Quarrix
