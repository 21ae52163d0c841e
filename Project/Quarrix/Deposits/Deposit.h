#pragma once
// A worker mine's deposit: the pile beside the mine onto which its worker throws currency pieces, up to a limit that
// grows with the mine's level. A counter shows the stored pieces and the limit, an icon the mine's currency, and the
// collect zone pulses while the deposit is full. The player collects the whole pile at once (the scene binds
// CollectCurrencies to a trigger): every piece shrinks away, an icon flies to its currency's HUD counter and the
// piece's value is earned when the icon arrives. The pile and the value still in flight survive restarts.
#include "Project/Quarrix/Deposits/CurrencyObjectSaveCollection.h"
#include "Project/Quarrix/Economy/CurrencyType.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

class ImageSpawner;

namespace engine {
class Image;
class SpriteRenderer;
class Text;
namespace di {
class Injector;
}
} // namespace engine

namespace Project::Quarrix {

class CurrencyManager;
class CurrencyObject;

class Deposit : public engine::Component {
public:
    Deposit();

    // Called once by the worker mine when it wakes: its currency, the deposit limit of its saved level and its ID.
    void Setup(Project::Quarrix::CurrencyType currencyType, int limit, int saveID);
    // Called by the worker mine after each of its level-ups.
    void OnLevelUp(Project::Quarrix::CurrencyType currencyType, int limit);
    // Whether the pile holds fewer pieces than the limit.
    bool Available() const noexcept { return static_cast<int>(m_StoredCurrencyObjects.size()) < m_Limit; }
    // Stores one piece (fire-and-forget): a full deposit releases it to the pool with a warning; a collection under
    // way makes it wait; it is saved once it has come to rest.
    void DepositCurrency(CurrencyObject& co);
    // The collect action (bound from the scene): shrinks every piece away, flies its icon to the HUD and earns its
    // value when the icon arrives.
    void CollectCurrencies();

    void Inject(engine::di::Injector& injector) override;
    void Serialize(engine::Fields& f) override;

    // Read-outs for the worker mine, the tests and the debug tools.
    int limit() const noexcept { return m_Limit; }
    int saveID() const noexcept { return m_SaveID; }
    bool isBussy() const noexcept { return m_IsBussy; }
    const std::vector<engine::Ref<CurrencyObject>>& storedCurrencyObjects() const noexcept {
        return m_StoredCurrencyObjects;
    }
    engine::Tween fullIndicate() const noexcept { return m_FullIndicate; }
    // True once the restore step has read the saved pile (saves are held back until then).
    bool restored() const noexcept { return m_Restored; }

    engine::Ref<engine::Text> m_CountText;
    engine::Ref<engine::SpriteRenderer> m_CollectZoneSr;
    engine::Ref<engine::Image> m_MineIcon;
    engine::Color m_IndicateColor{1.0f, 0.35f, 0.3f, 1.0f};

protected:
    Project::Quarrix::CurrencyObjectSaveCollection& CurrencyObjectSaveCollection() noexcept { return m_SaveCollection; }

private:
    engine::Task<> DepositCurrencyAsync(engine::Ref<CurrencyObject> co, bool restored);
    engine::Task<> CollectCurrenciesAsync();
    engine::Task<> LoadData();
    engine::Task<> UpdateIcon(Project::Quarrix::CurrencyType currencyType);
    void SaveData();
    void UpdateCounter();
    void CheckFullState();
    void KillIndicateTween();
    void SendTutorialSignal();
    void CollectTutorialSignal();
    engine::Task<> ThrowCollectText(std::vector<std::pair<Project::Quarrix::CurrencyType, int>> totals);
    engine::Task<> UiEffect(Project::Quarrix::CurrencyType type, int amount, engine::Vector3 worldPosition);
    CurrencyObject* CreateCo(const std::pair<Project::Quarrix::CurrencyType, engine::Vector3>& pair);
    // Earns `amount` of `type` and takes it off the pending-credit record in the same frame.
    void EarnPending(Project::Quarrix::CurrencyType type, int amount);
    void EarnPreviousPending();

    CurrencyManager* m_CurrencyManager = nullptr;
    ImageSpawner* m_ImageSpawner = nullptr;
    std::vector<engine::Ref<CurrencyObject>> m_StoredCurrencyObjects;
    Project::Quarrix::CurrencyObjectSaveCollection m_SaveCollection;
    int m_Limit = 0;
    int m_SaveID = 0;
    engine::Tween m_FullIndicate;
    bool m_IsBussy = false;
    bool m_Restored = false;
    bool m_SavePending = false;
    // What the previous run left pending, read at set-up (before this run's collections add to the record) and
    // earned by the restore step.
    std::array<int, 6> m_PreviousPending{};
};

} // namespace Project::Quarrix
