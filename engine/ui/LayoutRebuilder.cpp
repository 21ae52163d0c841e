/*
 * Keeps the list of enabled layout controllers and runs their layout passes over object
 * hierarchies. A full rebuild climbs from each active controller to the top of its chain, drops
 * duplicate tops and lays out each remaining subtree. Within a subtree the horizontal axis is
 * measured and applied completely before the vertical axis is measured.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {
namespace {

// The list is created on first use, so it exists whichever static initialiser asks for it first.
std::vector<Component*>& Controllers() {
    static std::vector<Component*> list;
    return list;
}

// Empties the list at world shutdown, so no component pointers stay behind in it.
const int kShutdown = World::Get().AddShutdownListener([] { Controllers().clear(); });

// Disabled controllers do not count, so they break a chain of nested layouts.
bool HasController(const GameObject& go) {
    for (const Component* c : go.GetComponents<LayoutGroup>())
        if (c->enabled())
            return true;
    for (const Component* c : go.GetComponents<ContentSizeFitter>())
        if (c->enabled())
            return true;
    return false;
}

// The type may be an interface such as ILayoutElement that has no enabled flag, hence the cast to
// Component. An item that is not a component counts as enabled.
template <class T, class F> void ForEachEnabled(const GameObject& go, F&& f) {
    for (T* item : go.GetComponents<T>()) {
        const auto* component = dynamic_cast<const Component*>(item);
        if (!component || component->enabled())
            f(*item);
    }
}

} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    std::vector<const GameObject*> order;
    root.gameObject().VisitHierarchy(false, [&](const GameObject& go) {
        if (go.GetComponent<RectTransform>())
            order.push_back(&go);
        return true;
    });
    for (int axis = 0; axis < 2; ++axis) {
        // Walks the collected order backwards so that a child has its sizes ready when its parent
        // sums them up. The forward walk below then gives a parent its final size before its
        // children are placed in it.
        for (auto it = order.rbegin(); it != order.rend(); ++it)
            ForEachEnabled<ILayoutElement>(**it, [axis](ILayoutElement& e) {
                if (axis == 0)
                    e.CalculateLayoutInputHorizontal();
                else
                    e.CalculateLayoutInputVertical();
            });
        for (const GameObject* go : order) {
            // A size fitter sets the object's own size before its group arranges the children in it.
            ForEachEnabled<ContentSizeFitter>(*go, [axis](ContentSizeFitter& f) {
                if (axis == 0)
                    f.SetLayoutHorizontal();
                else
                    f.SetLayoutVertical();
            });
            ForEachEnabled<LayoutGroup>(*go, [axis](LayoutGroup& g) {
                if (axis == 0)
                    g.SetLayoutHorizontal();
                else
                    g.SetLayoutVertical();
            });
        }
    }
}

void LayoutRebuilder::RebuildAll() {
    // Each chain of nested controllers is laid out once, from its top.
    std::vector<RectTransform*> tops;
    // This is a copy, so a controller registering or unregistering cannot disturb the iteration.
    const auto controllers = Controllers();
    for (Component* controller : controllers) {
        if (!controller->isActiveAndEnabled())
            continue;
        const GameObject* top = &controller->gameObject();
        // If group A directly holds group B, both climb to A and A is laid out once. A plain
        // object between them stops the climb, and B becomes a top of its own.
        while (const GameObject* parent = top->ParentObject()) {
            if (!HasController(*parent))
                break;
            top = parent;
        }
        RectTransform* rect = top->GetComponent<RectTransform>();
        if (rect && std::find(tops.begin(), tops.end(), rect) == tops.end())
            tops.push_back(rect);
    }
    for (RectTransform* rect : tops)
        ForceRebuildLayoutImmediate(*rect);
}

void LayoutRebuilder::Register(Component& controller) {
    auto& list = Controllers();
    // Registering twice keeps a single entry, so one Unregister is enough to remove the
    // controller.
    if (std::find(list.begin(), list.end(), &controller) == list.end())
        list.push_back(&controller);
}

void LayoutRebuilder::Unregister(Component& controller) {
    auto& list = Controllers();
    list.erase(std::remove(list.begin(), list.end(), &controller), list.end());
}

} // namespace engine
