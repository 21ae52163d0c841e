#pragma once
// The drill's bomb gun: while the stick is pulled down in a run it counts down and fires a volley, one bomb per
// barrel 0.2 s apart, each along its barrel's path; Space fires at once (a desktop test key). It stops for good when
// the fuel runs out. The drill sets it up (Initialize) or hides it (Deactivate) when it is made.
#include "Project/Quarrix/Mine/Bombs/BombBinds.h"
#include "Project/Quarrix/Upgrades/BombGunSettings.h"

#include "Novu/Core/MonoBase.h"

#include "engine/core/Ref.h"
#include "engine/task/Task.h"

#include <vector>

namespace engine {
class OnScreenJoystick;
}

namespace Project::Quarrix {

class PrefabContainer;

class BombGun : public Novu::MonoBase {
public:
    // Ready, with the templates, the settings of the bought level, the stick, and a full cooldown to count.
    void Initialize(PrefabContainer* prefabContainer, const BombGunSettings& bombSettings,
                    engine::OnScreenJoystick* joystick);
    // Not ready, and the gun's object hidden (a drill without the upgrade).
    void Deactivate();
    // The fuel gauge's empty event: the gun stops for the rest of the run.
    void OnFuelEmpty();
    // Starts one volley, not awaited; a volley fired while another runs runs beside it.
    void Fire();
    // One muzzle flash at the barrel, not awaited.
    void PlayMuzzleFash(const engine::Ref<engine::Transform>& barrel,
                        const std::vector<engine::Ref<engine::Transform>>& path);

    bool IsReady() const noexcept { return m_IsReady; }
    void SetIsReady(bool ready) noexcept { m_IsReady = ready; }
    // Seconds left before the next volley.
    float fireTime() const noexcept { return m_FireTime; }
    void SetFireTime(float seconds) noexcept { m_FireTime = seconds; }
    const BombGunSettings& bombSettings() const noexcept { return m_BombSettings; }
    const std::vector<BombBinds>& binds() const noexcept { return m_Binds; }

    void Update() override;
    void Serialize(engine::Fields& fields) override;

protected:
    void Subscriptions(bool subscribe) override;

private:
    engine::Task<> Volley();

    std::vector<BombBinds> m_Binds;
    BombGunSettings m_BombSettings;
    engine::Ref<engine::OnScreenJoystick> m_Joystick;
    float m_FireTime = 0.0f;
    engine::Ref<PrefabContainer> m_PrefabContainer;
    bool m_IsReady = false;
};

} // namespace Project::Quarrix
