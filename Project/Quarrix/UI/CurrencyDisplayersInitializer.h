#pragma once
// Builds the HUD's currency counters on its first frame, one per displayed currency of the economy settings, as
// its own children in currency-type order, and keeps them in a static table by type so that other parts of the
// game find a counter's TargetPoint (the end of currency icon flights).
#include "Project/Quarrix/Economy/CurrencyType.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <unordered_map>

namespace Project::Quarrix {

class CurrencyDisplayer;
class CurrencyManager;

class CurrencyDisplayersInitializer : public engine::Component {
public:
    // The counter of `type`; nullptr when that currency has no counter (not displayed, not built yet, or destroyed).
    static CurrencyDisplayer* GetCurrencyDisplayer(CurrencyType type);

    // Builds the counters (the first frame does it).
    void Setup();

    // The template of one counter (authored).
    void SetCurrencyDisplayerPrefab(CurrencyDisplayer* prefab);

    void Inject(engine::di::Injector& injector) override;
    void Serialize(engine::Fields& f) override;
    void Start() override;

private:
    friend class CurrencyDisplayer;
    // The counters by type; a counter leaves it when destroyed, and the world's shutdown empties it.
    static std::unordered_map<CurrencyType, CurrencyDisplayer*>& CurrencyDisplayers();
    static void Forget(CurrencyDisplayer& displayer);

    CurrencyManager* m_CurrencyManager = nullptr;
    engine::Ref<CurrencyDisplayer> m_CurrencyDisplayerPrefab;
};

} // namespace Project::Quarrix
