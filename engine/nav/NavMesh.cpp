/*
 * Answers ground queries against a process-wide list of registered areas. Areas add and remove
 * themselves through Register and Unregister, and each query first filters the list down to those
 * still alive, then reads their current world bounds. Nothing is cached, so a moved or resized
 * area counts from the next query on.
 */
#include "engine/nav/NavMesh.h"

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/math/Mathf.h"
#include "engine/nav/NavMeshArea.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// A function-local static is built on first use, so it exists whenever a caller first asks for it.
std::vector<Ref<NavMeshArea>>& Areas() {
    static std::vector<Ref<NavMeshArea>> areas;
    return areas;
}
std::vector<NavMeshArea*> Live() {
    std::vector<NavMeshArea*> live;
    for (const auto& ref : Areas())
        if (NavMeshArea* area = ref.get())
            live.push_back(area);
    return live;
}
bool InsideXZ(const Bounds& b, const Vector3& p) {
    const Vector3 lo = b.min();
    const Vector3 hi = b.max();
    return p.x >= lo.x && p.x <= hi.x && p.z >= lo.z && p.z <= hi.z;
}

// Initialising this constant registers the listener, which empties the list when the World shuts
// down.
[[maybe_unused]] const int kShutdownListener = World::Get().AddShutdownListener([] { Areas().clear(); });

} // namespace

bool NavMesh::HasWalkableArea() {
    return !Live().empty();
}

bool NavMesh::IsWalkable(const Vector3& point) {
    const auto areas = Live();
    if (areas.empty())
        return true;
    return std::any_of(areas.begin(), areas.end(),
                       [&](const NavMeshArea* area) { return InsideXZ(area->worldBounds(), point); });
}

Vector3 NavMesh::ClampToWalkable(const Vector3& point) {
    const auto areas = Live();
    if (areas.empty())
        return point;
    Vector3 best = point;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const NavMeshArea* area : areas) {
        const Bounds b = area->worldBounds();
        if (InsideXZ(b, point))
            return point;
        const Vector3 lo = b.min();
        const Vector3 hi = b.max();
        // For a box spanning 0 to 10 on x and z, the point (13, 5, 4) clamps to (10, 5, 4) at
        // squared distance 9. With equal distances the area registered first wins.
        const Vector3 clamped(Mathf::Clamp(point.x, lo.x, hi.x), point.y, Mathf::Clamp(point.z, lo.z, hi.z));
        const float distance = (clamped - point).sqrMagnitude();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = clamped;
        }
    }
    return best;
}

void NavMesh::Register(NavMeshArea& area) {
    auto& areas = Areas();
    // Dead references are dropped here, and the search below keeps an area registered twice from
    // being listed twice.
    areas.erase(std::remove_if(areas.begin(), areas.end(), [](const Ref<NavMeshArea>& r) { return !r; }), areas.end());
    if (std::find(areas.begin(), areas.end(), Ref<NavMeshArea>(&area)) == areas.end())
        areas.emplace_back(&area);
}

void NavMesh::Unregister(NavMeshArea& area) {
    auto& areas = Areas();
    areas.erase(
        std::remove_if(areas.begin(), areas.end(), [&](const Ref<NavMeshArea>& r) { return !r || r.get() == &area; }),
        areas.end());
}

} // namespace engine
