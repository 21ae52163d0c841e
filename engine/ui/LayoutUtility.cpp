/*
 * Answers layout size questions about an object by polling its enabled layout elements through one
 * shared selection routine. The public queries differ in the property they read, and the preferred
 * size is additionally raised to the minimum.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {
namespace {

// Of two elements at priority 0 answering 80 and 120, the result is 120; add one at priority 1
// answering 50 and the result is 50. Zero is a real answer and can override a larger one of lower
// priority.
template <class F> float Property(const RectTransform& rect, float fallback, F&& read) {
    float value = fallback;
    int priority = -1000000;
    for (const ILayoutElement* element : rect.gameObject().GetComponents<ILayoutElement>()) {
        if (const auto* component = dynamic_cast<const Component*>(element); component && !component->enabled())
            continue;
        const float v = read(*element);
        // A negative value is dropped before priorities are compared, so a high priority element
        // without an opinion does not hide lower ones.
        if (v < 0.0f)
            continue;
        const int p = element->layoutPriority();
        if (p > priority) {
            priority = p;
            value = v;
        } else if (p == priority && v > value) {
            value = v;
        }
    }
    return value;
}

} // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Property(rect, 0.0f, [](const ILayoutElement& e) { return e.minWidth(); })
                     : Property(rect, 0.0f, [](const ILayoutElement& e) { return e.minHeight(); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred = axis == 0
                                ? Property(rect, 0.0f, [](const ILayoutElement& e) { return e.preferredWidth(); })
                                : Property(rect, 0.0f, [](const ILayoutElement& e) { return e.preferredHeight(); });
    // A preferred size of 40 with a minimum of 60 gives 60.
    return Mathf::Max(preferred, GetMinSize(rect, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Property(rect, 0.0f, [](const ILayoutElement& e) { return e.flexibleWidth(); })
                     : Property(rect, 0.0f, [](const ILayoutElement& e) { return e.flexibleHeight(); });
}

} // namespace engine
