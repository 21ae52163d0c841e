/*
 * Gives checked access to an ordered list of way points, so that a bad index or an unset point
 * surfaces as an exception naming the path instead of as a bad reference.
 */
#include "Project/Quarrix/Oil/Path.h"

#include "Novu/Extensions/ListExtensions.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/Transform.h"

#include <stdexcept>
#include <string>

ENGINE_REGISTER_COMPONENT(Project::Quarrix::Path)

namespace Project::Quarrix {

engine::Transform& Path::GetPathPoint(int index) const {
    // The negative test must come before the cast below: as a size_t, -1 would become a huge
    // index.
    if (index < 0 || index >= count())
        throw std::out_of_range("Path on " + name() + ": point " + std::to_string(index) + " of " +
                                std::to_string(count()));
    engine::Transform* point = Points[static_cast<std::size_t>(index)].get();
    if (!point)
        throw std::out_of_range("Path on " + name() + ": point " + std::to_string(index) + " is not set");
    return *point;
}

int Path::GetNextIndex(int index) const {
    // The index wraps: with four points, 2 gives 3 and 3 gives 0.
    return Novu::Extensions::ListExtensions::NextIndex(Points, index);
}

void Path::Serialize(engine::Fields& f) {
    f("Points", Points);
}

} // namespace Project::Quarrix
