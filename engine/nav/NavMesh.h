#pragma once
// The walkable ground: the union of the enabled NavMeshArea boxes, seen from above (x-z). With no area authored
// the whole plane is walkable. Agents clamp their positions and destinations with it.
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {

class NavMeshArea;

class NavMesh {
public:
    static bool HasWalkableArea();
    // Whether (x, z) lies inside an area (always true with none).
    static bool IsWalkable(const Vector3& point);
    // The nearest walkable point on the x-z plane; y is kept. The point itself when it is walkable.
    static Vector3 ClampToWalkable(const Vector3& point);

    // Called by areas when they are enabled and disabled.
    static void Register(NavMeshArea& area);
    static void Unregister(NavMeshArea& area);
};

} // namespace engine
