/*
 * Turns the displayed currencies of the economy settings into counters and records them in a
 * static table for lookup by type. Start calls Setup, which needs the injected manager and the
 * template; a counter enters the table after its own Setup has succeeded. The table holds plain
 * pointers it does not own, so CurrencyDisplayer calls Forget from its OnDispose to take itself
 * out.
 */
#include "Project/Quarrix/UI/CurrencyDisplayersInitializer.h"

#include "Project/Quarrix/Economy/Currency.h"
#include "Project/Quarrix/Economy/CurrencyManager.h"
#include "Project/Quarrix/Economy/EconomySettings.h"
#include "Project/Quarrix/UI/CurrencyDisplayer.h"

#include "engine/content/Fields.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Registry.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

ENGINE_REGISTER_COMPONENT(Project::Quarrix::CurrencyDisplayersInitializer)

namespace Project::Quarrix {

// Both statics are set up on the first call, so the shutdown listener is added once however many
// lookups follow.
std::unordered_map<CurrencyType, CurrencyDisplayer*>& CurrencyDisplayersInitializer::CurrencyDisplayers() {
    static std::unordered_map<CurrencyType, CurrencyDisplayer*> s_Displayers;
    // The counters die with the world; its shutdown must not leave their addresses behind.
    static const int kShutdown = engine::World::Get().AddShutdownListener([] { s_Displayers.clear(); });
    (void)kShutdown;
    return s_Displayers;
}

CurrencyDisplayer* CurrencyDisplayersInitializer::GetCurrencyDisplayer(CurrencyType type) {
    const auto& displayers = CurrencyDisplayers();
    // A plain find, since operator[] would add a null entry for a currency without a counter.
    const auto found = displayers.find(type);
    return found == displayers.end() ? nullptr : found->second;
}

void CurrencyDisplayersInitializer::Forget(CurrencyDisplayer& displayer) {
    auto& displayers = CurrencyDisplayers();
    const auto found = displayers.find(displayer.CurrencyType());
    // The address is compared because the type alone can mislead: a counter that was never set up
    // still reports the default Coin, and its end must not remove the real Coin counter.
    if (found != displayers.end() && found->second == &displayer)
        displayers.erase(found);
}

void CurrencyDisplayersInitializer::Inject(engine::di::Injector& injector) {
    injector(m_CurrencyManager);
}

void CurrencyDisplayersInitializer::Serialize(engine::Fields& f) {
    f("m_CurrencyDisplayerPrefab", m_CurrencyDisplayerPrefab);
}

void CurrencyDisplayersInitializer::SetCurrencyDisplayerPrefab(CurrencyDisplayer* prefab) {
    m_CurrencyDisplayerPrefab = prefab;
}

void CurrencyDisplayersInitializer::Start() {
    Setup();
}

void CurrencyDisplayersInitializer::Setup() {
    if (!m_CurrencyManager) {
        engine::Log::Error("CurrencyDisplayersInitializer on " + name() + ": no CurrencyManager was injected", this);
        return;
    }
    const CurrencyDisplayer* prefab = m_CurrencyDisplayerPrefab.get();
    if (!prefab) {
        engine::Log::Error("CurrencyDisplayersInitializer on " + name() + ": m_CurrencyDisplayerPrefab is not set",
                           this);
        return;
    }

    std::vector<Currency*> currencies;
    for (const EconomyData& data : m_CurrencyManager->EconomySettings().EconomyData)
        if (Currency* currency = data.Currency.get())
            currencies.push_back(currency);
    // Creation order becomes child order, so the sort decides how the counters line up. Equal
    // types keep their settings order, and the later one ends up in the table.
    std::stable_sort(currencies.begin(), currencies.end(),
                     [](const Currency* a, const Currency* b) { return a->Type < b->Type; });

    for (Currency* currency : currencies) {
        if (!currency->Display)
            continue;
        CurrencyDisplayer* displayer = engine::Instantiate(*prefab, &transform());
        if (!displayer) {
            engine::Log::Error(
                "CurrencyDisplayersInitializer on " + name() + ": the counter template has no CurrencyDisplayer", this);
            // The other currencies use the same template, so going on would fail alike.
            return;
        }
        try {
            displayer->Setup(currency->Type, *m_CurrencyManager);
        } catch (const std::exception& error) {
            engine::Log::Error("CurrencyDisplayersInitializer on " + name() +
                                   ": a counter could not be set up: " + error.what(),
                               this);
            // A failed currency is left out of the table and the others are still built.
            continue;
        }
        CurrencyDisplayers()[currency->Type] = displayer;
    }
}

} // namespace Project::Quarrix
