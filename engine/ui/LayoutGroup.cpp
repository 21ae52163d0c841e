/*
 * Supplies what concrete layout groups share: collecting the children, storing the totals per axis
 * and turning alignment and padding into child positions. The horizontal input pass fills the
 * child list that later passes reuse, so it has to run before a subclass measures or places
 * children. While enabled, a group is registered with the rebuilder, which drives those passes.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/content/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Adds a RectTransform on first use when the object has none, so callers can rely on the reference
// even though the method is const.
RectTransform& LayoutGroup::rectTransform() const {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect)
        rect = gameObject().AddComponent<RectTransform>();
    return *rect;
}

// Rebuilds the list from scratch in sibling order, which picks up added, removed, reordered or
// deactivated children. Only direct children that have a RectTransform take part.
void LayoutGroup::CalculateLayoutInputHorizontal() {
    m_RectChildren.clear();
    const Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        GameObject& child = t.GetChild(i)->gameObject();
        if (!child.activeInHierarchy())
            continue;
        if (RectTransform* rect = child.GetComponent<RectTransform>())
            m_RectChildren.push_back(rect);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    m_TotalMin[axis] = totalMin;
    m_TotalPreferred[axis] = totalPreferred;
    m_TotalFlexible[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(m_ChildAlignment) : VerticalFraction(m_ChildAlignment);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float padding = static_cast<float>(axis == 0 ? m_Padding.horizontal() : m_Padding.vertical());
    const float required = requiredSpaceWithoutPadding + padding;
    const float available = rectTransform().rect().size()[axis];
    const float surplus = available - required;
    const float start = static_cast<float>(axis == 0 ? m_Padding.left : m_Padding.top);
    // In a width of 200 with 10 of padding on each side and content of 100, the surplus is 80; an
    // alignment fraction of 0.5 gives 10 + 40 = 50. Content that is too large makes the surplus
    // negative, so it overflows according to the same fraction.
    return start + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectEdge::Left : RectEdge::Top, pos, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    child.SetInsetFromParentEdge(axis == 0 ? RectEdge::Left : RectEdge::Top, pos);
}

void LayoutGroup::OnEnable() {
    LayoutRebuilder::Register(*this);
}
void LayoutGroup::OnDisable() {
    LayoutRebuilder::Unregister(*this);
}

void LayoutGroup::Serialize(Fields& fields) {
    fields("m_Padding", m_Padding);
    fields("m_ChildAlignment", m_ChildAlignment);
}

} // namespace engine
