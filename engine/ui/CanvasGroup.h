#pragma once
// A canvas group fades and gates a whole UI subtree: its alpha multiplies into everything below it, and switching
// off `interactable` or `blocksRaycasts` makes the controls below it inert or lets the pointer pass through them.
// A group with `ignoreParentGroups` starts afresh, unaffected by the groups above it.
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup final : public Component {
public:
    float alpha() const noexcept { return m_Alpha; }
    // Clamped to [0, 1].
    void SetAlpha(float alpha) noexcept;
    bool interactable() const noexcept { return m_Interactable; }
    void SetInteractable(bool value) noexcept { m_Interactable = value; }
    bool blocksRaycasts() const noexcept { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool value) noexcept { m_BlocksRaycasts = value; }
    bool ignoreParentGroups() const noexcept { return m_IgnoreParentGroups; }
    void SetIgnoreParentGroups(bool value) noexcept { m_IgnoreParentGroups = value; }

    // The combined effect of the enabled groups on `object` and above it.
    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect EffectOn(const GameObject& object);

    void Serialize(Fields& fields) override;

private:
    float m_Alpha = 1.0f;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParentGroups = false;
};

} // namespace engine
