#pragma once
// A base station that sells the levels of one upgrade in one currency: standing on it with the stick released pays
// the next level's price in small, growing, saved steps (flying a currency model for each of the first ones) and
// raises the upgrade by one level once the price is paid.
#include "Project/Quarrix/Tutorial/TutorialID.h"
#include "Project/Quarrix/Zones/IUpgradeable.h"

#include "Novu/Core/MonoBase.h"

#include "engine/core/Ref.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"

#include <string>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Project::Quarrix {

class CurrencyManager;
class Player;
class PlayerSettings;

class UpgradeZone : public Novu::MonoBase, public IUpgradeable {
public:
    Quarrix::UpgradeType UpgradeType() const override { return m_UpgradeType; }
    Quarrix::CurrencyType CurrencyType() const override { return m_CurrencyType; }
    engine::Task<> Interact() override;
    void Disconnect() override;

    // The saved level of the zone's upgrade.
    int Level() const;
    // The saved level is the upgrade's top level.
    bool Maxed() const;

    // The stepwise payment towards the next level (awaited by Interact); returns at once while one runs.
    engine::Task<> Upgrade();
    // The price of `level`.
    int GetCost(int level) const;
    // The amount paid towards the next level, kept in the preference store under PaymentKey().
    float CollectedAmount() const;
    std::string PaymentKey() const;

    void Inject(engine::di::Injector& injector) override;
    void Serialize(engine::Fields& f) override;

    bool isBussy() const noexcept { return m_IsBussy; }
    bool interactBlock() const noexcept { return m_InteractBlock; }

    Quarrix::UpgradeType m_UpgradeType = Quarrix::UpgradeType::Fuel;
    Quarrix::CurrencyType m_CurrencyType = Quarrix::CurrencyType::Coin;
    engine::Ref<engine::Transform> m_CollectPoint;
    engine::Ref<engine::TextMesh> m_NameText;
    engine::Ref<engine::TextMesh> m_CostText;
    engine::Ref<engine::GameObject> m_CostIcon;
    engine::Ref<engine::TextMesh> m_LevelText;
    engine::Ref<engine::SpriteRenderer> m_SpriteRenderer;
    engine::Ref<engine::GameObject> m_LockIcon;
    TutorialID m_TutorialID = TutorialID::Other;

protected:
    void OnInitialize() override;
    void Subscriptions(bool subscribe) override;

private:
    bool Purchasable() const;
    void SetCollectedAmount(float amount) const;
    void UpdateTexts();
    void Lock(bool state);
    engine::Task<> InteractState(bool success, float duration);
    engine::Task<> ColorFeedback(bool success, float duration);
    void KillColorTween();
    void Tint(const engine::Color& color);
    void SendTutorialSignal() const;
    void OnTutorialStarted(TutorialID id);
    void OnTutorialCompleted(TutorialID id);

    CurrencyManager* m_CurrencyManager = nullptr;
    PlayerSettings* m_PlayerSettings = nullptr;
    engine::Ref<engine::OnScreenJoystick> m_Joystick;
    engine::Ref<Player> m_Player;
    bool m_InteractBlock = false;
    bool m_IsBussy = false;
    engine::Tween m_ColorTween;
};

} // namespace Project::Quarrix
