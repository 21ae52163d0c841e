#pragma once
// The list of the results panel: counts the pieces collected per currency during a run (in the order each currency
// was first collected), builds one pooled row per currency at the level end, and clears itself at the return to the
// base.
#include "Project/Quarrix/Core/GameState.h"
#include "Project/Quarrix/Economy/CurrencyType.h"

#include "Novu/Core/MonoBase.h"

#include "engine/core/Ref.h"

#include <utility>
#include <vector>

namespace engine {
class CanvasGroup;
namespace di {
class Injector;
}
} // namespace engine

namespace Project::Quarrix {

class CurrencyManager;
class MineSummary;
class PrefabContainer;

class MineSummaryInitializer : public Novu::MonoBase {
public:
    // Pieces per currency in the current run, in the order each was first counted.
    const std::vector<std::pair<CurrencyType, int>>& MineCollection() const noexcept { return m_MineCollection; }
    const std::vector<engine::Ref<MineSummary>>& mineSummaries() const noexcept { return m_MineSummaries; }

    // Shows the list when anything was collected and builds its rows; hides it otherwise.
    void Initialize();
    void OnCurrencyCollect(int amount, CurrencyType type);
    void AddMine(CurrencyType type);
    void OnGameStateChanged(GameState state);

    void Inject(engine::di::Injector& injector) override;

protected:
    void OnInitialize() override;
    void Subscriptions(bool subscribe) override;

private:
    PrefabContainer* m_PrefabContainer = nullptr;
    CurrencyManager* m_CurrencyManager = nullptr;
    std::vector<std::pair<CurrencyType, int>> m_MineCollection;
    engine::Ref<engine::CanvasGroup> m_Cg;
    std::vector<engine::Ref<MineSummary>> m_MineSummaries;
};

} // namespace Project::Quarrix
