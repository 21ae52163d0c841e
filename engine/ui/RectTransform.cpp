/*
 * Computes UI rectangles from anchors, pivot and size delta, and keeps the anchored position in
 * step with the Transform's local position. Either side can change by itself: code may move the
 * Transform, or the parent rectangle may be resized. The baseline remembers the local position on
 * which both last agreed, and reconciling compares against it to decide which side follows. Sizes
 * are not cached but worked out on request up the chain of parent rectangles.
 */
#include "engine/ui/RectTransform.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

#include <vector>

ENGINE_REGISTER_COMPONENT(engine::RectTransform)

namespace engine {
namespace {
constexpr int Index(RectAxis axis) {
    return static_cast<int>(axis);
}
} // namespace

// Looks at the immediate parent only, so a plain object in between makes this a root rectangle.
RectTransform* RectTransform::parentRect() const {
    Transform* parent = transform().parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

// Keeps climbing after a match, so the topmost canvas wins over nested ones.
Canvas* RectTransform::rootCanvas() const {
    Canvas* found = nullptr;
    for (const GameObject* go = &gameObject(); go; go = go->ParentObject())
        if (Canvas* canvas = go->GetComponent<Canvas>())
            found = canvas;
    return found;
}

Vector2 RectTransform::ParentSize() const {
    const RectTransform* parent = parentRect();
    return parent ? parent->rect().size() : Vector2();
}

Rect RectTransform::rect() const {
    if (Canvas* canvas = gameObject().GetComponent<Canvas>())
        canvas->DriveRect();
    // A parent 400 wide with anchors at 0.25 and 0.75 and a size delta of 20 gives 200 + 20 = 220.
    // The origin is the pivot, so at pivot 0.5 the rectangle starts at -110. Without a parent
    // rectangle the size delta is the whole size.
    const Vector2 size = Vector2::Scale(ParentSize(), m_AnchorMax - m_AnchorMin) + m_SizeDelta;
    return Rect(Vector2(-m_Pivot.x * size.x, -m_Pivot.y * size.y), size);
}

// Finds the point in the parent's space where the pivot sits when the anchored position is zero.
// With separate anchors the pivot chooses the point between them.
Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parent = parentRect();
    if (!parent)
        return Vector2();
    const Rect parentRectangle = parent->rect();
    const Vector2 anchor = m_AnchorMin + Vector2::Scale(m_AnchorMax - m_AnchorMin, m_Pivot);
    return parentRectangle.min() + Vector2::Scale(parentRectangle.size(), anchor);
}

// It is const yet may move the Transform, so even reading the anchored position can have that
// effect.
void RectTransform::Reconcile() const {
    if (!parentRect()) {
        // A root rectangle (a canvas, or UI under a plain object): the anchored position is the local position.
        if (Canvas* canvas = gameObject().GetComponent<Canvas>())
            canvas->DriveRect();
        const Vector3 local = transform().localPosition();
        m_AnchoredPosition = Vector2(local.x, local.y);
        m_Baseline = m_AnchoredPosition;
        return;
    }
    const Vector3 local = transform().localPosition();
    const Vector2 localXY(local.x, local.y);
    const Vector2 reference = AnchorReference();
    // A local position away from the baseline means the Transform was moved directly. With
    // reference 50, anchored position 10 and baseline 60, moving the Transform to 70 makes the
    // anchored position 20. If instead the parent's resize moves the reference to 80, the anchored
    // position stays 10 and the Transform goes to 90.
    if (localXY != m_Baseline)
        m_AnchoredPosition = localXY - reference;
    const Vector2 desired = reference + m_AnchoredPosition;
    if (desired != localXY)
        transform().SetLocalPosition(Vector3(desired.x, desired.y, local.z));
    m_Baseline = desired;
}

// Here the anchored position wins without a check, so a caller that keeps part of the old value
// must reconcile first or a direct move of the Transform is lost.
void RectTransform::WriteLocalPosition() const {
    const Vector3 local = transform().localPosition();
    const Vector2 desired = AnchorReference() + m_AnchoredPosition;
    if (desired != Vector2(local.x, local.y))
        transform().SetLocalPosition(Vector3(desired.x, desired.y, local.z));
    m_Baseline = desired;
}

Vector2 RectTransform::anchoredPosition() const {
    Reconcile();
    return m_AnchoredPosition;
}

void RectTransform::SetAnchoredPosition(const Vector2& value) {
    m_AnchoredPosition = value;
    WriteLocalPosition();
}

void RectTransform::SetAnchorMin(const Vector2& value) {
    // Takes in a direct move of the Transform while the old anchors still apply. The anchored
    // position is then kept, so the rectangle shifts with its new reference point.
    Reconcile();
    m_AnchorMin = value;
    WriteLocalPosition();
}

void RectTransform::SetAnchorMax(const Vector2& value) {
    Reconcile();
    m_AnchorMax = value;
    WriteLocalPosition();
}

void RectTransform::SetPivot(const Vector2& value) {
    Reconcile();
    m_Pivot = value;
    WriteLocalPosition();
}

void RectTransform::SetSizeDelta(const Vector2& value) {
    // The pivot stays where it is, so no position is written; child rectangles follow when they
    // next reconcile.
    m_SizeDelta = value;
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vector2::Scale(m_SizeDelta, m_Pivot);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(m_SizeDelta, Vector2::one() - m_Pivot);
}

void RectTransform::SetOffsetMin(const Vector2& value) {
    // Moves the lower left corner and leaves the upper right one in place. With pivot 0.5, size
    // delta 100 and anchored position 0, changing the offset from -50 to -30 gives size delta 80
    // and anchored position 10, so the maximum offset is still 50. Calling offsetMin also
    // reconciles before the fields change.
    const Vector2 offset = value - offsetMin();
    m_SizeDelta -= offset;
    m_AnchoredPosition += Vector2::Scale(offset, Vector2::one() - m_Pivot);
    WriteLocalPosition();
}

void RectTransform::SetOffsetMax(const Vector2& value) {
    const Vector2 offset = value - offsetMax();
    m_SizeDelta += offset;
    m_AnchoredPosition += Vector2::Scale(offset, m_Pivot);
    WriteLocalPosition();
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const int i = Index(axis);
    const Vector2 parentSize = ParentSize();
    // Solves the size formula of rect for the size delta: a size of 300 between anchors spanning
    // 200 needs a delta of 100.
    m_SizeDelta[i] = size - parentSize[i] * (m_AnchorMax[i] - m_AnchorMin[i]);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    Reconcile();
    const int axis = (edge == RectEdge::Top || edge == RectEdge::Bottom) ? 1 : 0;
    const bool fromMax = edge == RectEdge::Top || edge == RectEdge::Right;
    const float anchor = fromMax ? 1.0f : 0.0f;
    // Both anchors go to the same edge, so the size delta on this axis becomes the actual size and
    // no longer stretches with the parent.
    m_AnchorMin[axis] = anchor;
    m_AnchorMax[axis] = anchor;
    m_SizeDelta[axis] = size;
    // Measures from the edge to the pivot, with y pointing up. From the top, an inset of 10 and
    // size 40 at pivot 0.5 give -10 - 20 = -30.
    m_AnchoredPosition[axis] = fromMax ? -inset - size * (1.0f - m_Pivot[axis]) : inset + size * m_Pivot[axis];
    WriteLocalPosition();
}

void RectTransform::SetInsetFromParentEdge(RectEdge edge, float inset) {
    const int axis = (edge == RectEdge::Top || edge == RectEdge::Bottom) ? 1 : 0;
    SetInsetAndSizeFromParentEdge(edge, inset, m_SizeDelta[axis]);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0.0f), Vector3(r.xMin(), r.yMax(), 0.0f), Vector3(r.xMax(), r.yMax(), 0.0f),
            Vector3(r.xMax(), r.yMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    // The world pose depends on every rectangle above: bring them into agreement from the root down.
    std::vector<const RectTransform*> chain;
    for (const RectTransform* r = this; r; r = r->parentRect())
        chain.push_back(r);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        (*it)->Reconcile();
    auto corners = GetLocalCorners();
    const Transform& t = transform();
    for (auto& corner : corners)
        corner = t.TransformPoint(corner);
    return corners;
}

void RectTransform::Serialize(Fields& fields) {
    if (!fields.IsReading())
        Reconcile();
    fields("m_AnchorMin", m_AnchorMin);
    fields("m_AnchorMax", m_AnchorMax);
    fields("m_AnchoredPosition", m_AnchoredPosition);
    fields("m_SizeDelta", m_SizeDelta);
    fields("m_Pivot", m_Pivot);
    if (fields.IsReading()) {
        // What was read describes the object's current Transform: the next reconcile places the Transform.
        const Vector3 local = transform().localPosition();
        // With an outdated baseline, the local position would look like a direct move and
        // overwrite the anchored position just read.
        m_Baseline = Vector2(local.x, local.y);
    }
}

} // namespace engine
