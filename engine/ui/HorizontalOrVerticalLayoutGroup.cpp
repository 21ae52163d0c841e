/*
 * Measures a row or column of children and places them, one axis at a time. CalcAlongAxis combines
 * the children's minimum, preferred and flexible sizes and stores the totals; SetChildrenAlongAxis
 * reads those totals back to share out the actual size. The calculation for an axis must therefore
 * run before its placement, with the same isVertical and the same children. Both measure through
 * GetChildSizes, so they agree on what a child asks for.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/content/Fields.h"
#include "engine/math/Mathf.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    if (!controlSize) {
        // A child the group does not size counts with its own size.
        min = child.sizeDelta()[axis];
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Gives each child at least one share of any surplus; a child that asks for more keeps its
    // larger share.
    if (forceExpand)
        flexible = Mathf::Max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    const bool controlSize = axis == 0 ? m_ChildControlWidth : m_ChildControlHeight;
    const bool forceExpand = axis == 0 ? m_ChildForceExpandWidth : m_ChildForceExpandHeight;
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.0f;
    // Across the row the largest child decides; along it the children add up.
    const bool alongOtherAxis = isVertical != (axis == 1);
    const auto& children = rectChildren();
    for (const RectTransform* child : children) {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = Mathf::Max(min + combinedPadding, totalMin);
            totalPreferred = Mathf::Max(preferred + combinedPadding, totalPreferred);
            totalFlexible = Mathf::Max(flexible, totalFlexible);
        } else {
            totalMin += min + m_Spacing;
            totalPreferred += preferred + m_Spacing;
            totalFlexible += flexible;
        }
    }
    // Each child added a spacing, but n children have n - 1 gaps. Three children of 100 with
    // spacing 10 and padding 20 make 20 + 330 - 10 = 340. With no children there is nothing to
    // take off.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= m_Spacing;
        totalPreferred -= m_Spacing;
    }
    // Preferred is never stored below the minimum, so the divisor of the shrink ratio in
    // SetChildrenAlongAxis does not go negative.
    totalPreferred = Mathf::Max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = rectTransform().rect().size()[axis];
    const bool controlSize = axis == 0 ? m_ChildControlWidth : m_ChildControlHeight;
    const bool forceExpand = axis == 0 ? m_ChildForceExpandWidth : m_ChildForceExpandHeight;
    const float alignmentOnAxis = GetAlignmentOnAxis(axis);
    const float combinedPadding = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    // True when this axis is not the stacking one: a column with axis 0 gives true != false, so
    // its children are sized separately across the width.
    const bool alongOtherAxis = isVertical != (axis == 1);
    const auto& children = rectChildren();

    if (alongOtherAxis) {
        const float innerSize = size - combinedPadding;
        for (RectTransform* child : children) {
            float min = 0.0f;
            float preferred = 0.0f;
            float flexible = 0.0f;
            GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            // The child fills the inner size, but no less than its minimum and, unless flexible,
            // no more than its preferred size. With size 220, padding 20, minimum 50 and preferred
            // 120, it gets 120, or 200 when flexible.
            const float required = Mathf::Clamp(innerSize, min, flexible > 0.0f ? size : preferred);
            const float start = GetStartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // The child keeps its size and is shifted within its cell: a cell of 200, a child
                // of 120 and alignment 0.5 give an offset of 40.
                const float offsetInCell = (required - child->sizeDelta()[axis]) * alignmentOnAxis;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding().left : padding().top);
    float itemFlexibleMultiplier = 0.0f;
    const float totalPreferred = axis == 0 ? preferredWidth() : preferredHeight();
    const float totalMin = axis == 0 ? minWidth() : minHeight();
    const float totalFlexible = axis == 0 ? flexibleWidth() : flexibleHeight();
    const float surplus = size - totalPreferred;
    if (surplus > 0.0f) {
        // With no flexible child to take the surplus, the block is aligned as a whole, its padding
        // left out of the size passed on. Otherwise the surplus is split by shares: size 400,
        // preferred 340 and total flexible 3 give 20 per share.
        if (totalFlexible == 0.0f)
            pos = GetStartOffset(axis, totalPreferred - combinedPadding);
        else
            itemFlexibleMultiplier = surplus / totalFlexible;
    }
    // Below the preferred size, children shrink towards their minimum together.
    float minMaxLerp = 0.0f;
    // Equal totals would divide by zero. With minimum 200, preferred 400 and size 300 the ratio is
    // 0.5, so each child lands halfway between its two sizes; from the preferred size upwards it
    // stays at 1.
    if (totalMin != totalPreferred)
        minMaxLerp = Mathf::Clamp01((size - totalMin) / (totalPreferred - totalMin));

    for (RectTransform* child : children) {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        const float childSize = Mathf::Lerp(min, preferred, minMaxLerp) + flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignmentOnAxis;
            SetChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        // Advances by the cell, not by the child's own size, so a smaller child the group does not
        // size leaves the following cells where they belong.
        pos += childSize + m_Spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::Serialize(Fields& fields) {
    LayoutGroup::Serialize(fields);
    fields("m_Spacing", m_Spacing);
    fields("m_ChildForceExpandWidth", m_ChildForceExpandWidth);
    fields("m_ChildForceExpandHeight", m_ChildForceExpandHeight);
    fields("m_ChildControlWidth", m_ChildControlWidth);
    fields("m_ChildControlHeight", m_ChildControlHeight);
}

} // namespace engine
