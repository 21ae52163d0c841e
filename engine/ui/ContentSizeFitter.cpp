/*
 * While enabled, stays registered with LayoutRebuilder and sets its own rectangle to the minimum
 * or preferred size that LayoutUtility reports. Each axis has its own entry point, so a width can
 * be applied before the height is measured.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER_COMPONENT(engine::ContentSizeFitter)

namespace engine {

void ContentSizeFitter::Fit(int axis, FitMode mode) {
    // Leaves the rectangle's current size on this axis alone, without measuring anything.
    if (mode == FitMode::Unconstrained)
        return;
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect)
        return;
    // Measured on the fitter's own rectangle, so the size comes from this object's layout, not its
    // parent's.
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(axis == 0 ? RectAxis::Horizontal : RectAxis::Vertical, size);
}

void ContentSizeFitter::SetLayoutHorizontal() {
    Fit(0, m_HorizontalFit);
}
void ContentSizeFitter::SetLayoutVertical() {
    Fit(1, m_VerticalFit);
}

void ContentSizeFitter::OnEnable() {
    LayoutRebuilder::Register(*this);
}
void ContentSizeFitter::OnDisable() {
    LayoutRebuilder::Unregister(*this);
}

void ContentSizeFitter::Serialize(Fields& fields) {
    fields("m_HorizontalFit", m_HorizontalFit);
    fields("m_VerticalFit", m_VerticalFit);
}

} // namespace engine
