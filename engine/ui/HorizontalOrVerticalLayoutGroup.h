#pragma once
// The shared rules of horizontal and vertical layout groups: children in a row (or column) with spacing, each
// sized from its layout sizes when the group controls that axis (or left at its own size), spare room shared by
// flexible sizes (or forced to all children), the row aligned by the child alignment.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const noexcept { return m_Spacing; }
    void SetSpacing(float spacing) noexcept { m_Spacing = spacing; }
    bool childForceExpandWidth() const noexcept { return m_ChildForceExpandWidth; }
    void SetChildForceExpandWidth(bool value) noexcept { m_ChildForceExpandWidth = value; }
    bool childForceExpandHeight() const noexcept { return m_ChildForceExpandHeight; }
    void SetChildForceExpandHeight(bool value) noexcept { m_ChildForceExpandHeight = value; }
    bool childControlWidth() const noexcept { return m_ChildControlWidth; }
    void SetChildControlWidth(bool value) noexcept { m_ChildControlWidth = value; }
    bool childControlHeight() const noexcept { return m_ChildControlHeight; }
    void SetChildControlHeight(bool value) noexcept { m_ChildControlHeight = value; }

    void Serialize(Fields& fields) override;

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;

    float m_Spacing = 0.0f;
    bool m_ChildForceExpandWidth = true;
    bool m_ChildForceExpandHeight = true;
    bool m_ChildControlWidth = true;
    bool m_ChildControlHeight = true;
};

} // namespace engine
