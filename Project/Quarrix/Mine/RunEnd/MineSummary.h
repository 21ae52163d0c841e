#pragma once
// One row of the run's results: a currency's icon and the number of pieces collected (a pooled template).
#include "Project/Quarrix/Economy/CurrencyType.h"

#include "Novu/Core/MonoBase.h"

#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace Project::Quarrix {

class CurrencyManager;

class MineSummary : public Novu::MonoBase {
public:
    engine::Ref<engine::Image> m_Icon;
    engine::Ref<engine::Text> m_Count;

    void Initialize(CurrencyManager& currencyManager, CurrencyType type, int count);

    void Serialize(engine::Fields& f) override;

protected:
    void Subscriptions(bool subscribe) override { (void)subscribe; }
};

} // namespace Project::Quarrix
