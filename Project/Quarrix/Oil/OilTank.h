#pragma once
// The tank of one oil driller: keeps the litres its blobs deliver in the preference store ("<driller>_OilTankStorage"),
// shows them on its sign and as the level of its liquid, and, when the player collects it, moves as much oil as the
// fuel gauge has room for into the Oil balance, with a pop-up and oil icons flying to the gauge.
#include "Project/Quarrix/Upgrades/UpgradeType.h"

#include "Novu/Core/MonoBase.h"

#include "engine/core/Ref.h"
#include "engine/task/Task.h"

#include <string>

class ImageSpawner;

namespace engine::di {
class Injector;
}

namespace Project::Quarrix {

class CurrencyManager;
class FuelController;
class LiquidOil;
class OilDrillerSettings;
class OilTankDisplayer;
class Player;
class PlayerSettings;

class OilTank : public Novu::MonoBase {
public:
    // Icon flights of one collect: the litres as a whole number, within these bounds.
    static constexpr int kMinFlights = 2;
    static constexpr int kMaxFlights = 8;
    static constexpr float kFlightGap = 0.1f;

    // The preference key of a driller's tank.
    static std::string SaveKey(UpgradeType oilDrillerID);

    // Called by the driller one frame after it wakes: the tank takes the driller's id at once; one frame later it
    // reads the capacity of the driller's level and the sign and the liquid show the stored litres.
    engine::Task<> Init(PlayerSettings* playerSettings, UpgradeType oilDrillerID);
    // Sign enabled (the driller is unlocked) or locked.
    void SetState(bool state);
    // Adds the litres of one blob, up to the capacity (kept whole while the capacity is not known yet).
    void StoreOil(float amount);
    // The player reached the tank (bound to the tank's trigger in the scene).
    void Collect();
    void OnUpgrade(UpgradeType type, float val, int lv);

    // Litres in the store.
    float Stored() const;
    float Capacity() const noexcept { return m_Capacity; }
    bool IsFull() const;
    // Init has read the capacity.
    bool isInitialized() const noexcept { return m_CapacityKnown; }
    // What the fuel gauge can still take: its maximum minus the Oil balance clamped to [0, maximum].
    float FuelRoom() const;

    void Inject(engine::di::Injector& injector) override;
    void Serialize(engine::Fields& f) override;

protected:
    void Subscriptions(bool subscribe) override;

private:
    std::string SaveID() const;
    void SetStored(float litres) const;
    // The driller's entry at its saved level, once the settings are known.
    engine::Task<const OilDrillerSettings*> GetSettings();
    OilTankDisplayer* Displayer();
    engine::Task<> OnUpgradeAsync(UpgradeType type);
    void ThrowCollectTextPopUp(float litres, bool withIcon);
    engine::Task<> FireUiEffects(float liter);
    engine::Task<> UiEffect();

    CurrencyManager* m_CurrencyManager = nullptr;
    FuelController* m_FuelController = nullptr;
    engine::Ref<OilTankDisplayer> m_OilTankDisplayer;
    engine::Ref<LiquidOil> m_LiquidOil;
    float m_Capacity = 0.0f;
    bool m_CapacityKnown = false;
    UpgradeType m_OilDrillerID = UpgradeType::OilDrillerNo1;
    PlayerSettings* m_PlayerSettings = nullptr;
    engine::Ref<Player> m_Player;
    engine::Ref<ImageSpawner> m_ImageSpawner;
};

} // namespace Project::Quarrix
