#pragma once
// The single owner of the player's balances: earns, spends, checks and sells them, raises a change event on every
// change and writes every balance to the preference store after each one. The container makes it, runs its
// Initialize on the scene's first frame and its LateDispose at teardown.
#include "Project/Quarrix/Economy/CurrencyType.h"
#include "Project/Quarrix/Economy/EconomySettings.h"
#include "Project/Quarrix/Economy/PersistentData.h"

#include "engine/core/Event.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"
#include "engine/task/Task.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
class Sprite;
namespace di {
class Injector;
}
} // namespace engine

namespace Project::Quarrix {

// A balance changed: (old balance, new balance, type).
using OnCurrencyChanged = engine::Delegate<void(float, float, CurrencyType)>;

class CurrencyManager : public engine::di::IInitializable, public engine::di::ILateDisposable {
public:
    // The largest balance: the largest int converted to float.
    static constexpr float kMaxBalance = 2147483648.0f;

    CurrencyManager();
    ~CurrencyManager() override;

    engine::Event<float, float, CurrencyType> OnCurrencyChanged;

    void Inject(engine::di::Injector& injector);

    Project::Quarrix::EconomySettings& EconomySettings() const;
    // True five frames after the balances were loaded; never false again.
    bool IsInitialized() const noexcept { return m_IsInitialized; }

    // Builds the currency table and loads the saved balances (or seeds the starting amounts) now; the ready flag
    // follows five frames later. A failure is logged as an error and leaves the saves untouched. A saved balance
    // that is NaN or infinite reads as missing (0), with a warning naming its key.
    void Initialize() override;
    void LateDispose() override;

    // The balance; a type without one is added at 0 (no event, no save).
    float GetCurrency(CurrencyType type);
    engine::Sprite* GetCurrencyIcon(CurrencyType type) const;
    Currency& GetCurrencyData(CurrencyType type) const;
    engine::GameObject* GetCurrencyPrefab(CurrencyType type) const;

    // Whether the balance covers `amount`; with `spend`, also spends it when it does. A type without a balance
    // throws Novu::KeyNotFoundException.
    bool IsCurrencyEnough(CurrencyType type, float amount, bool spend);
    // A NaN or infinite amount is refused with an error (no change, no event, no save), here and in SpendCurrency.
    void EarnCurrency(CurrencyType type, float amount);
    // A type without a balance is ignored.
    void SpendCurrency(CurrencyType type, float amount);
    // Spends the whole balance (the type must have one).
    void SpendAll(CurrencyType type);
    // Sells every salable currency for coins; returns the coins earned.
    float SellAllCurrencies();
    // The salable currencies with a positive balance, in table order.
    std::vector<CurrencyType> GetSalableCurrencies();
    // A condition that is true while GetSalableCurrencies() is not empty (evaluated anew at each call).
    std::function<bool()> AnySalableCurrencies();

    // Writes every balance (nothing until the saved balances have been loaded, so a failed start cannot overwrite
    // them).
    void SaveCurrency();
    void RegisterCurrencyChangeEvent(bool subscribe, const Project::Quarrix::OnCurrencyChanged& handler);
    // Raises the change event for the balance without changing it.
    void UpdateCurrency(CurrencyType type);
    void DeleteSave();

    // The balances in table order.
    const std::vector<std::pair<CurrencyType, float>>& balances() const noexcept { return m_Currencies; }

protected:
    // The store access Initialize creates (a subclass may watch the writes).
    virtual std::unique_ptr<PersistentData> CreatePersistentData() const;

private:
    float* Find(CurrencyType type);
    float& FindOrThrow(CurrencyType type);
    void InitializeCurrencies();
    void RegisterObserverEntries();
    void Raise(float oldValue, float newValue, CurrencyType type) const;
    static engine::Task<> MarkReadyAfterFrames(std::weak_ptr<CurrencyManager*> self);

    Project::Quarrix::EconomySettings* m_EconomySettings = nullptr;
    std::unique_ptr<PersistentData> m_PersistentData;
    std::vector<std::pair<CurrencyType, float>> m_Currencies;
    bool m_IsInitialized = false;
    bool m_BalancesLoaded = false;
    int m_CurrencyAmount = 10;
    CurrencyType m_CurrencyType = CurrencyType::Silver;
    // Lets the delayed ready flag notice that the manager is gone.
    std::shared_ptr<CurrencyManager*> m_Self;
};

} // namespace Project::Quarrix
