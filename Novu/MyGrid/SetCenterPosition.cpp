/*
 * Averages the world positions of the active direct children and moves the object there.
 */
#include "Novu/MyGrid/SetCenterPosition.h"

#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <vector>

namespace MyGrid {

void SetCenterPosition::SetCenter() {
    engine::Transform& self = transform();
    std::vector<engine::Transform*> children;
    engine::Vector3 sum;
    for (int i = 0; i < self.childCount(); ++i) {
        engine::Transform* child = self.GetChild(i);
        if (!child->gameObject().activeInHierarchy())
            continue;
        children.push_back(child);
        sum += child->position();
    }
    if (children.empty())
        return;

    // Children are detached first, since moving the object would carry them along. They were
    // gathered beforehand because detaching changes the child list. Inactive children stay
    // attached and do move with it.
    for (engine::Transform* child : children)
        child->SetParent(self.parent(), true);
    self.SetPosition(sum / static_cast<float>(children.size()));
    for (engine::Transform* child : children)
        child->SetParent(&self, true);
}

} // namespace MyGrid

ENGINE_REGISTER_COMPONENT(MyGrid::SetCenterPosition)
