#pragma once
// The rectangle of a UI object, next to its Transform: anchors in the parent rectangle, a pivot, the anchored
// position of the pivot and the size delta. The Transform keeps the object's actual pose; the rectangle's values
// stay consistent with it both ways: moving the Transform (a tween, a pool placing an object at a screen point)
// moves the anchored position, and setting the anchored position or anchors moves the Transform.
#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <array>

namespace engine {

class Canvas;

enum class RectAxis { Horizontal = 0, Vertical = 1 };
enum class RectEdge { Left, Right, Top, Bottom };

class RectTransform final : public Component {
public:
    Vector2 anchorMin() const noexcept { return m_AnchorMin; }
    void SetAnchorMin(const Vector2& value);
    Vector2 anchorMax() const noexcept { return m_AnchorMax; }
    void SetAnchorMax(const Vector2& value);
    Vector2 pivot() const noexcept { return m_Pivot; }
    void SetPivot(const Vector2& value);
    // The pivot's offset from the anchors' reference point, in the parent's units.
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& value);
    // The size minus the part the anchors give (equal to the size when both anchors coincide).
    Vector2 sizeDelta() const noexcept { return m_SizeDelta; }
    void SetSizeDelta(const Vector2& value);
    // Lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(const Vector2& value);
    Vector2 offsetMax() const;
    void SetOffsetMax(const Vector2& value);

    // The rectangle in the object's own space: origin at the pivot.
    Rect rect() const;
    // Sets the size along one axis by changing the size delta only (the pivot stays where it is).
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // Anchors the rectangle to one edge of its parent, `inset` away from it, with `size` along that axis.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);
    // Same, keeping the current size.
    void SetInsetFromParentEdge(RectEdge edge, float inset);

    // Corners in world space: bottom-left, top-left, top-right, bottom-right. For a screen-space canvas the world
    // is the screen (pixels, origin bottom-left).
    std::array<Vector3, 4> GetWorldCorners() const;
    std::array<Vector3, 4> GetLocalCorners() const;

    // The RectTransform of the parent object, if it has one.
    RectTransform* parentRect() const;
    // The root canvas this rectangle belongs to (itself included), or nullptr.
    Canvas* rootCanvas() const;

    // Brings the Transform and the anchored position into agreement (see the class comment). The engine calls it
    // for every live canvas each frame; the accessors above call it as needed.
    void Reconcile() const;

    void Serialize(Fields& fields) override;

private:
    friend class Canvas;
    Vector2 AnchorReference() const;
    Vector2 ParentSize() const;
    void WriteLocalPosition() const;

    Vector2 m_AnchorMin{0.5f, 0.5f};
    Vector2 m_AnchorMax{0.5f, 0.5f};
    Vector2 m_Pivot{0.5f, 0.5f};
    mutable Vector2 m_AnchoredPosition{};
    Vector2 m_SizeDelta{100.0f, 100.0f};
    // The Transform's local x, y when the anchored position was last in agreement with it: a different value
    // means the Transform was moved since.
    mutable Vector2 m_Baseline{};
};

} // namespace engine
