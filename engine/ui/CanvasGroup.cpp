/*
 * Folds the enabled canvas groups from an object upwards into one effect: alphas multiply, and a
 * single false flag switches interaction or raycast blocking off for good.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

#include <cmath>

ENGINE_REGISTER_COMPONENT(engine::CanvasGroup)

namespace engine {

void CanvasGroup::SetAlpha(float alpha) noexcept {
    // NaN would poison every colour below the group; treat it as fully transparent.
    m_Alpha = std::isnan(alpha) ? 0.0f : Mathf::Clamp01(alpha);
}

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject& object) {
    Effect effect;
    for (const GameObject* go = &object; go; go = go->ParentObject()) {
        bool stop = false;
        for (CanvasGroup* group : go->GetComponents<CanvasGroup>()) {
            if (!group->enabled())
                continue;
            effect.alpha *= group->m_Alpha;
            effect.interactable = effect.interactable && group->m_Interactable;
            effect.blocksRaycasts = effect.blocksRaycasts && group->m_BlocksRaycasts;
            stop = stop || group->m_IgnoreParentGroups;
        }
        // Tested after the inner loop, so the other groups on this object still count, whatever
        // their order; only the ancestors are cut off.
        if (stop)
            break;
    }
    return effect;
}

void CanvasGroup::Serialize(Fields& fields) {
    fields("m_Alpha", m_Alpha);
    fields("m_Interactable", m_Interactable);
    fields("m_BlocksRaycasts", m_BlocksRaycasts);
    fields("m_IgnoreParentGroups", m_IgnoreParentGroups);
    // The fields above bypass the setter, so the value is passed through it here: 1.5 becomes 1
    // and NaN becomes 0.
    SetAlpha(m_Alpha);
}

} // namespace engine
