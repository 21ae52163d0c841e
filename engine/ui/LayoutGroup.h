#pragma once
// The base of layout groups: arranges the active child rectangles of its object inside its own rectangle minus
// padding, and reports the size the arrangement needs (so a ContentSizeFitter or a parent layout can use it).
#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

#include <vector>

namespace engine {

class RectTransform;

class LayoutGroup : public Component, public ILayoutElement {
public:
    const RectOffset& padding() const noexcept { return m_Padding; }
    void SetPadding(const RectOffset& padding) noexcept { m_Padding = padding; }
    TextAnchor childAlignment() const noexcept { return m_ChildAlignment; }
    void SetChildAlignment(TextAnchor alignment) noexcept { m_ChildAlignment = alignment; }

    // Gathers the children; subclasses then compute their totals along x.
    void CalculateLayoutInputHorizontal() override;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;

    float minWidth() const override { return m_TotalMin[0]; }
    float preferredWidth() const override { return m_TotalPreferred[0]; }
    float flexibleWidth() const override { return m_TotalFlexible[0]; }
    float minHeight() const override { return m_TotalMin[1]; }
    float preferredHeight() const override { return m_TotalPreferred[1]; }
    float flexibleHeight() const override { return m_TotalFlexible[1]; }

    RectTransform& rectTransform() const;

    void OnEnable() override;
    void OnDisable() override;
    void Serialize(Fields& fields) override;

protected:
    const std::vector<RectTransform*>& rectChildren() const noexcept { return m_RectChildren; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // Where content of `requiredSpaceWithoutPadding` starts along `axis` under the child alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    // Anchors the child to the top-left of this rectangle on `axis`, at `pos` from that edge, with `size`.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);

private:
    RectOffset m_Padding;
    TextAnchor m_ChildAlignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> m_RectChildren;
    float m_TotalMin[2] = {0.0f, 0.0f};
    float m_TotalPreferred[2] = {0.0f, 0.0f};
    float m_TotalFlexible[2] = {0.0f, 0.0f};
};

} // namespace engine
