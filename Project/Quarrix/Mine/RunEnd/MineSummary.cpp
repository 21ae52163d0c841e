/*
 * Writes a currency's icon and count into one results row, skipping a widget whose reference is
 * empty.
 */
#include "Project/Quarrix/Mine/RunEnd/MineSummary.h"

#include "Project/Quarrix/Economy/CurrencyManager.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

ENGINE_REGISTER_COMPONENT(Project::Quarrix::MineSummary)

namespace Project::Quarrix {

// Both widgets are overwritten on each call, so a row reused from the pool does not keep an
// earlier run's values.
void MineSummary::Initialize(CurrencyManager& currencyManager, CurrencyType type, int count) {
    if (engine::Image* icon = m_Icon.get())
        icon->SetSprite(currencyManager.GetCurrencyIcon(type));
    if (engine::Text* text = m_Count.get())
        text->SetText(std::to_string(count));
}

void MineSummary::Serialize(engine::Fields& f) {
    f("m_Icon", m_Icon);
    f("m_Count", m_Count);
}

} // namespace Project::Quarrix
