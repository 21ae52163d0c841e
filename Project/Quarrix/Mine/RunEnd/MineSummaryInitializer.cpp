/*
 * Gathers currency signals into per-type counts during a run and turns them into pooled rows when
 * Initialize is called at the level end. The counts and the row references live until the game
 * state becomes IdleArcade, which releases the rows and empties both lists. Initialize therefore
 * has to run before that change.
 */
#include "Project/Quarrix/Mine/RunEnd/MineSummaryInitializer.h"

#include "Project/Quarrix/Core/GameManager.h"
#include "Project/Quarrix/Core/GameSignals.h"
#include "Project/Quarrix/Core/PrefabContainer.h"
#include "Project/Quarrix/Economy/CurrencyManager.h"
#include "Project/Quarrix/Mine/RunEnd/MineSummary.h"

#include "Novu/Extensions/CanvasGroupExtensions.h"
#include "Novu/Extensions/TransformExtensions.h"

#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Injector.h"
#include "engine/pool/ObjectPool.h"
#include "engine/ui/CanvasGroup.h"

ENGINE_REGISTER_COMPONENT(Project::Quarrix::MineSummaryInitializer)

namespace Project::Quarrix {

void MineSummaryInitializer::Inject(engine::di::Injector& injector) {
    injector(m_PrefabContainer);
    injector(m_CurrencyManager);
}

void MineSummaryInitializer::OnInitialize() {
    m_Cg = GetComponent<engine::CanvasGroup>();
}

void MineSummaryInitializer::Subscriptions(bool subscribe) {
    GameManager::AddGameStateListener(
        Project::Quarrix::OnGameStateChanged(this, &MineSummaryInitializer::OnGameStateChanged), subscribe);
    const engine::Delegate<void(int, CurrencyType)> collect(this, &MineSummaryInitializer::OnCurrencyCollect);
    if (subscribe)
        GameSignals::OnCurrencyCollect.Add(collect);
    else
        GameSignals::OnCurrencyCollect.Remove(collect);
}

void MineSummaryInitializer::OnCurrencyCollect(int amount, CurrencyType type) {
    // An amount of 3 raises the type's count by 3; zero or a negative amount adds nothing and
    // creates no entry.
    for (int i = 0; i < amount; ++i)
        AddMine(type);
}

void MineSummaryInitializer::AddMine(CurrencyType type) {
    // A linear search in a vector keeps the order of first collection: Coin, another type, then
    // Coin again gives Coin 2 first and the other type 1 second.
    for (auto& [collected, count] : m_MineCollection)
        if (collected == type) {
            ++count;
            return;
        }
    m_MineCollection.emplace_back(type, 1);
}

void MineSummaryInitializer::Initialize() {
    const bool any = !m_MineCollection.empty();
    // The group is set in both cases, so an empty run also hides a list that an earlier run had
    // shown.
    if (engine::CanvasGroup* cg = m_Cg.get())
        Novu::Extensions::CanvasGroupExtensions::Toggle(*cg, any);
    if (!any)
        return;
    const engine::GameObject* row = m_PrefabContainer ? m_PrefabContainer->MineSummary.get() : nullptr;
    if (!row || !m_CurrencyManager) {
        engine::Log::Error("MineSummaryInitializer: no results row template (PrefabContainer.MineSummary) or no "
                           "CurrencyManager; the list stays empty",
                           this);
        return;
    }
    for (const auto& [type, count] : m_MineCollection) {
        if (count <= 0)
            continue;
        engine::GameObject* copy = engine::ObjectPool::Get(*row);
        if (!copy)
            continue;
        Novu::Extensions::TransformExtensions::Identity(copy->transform(), &transform());
        MineSummary* summary = copy->GetComponent<MineSummary>();
        // The copy goes back to the pool before leaving, since it is not yet in m_MineSummaries
        // and nothing else would release it. The loop ends here because further copies come from
        // the same template.
        if (!summary) {
            engine::Log::Error("MineSummaryInitializer: the results row template has no MineSummary", this);
            engine::ObjectPool::Release(copy);
            return;
        }
        summary->Initialize(*m_CurrencyManager, type, count);
        m_MineSummaries.emplace_back(summary);
    }
}

void MineSummaryInitializer::OnGameStateChanged(GameState state) {
    if (state != GameState::IdleArcade)
        return;
    // Rows destroyed in the meantime give null and are skipped. The list is cleared after the
    // release so that the next return to the base does not release the same rows again.
    for (const engine::Ref<MineSummary>& summary : m_MineSummaries)
        if (MineSummary* alive = summary.get())
            engine::ObjectPool::Release(alive);
    m_MineSummaries.clear();
    m_MineCollection.clear();
}

} // namespace Project::Quarrix
