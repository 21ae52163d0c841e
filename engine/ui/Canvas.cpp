/*
 * Keeps a list of enabled canvases and derives from it the sorted roots that the frame works on.
 * ForceUpdateCanvases takes one snapshot of those roots, fits the overlays to the screen, rebuilds
 * layout and then reconciles the rectangles below the roots, in that order because layout needs
 * the sizes just driven. Render mode and scale are answered by the topmost canvas, whichever
 * canvas is asked.
 */
#include "engine/ui/Canvas.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

ENGINE_REGISTER_COMPONENT(engine::Canvas)

namespace engine {
namespace {

std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// Initialised for its side effect: the static list outlives the world, so shutdown empties it
// rather than leaving stale pointers behind.
const int kShutdown = World::Get().AddShutdownListener([] { Enabled().clear(); });

} // namespace

RenderMode Canvas::renderMode() const {
    const Canvas* root = rootCanvas();
    return root ? root->m_RenderMode : m_RenderMode;
}

void Canvas::SetRenderMode(RenderMode mode) {
    // On a nested canvas the value is only stored: renderMode() keeps reporting the root's mode,
    // and DriveRect returns at once.
    m_RenderMode = mode;
    DriveRect();
}

bool Canvas::isRootCanvas() const {
    // Only the presence of a canvas above is tested, so a disabled one still makes this canvas
    // nested.
    for (const GameObject* go = gameObject().ParentObject(); go; go = go->ParentObject())
        if (go->GetComponent<Canvas>())
            return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    // Starts at this canvas and overwrites it on the way up, so the topmost canvas wins and the
    // result is never null; scaleFactor dereferences it unchecked.
    const Canvas* found = this;
    for (const GameObject* go = gameObject().ParentObject(); go; go = go->ParentObject())
        if (const Canvas* canvas = go->GetComponent<Canvas>())
            found = canvas;
    return const_cast<Canvas*>(found);
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    if (root->m_RenderMode != RenderMode::ScreenSpaceOverlay)
        return 1.0f;
    const CanvasScaler* scaler = root->GetComponent<CanvasScaler>();
    if (!scaler || !scaler->enabled())
        return 1.0f;
    return scaler->ComputeScaleFactor(
        Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())));
}

RectTransform& Canvas::rectTransform() const {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect)
        rect = gameObject().AddComponent<RectTransform>();
    return *rect;
}

void Canvas::DriveRect() const {
    if (m_RenderMode != RenderMode::ScreenSpaceOverlay || !isRootCanvas())
        return;
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect)
        return;
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    const float scale = scaleFactor();
    rect->m_AnchorMin = Vector2::zero();
    rect->m_AnchorMax = Vector2::zero();
    rect->m_Pivot = Vector2(0.5f, 0.5f);
    // Dividing by the scale cancels the Transform scale set below: a 1080x2400 screen at scale
    // 1.25 gives an 864x1920 rectangle, which covers 1080x2400 pixels again.
    rect->m_SizeDelta = Vector2(width / scale, height / scale);
    Transform& t = transform();
    const Vector3 centre(width * 0.5f, height * 0.5f, 0.0f);
    if (t.localScale() != Vector3(scale, scale, scale))
        t.SetLocalScale(Vector3(scale, scale, scale));
    if (t.rotation() != Quaternion::identity())
        t.SetRotation(Quaternion::identity());
    if (t.position() != centre)
        t.SetPosition(centre);
    // Read back only after the position is set, because a parent can make the local position
    // differ from the screen centre.
    const Vector3 local = t.localPosition();
    rect->m_AnchoredPosition = Vector2(local.x, local.y);
    rect->m_Baseline = rect->m_AnchoredPosition;
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> roots;
    // Root status is worked out on each call rather than stored, so reparenting a canvas needs no
    // change to the list.
    for (Canvas* canvas : Enabled())
        if (canvas->isActiveAndEnabled() && canvas->isRootCanvas())
            roots.push_back(canvas);
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        const bool aOverlay = a->m_RenderMode == RenderMode::ScreenSpaceOverlay;
        const bool bOverlay = b->m_RenderMode == RenderMode::ScreenSpaceOverlay;
        // Sorting order counts only within one kind: a world-space root of order 10 still comes
        // before an overlay of order 0.
        if (aOverlay != bOverlay)
            return !aOverlay;
        if (a->m_SortingOrder != b->m_SortingOrder)
            return a->m_SortingOrder < b->m_SortingOrder;
        return a->gameObject().GetInstanceID() < b->gameObject().GetInstanceID();
    });
    return roots;
}

void Canvas::ForceUpdateCanvases() {
    const auto roots = RootCanvases();
    for (Canvas* canvas : roots)
        canvas->DriveRect();
    LayoutRebuilder::RebuildAll();
    for (Canvas* canvas : roots)
        canvas->gameObject().VisitHierarchy(false, [](const GameObject& go) {
            if (const RectTransform* rect = go.GetComponent<RectTransform>())
                rect->Reconcile();
            return true;
        });
}

void Canvas::Awake() {
    rectTransform();
}

void Canvas::OnEnable() {
    auto& list = Enabled();
    // Without this check a repeated enable would make RootCanvases return the canvas twice.
    if (std::find(list.begin(), list.end(), this) == list.end())
        list.push_back(this);
    DriveRect();
}

void Canvas::OnDisable() {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Canvas::Serialize(Fields& fields) {
    fields("m_RenderMode", m_RenderMode);
    fields("m_SortingOrder", m_SortingOrder);
}

} // namespace engine
