/*
 * Keeps the balances in a small table in the order of the economy settings and passes each change
 * through the same steps: check the amount, clamp the balance, raise the event, write the whole
 * table. Initialize must run first, as it creates the store access and fills the table; until then
 * SaveCurrency does nothing. Event handlers may call back into the manager and make the table
 * grow, so loops that raise events run over copies. The ready flag is set later by a task that
 * holds only a weak handle to the manager.
 */
#include "Project/Quarrix/Economy/CurrencyManager.h"

#include "Novu/Core/KeyNotFoundException.h"
#include "Novu/Extensions/EnumExt.h"
#include "Novu/Extensions/StringExtensions.h"
#include "Novu/Tools/Observer.h"

#include "engine/core/Log.h"
#include "engine/di/Injector.h"
#include "engine/di/ResolveError.h"
#include "engine/task/Waits.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <exception>
#include <string>

namespace Project::Quarrix {

namespace {

// For log and exception texts. A value without an entry in the name table comes out as its number.
std::string TypeName(CurrencyType type) {
    for (const auto& entry : engine::EnumNames<CurrencyType>::entries)
        if (entry.value == static_cast<long long>(type))
            return std::string(entry.name);
    return std::to_string(Novu::Extensions::EnumExt::IntValue(type));
}

// Keeps a balance between 0 and kMaxBalance: spending 50 from 30 gives -20, which becomes 0. A NaN
// would pass through std::clamp unchanged, so amounts are checked with RefuseNonFinite beforehand.
float ClampBalance(float value) {
    return std::clamp(value, 0.0f, CurrencyManager::kMaxBalance);
}

// A NaN or infinite amount would turn a balance into one that no later earning or spending can mend.
bool RefuseNonFinite(float amount, const char* what, CurrencyType type) {
    if (std::isfinite(amount))
        return false;
    engine::Log::Error("CurrencyManager: refused to " + std::string(what) + " " +
                       Novu::Extensions::StringExtensions::FormatFloat(amount) + " " + TypeName(type) +
                       " (not a finite amount); the balance is unchanged");
    return true;
}

} // namespace

// m_Self holds the only lasting strong reference, so weak copies of it expire when the manager is
// destroyed.
CurrencyManager::CurrencyManager() : m_Self(std::make_shared<CurrencyManager*>(this)) {}

CurrencyManager::~CurrencyManager() = default;

void CurrencyManager::Inject(engine::di::Injector& injector) {
    injector(m_EconomySettings);
}

Project::Quarrix::EconomySettings& CurrencyManager::EconomySettings() const {
    // Initialize calls this inside its try block, so there a missing injection ends as a logged
    // start-up failure and not as an exception for the container.
    if (!m_EconomySettings)
        throw engine::di::ResolveError("Project.Quarrix.CurrencyManager: EconomySettings was not injected");
    return *m_EconomySettings;
}

void CurrencyManager::Initialize() {
    try {
        // The order matters: the settings must be ready before their EconomyData is read, and the
        // store access must exist before InitializeCurrencies asks it for a save.
        EconomySettings().Initialize();
        m_PersistentData = CreatePersistentData();
        InitializeCurrencies();
        RegisterObserverEntries();
    } catch (const std::exception& error) {
        std::string settings = "(none)";
        if (m_EconomySettings)
            settings = m_EconomySettings->id().empty() ? m_EconomySettings->name() : m_EconomySettings->id();
        engine::Log::Error("CurrencyManager: start-up failed with the economy settings " + settings + ": " +
                           error.what() + "; the saved balances were not loaded and will not be written");
        // Returns before the ready task starts, so after a failed start IsInitialized stays false.
        return;
    }
    MarkReadyAfterFrames(m_Self).Forget();
}

// Static, and given a weak handle instead of this, because the manager may be destroyed during the
// five frames; lock then fails and the flag is not touched.
engine::Task<> CurrencyManager::MarkReadyAfterFrames(std::weak_ptr<CurrencyManager*> self) {
    co_await engine::DelayFrame(5);
    if (auto alive = self.lock())
        (*alive)->m_IsInitialized = true;
}

void CurrencyManager::InitializeCurrencies() {
    // Asked once for the whole table: as soon as a save exists, the starting amounts are ignored
    // for every currency, including one whose own key was never written.
    const bool saveExists = m_PersistentData->IsSaveExist();
    m_Currencies.clear();
    for (const auto& entry : EconomySettings().EconomyData) {
        const CurrencyType type = entry.Currency->Type;
        float balance = entry.StartingAmount;
        if (saveExists) {
            balance = m_PersistentData->LoadCurrency(type);
            if (!std::isfinite(balance)) {
                engine::Log::Warning("CurrencyManager: the saved balance " + PersistentData::Key(type) + " is " +
                                     Novu::Extensions::StringExtensions::FormatFloat(balance) +
                                     ", not a finite number; it reads as missing (0)");
                balance = 0.0f;
            }
        }
        m_Currencies.emplace_back(type, balance);
    }
    // Set only when the table is complete, so a save cannot write half of it, and before the
    // events, so a handler that earns or spends at once has its change saved.
    m_BalancesLoaded = true;
    // A handler may add a type to m_Currencies, which can reallocate the vector and would break a
    // loop over it.
    const auto snapshot = m_Currencies;
    // Loaded balances are announced as a rise from 0, so a balance of 40 arrives as (0, 40).
    // Balances of 0 raise nothing.
    for (const auto& [type, balance] : snapshot)
        if (balance > 0.0f)
            Raise(0.0f, balance, type);
}

void CurrencyManager::RegisterObserverEntries() {
    using Novu::Tools::Observer;
    const std::string group = "Currency Manager";
    // The pointer form of any_cast gives null for a value of another type, so such an edit is
    // ignored instead of throwing.
    Observer::Value(group, "Currency", m_CurrencyAmount, [this](const std::any& value) {
        if (const int* amount = std::any_cast<int>(&value))
            m_CurrencyAmount = *amount;
    });
    Observer::Value(group, "Currency Type", m_CurrencyType, [this](const std::any& value) {
        if (const CurrencyType* type = std::any_cast<CurrencyType>(&value))
            m_CurrencyType = *type;
    });
    Observer::Button(group, "Add", [this] { EarnCurrency(m_CurrencyType, static_cast<float>(m_CurrencyAmount)); });
    Observer::Button(group, "Spend", [this] { SpendCurrency(m_CurrencyType, static_cast<float>(m_CurrencyAmount)); });
    Observer::Button(group, "Sell All", [this] { SellAllCurrencies(); });
    Observer::Button(group, "Save", [this] { SaveCurrency(); });
    Observer::Button(group, "Log", [this] {
        for (const auto& [type, balance] : m_Currencies)
            engine::Log::Warning("Currency " + TypeName(type) + " = " +
                                 Novu::Extensions::StringExtensions::FormatFloat(balance));
    });
}

std::unique_ptr<PersistentData> CurrencyManager::CreatePersistentData() const {
    return std::make_unique<PersistentData>();
}

void CurrencyManager::LateDispose() {
    SaveCurrency();
}

// The pointer refers into the vector and is valid only until a type is added, so callers must not
// keep it across Raise.
float* CurrencyManager::Find(CurrencyType type) {
    for (auto& [t, balance] : m_Currencies)
        if (t == type)
            return &balance;
    return nullptr;
}

float& CurrencyManager::FindOrThrow(CurrencyType type) {
    if (float* balance = Find(type))
        return *balance;
    throw Novu::KeyNotFoundException("The given key '" + TypeName(type) + "' was not present in the dictionary.");
}

void CurrencyManager::Raise(float oldValue, float newValue, CurrencyType type) const {
    OnCurrencyChanged.Invoke(oldValue, newValue, type);
}

float CurrencyManager::GetCurrency(CurrencyType type) {
    if (float* balance = Find(type))
        return *balance;
    // Reading therefore changes the table: a later IsCurrencyEnough for this type finds 0 instead
    // of throwing, and the next save writes it as well.
    m_Currencies.emplace_back(type, 0.0f);
    return 0.0f;
}

engine::Sprite* CurrencyManager::GetCurrencyIcon(CurrencyType type) const {
    return EconomySettings().GetCurrencyIcon(type);
}

Currency& CurrencyManager::GetCurrencyData(CurrencyType type) const {
    return EconomySettings().GetCurrency(type);
}

engine::GameObject* CurrencyManager::GetCurrencyPrefab(CurrencyType type) const {
    return EconomySettings().GetCurrencyPrefab(type);
}

bool CurrencyManager::IsCurrencyEnough(CurrencyType type, float amount, bool spend) {
    // An exact match is enough: a balance of 50 covers a price of 50.
    const bool enough = FindOrThrow(type) >= amount;
    if (!spend)
        return enough;
    if (!enough)
        return false;
    // Goes through SpendCurrency, so a successful check also raises the event and saves.
    SpendCurrency(type, amount);
    return true;
}

void CurrencyManager::EarnCurrency(CurrencyType type, float amount) {
    if (RefuseNonFinite(amount, "earn", type))
        return;
    // The values for the event are copied out of the table before Raise, because a handler may add
    // a type and move the entries. A balance of 30 that earns 20 is reported as (30, 50); a type
    // new to the table is reported as coming from 0.
    float oldValue = 0.0f;
    float newValue = amount;
    if (float* balance = Find(type)) {
        oldValue = *balance;
        *balance = ClampBalance(*balance + amount);
        newValue = *balance;
    } else {
        m_Currencies.emplace_back(type, amount);
    }
    Raise(oldValue, newValue, type);
    SaveCurrency();
}

void CurrencyManager::SpendCurrency(CurrencyType type, float amount) {
    float* balance = Find(type);
    // The missing type is tested first, so spending from it returns silently even for an amount
    // that would be refused with an error.
    if (!balance || RefuseNonFinite(amount, "spend", type))
        return;
    const float oldValue = *balance;
    *balance = ClampBalance(*balance - amount);
    // The new balance is read before the handlers run, and the pointer is not used afterwards,
    // when it may no longer be valid.
    Raise(oldValue, *balance, type);
    SaveCurrency();
}

void CurrencyManager::SpendAll(CurrencyType type) {
    // The balance is passed by value, so subtracting it leaves exactly 0. Unlike SpendCurrency, a
    // type without a balance throws here.
    SpendCurrency(type, FindOrThrow(type));
    SaveCurrency();
}

float CurrencyManager::SellAllCurrencies() {
    // Copied first because the sales below change balances, can add the coin entry and run event
    // handlers.
    std::vector<std::pair<CurrencyType, float>> snapshot;
    for (const auto& [type, balance] : m_Currencies)
        if (GetCurrencyData(type).Salable)
            snapshot.emplace_back(type, balance);
    float sum = 0.0f;
    for (const auto& [type, amount] : snapshot) {
        // Value is the price per unit: 12 units at a Value of 5 bring 60 coins, which are earned
        // before the 12 units are taken off.
        const float coins = amount * static_cast<float>(GetCurrencyData(type).Value);
        sum += coins;
        EarnCurrency(CurrencyType::Coin, coins);
        SpendCurrency(type, amount);
    }
    SaveCurrency();
    return sum;
}

std::vector<CurrencyType> CurrencyManager::GetSalableCurrencies() {
    std::vector<CurrencyType> types;
    // The types are copied so that the second loop does not walk m_Currencies while calling
    // GetCurrency, which is able to add to it.
    for (const auto& entry : m_Currencies)
        types.push_back(entry.first);
    std::vector<CurrencyType> salable;
    for (const CurrencyType type : types)
        if (GetCurrency(type) > 0.0f && GetCurrencyData(type).Salable)
            salable.push_back(type);
    return salable;
}

std::function<bool()> CurrencyManager::AnySalableCurrencies() {
    // The condition captures this and must not be called once the manager is gone.
    return [this] { return !GetSalableCurrencies().empty(); };
}

void CurrencyManager::SaveCurrency() {
    // Also covers LateDispose after a failed start, when m_PersistentData may still be null.
    if (!m_BalancesLoaded)
        return;
    for (const auto& [type, balance] : m_Currencies)
        m_PersistentData->SaveCurrency(type, balance);
}

void CurrencyManager::RegisterCurrencyChangeEvent(bool subscribe, const Project::Quarrix::OnCurrencyChanged& handler) {
    if (subscribe)
        OnCurrencyChanged.Add(handler);
    else
        OnCurrencyChanged.Remove(handler);
}

void CurrencyManager::UpdateCurrency(CurrencyType type) {
    // Through GetCurrency a type without a balance is added at 0 and then announced as (0, 0).
    const float balance = GetCurrency(type);
    Raise(balance, balance, type);
}

void CurrencyManager::DeleteSave() {
    if (m_PersistentData)
        m_PersistentData->DeleteSave();
    else
        PersistentData().DeleteSave();
}

} // namespace Project::Quarrix
