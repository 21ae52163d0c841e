/*
 * Flattens a root canvas into a back-to-front list of graphics and tests screen points against
 * their rectangles. Walk passes the group effect down by value, so what one branch changes never
 * reaches its siblings. ScreenQuad maps corners through ToScreen, and its quad is complete only
 * when it returns true, which must be checked before Contains is asked.
 */
#include "engine/ui/CanvasTraversal.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

void Walk(const GameObject& go, CanvasItem effect, bool isRoot, std::vector<CanvasItem>& out) {
    if (!go.activeSelf())
        return;
    // A disabled nested canvas hides its whole subtree. The root's own enabled flag is not looked
    // at here; Canvas::RootCanvases filters on it.
    if (!isRoot)
        if (const Canvas* nested = go.GetComponent<Canvas>(); nested && !nested->enabled())
            return;
    const auto groups = go.GetComponents<CanvasGroup>();
    // The reset runs before any group is applied, so an ignoring group drops only what was
    // inherited, not the effect of other groups on this object. CanvasGroup::EffectOn follows the
    // same rule.
    for (const CanvasGroup* group : groups)
        if (group->enabled() && group->ignoreParentGroups())
            effect = CanvasItem{};
    for (const CanvasGroup* group : groups) {
        if (!group->enabled())
            continue;
        effect.alpha *= group->alpha();
        effect.interactable = effect.interactable && group->interactable();
        effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts();
    }
    for (Graphic* graphic : go.GetComponents<Graphic>()) {
        if (!graphic->enabled())
            continue;
        CanvasItem item = effect;
        item.graphic = graphic;
        out.push_back(item);
    }
    const Transform& t = go.transform();
    for (int i = 0; i < t.childCount(); ++i)
        Walk(t.GetChild(i)->gameObject(), effect, false, out);
}

float Cross(const Vector2& a, const Vector2& b, const Vector2& p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

} // namespace

std::vector<CanvasItem> CanvasTraversal::Collect(const Canvas& root) {
    std::vector<CanvasItem> items;
    if (root.gameObject().activeInHierarchy())
        Walk(root.gameObject(), CanvasItem{}, true, items);
    return items;
}

bool CanvasTraversal::ToScreen(const Canvas& root, const Vector3& world, Vector2& screen) {
    if (root.renderMode() == RenderMode::ScreenSpaceOverlay) {
        screen = Vector2(world.x, world.y);
        return true;
    }
    const Camera* camera = Camera::main();
    if (!camera)
        return false;
    const Vector3 p = camera->WorldToScreenPoint(world);
    // One corner at or behind the camera is enough to make ScreenQuad reject the whole rectangle.
    if (p.z <= 0.0f)
        return false;
    screen = Vector2(p.x, p.y);
    return true;
}

bool CanvasTraversal::ScreenQuad(const Canvas& root, const RectTransform& rect, std::array<Vector2, 4>& quad) {
    const auto corners = rect.GetWorldCorners();
    for (int i = 0; i < 4; ++i)
        if (!ToScreen(root, corners[static_cast<std::size_t>(i)], quad[static_cast<std::size_t>(i)]))
            return false;
    return true;
}

bool CanvasTraversal::Contains(const std::array<Vector2, 4>& quad, const Vector2& point) {
    bool anyPositive = false;
    bool anyNegative = false;
    for (std::size_t i = 0; i < 4; ++i) {
        // The sign tells on which side of the edge the point lies. For corners (0,0), (0,2),
        // (2,2), (2,0), point (1,1) gives -2 four times and is inside; (3,1) gives -6, -2, 2, -2,
        // and the mixed signs put it outside.
        const float c = Cross(quad[i], quad[(i + 1) % 4], point);
        anyPositive = anyPositive || c > 0.0f;
        anyNegative = anyNegative || c < 0.0f;
    }
    // A degenerate (zero-area) quad contains nothing.
    const bool degenerate = Cross(quad[0], quad[1], quad[2]) == 0.0f && Cross(quad[0], quad[2], quad[3]) == 0.0f;
    return !degenerate && !(anyPositive && anyNegative);
}

} // namespace engine
