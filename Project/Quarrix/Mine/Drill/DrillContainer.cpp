/*
 * Looks up the drill's part meshes and the cone scale by upgrade level in lists authored as
 * content. The getters share one rule, kept in AtOrLast: an index outside the list falls back to
 * the last entry, so levels can outgrow the art. Only the bomb gun shifts its level first, since
 * its list starts at level 1 and the others at level 0.
 */
#include "Project/Quarrix/Mine/Drill/DrillContainer.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"

#include <cstddef>

ENGINE_REGISTER_ASSET(Project::Quarrix::DrillContainer)

namespace Project::Quarrix {

namespace {

// The entry at `index` when it is in the list, else the last one (a negative index is past no end: the last too).
template <class T> const T* AtOrLast(const std::vector<T>& list, int index) {
    // Must come before the return of back(), which is undefined on an empty vector.
    if (list.empty())
        return nullptr;
    // The sign is tested before the cast, as -1 would turn into a huge unsigned number.
    if (index >= 0 && static_cast<std::size_t>(index) < list.size())
        return &list[static_cast<std::size_t>(index)];
    return &list.back();
}

} // namespace

// Null has two causes: an empty list, or a chosen entry whose reference is itself empty.
engine::Mesh* DrillContainer::GetDrillMesh(int level) const {
    const auto* mesh = AtOrLast(EngineMeshes, level);
    return mesh ? mesh->get() : nullptr;
}

engine::Mesh* DrillContainer::GetDrillConeMesh(int level) const {
    const auto* mesh = AtOrLast(HelixNipperMeshes, level);
    return mesh ? mesh->get() : nullptr;
}

engine::Mesh* DrillContainer::GetDrillBombGunMesh(int level) const {
    // Turns the level into a list index, with -1 asking AtOrLast for the last mesh. With three
    // meshes, level 1 gives index 0 and level 3 gives 2, while levels 0 and 4 both give -1 and so
    // the third mesh.
    const int index = level >= 1 && static_cast<std::size_t>(level) <= BombGunMeshes.size() ? level - 1 : -1;
    const auto* mesh = AtOrLast(BombGunMeshes, index);
    return mesh ? mesh->get() : nullptr;
}

float DrillContainer::GetDrillConeScaleFactor(int level) const {
    const float* factor = AtOrLast(DrillConeScaleFactors, level);
    return factor ? *factor : 1.0f;
}

void DrillContainer::Serialize(engine::Fields& f) {
    f("Drill", Drill);
    f("EngineMeshes", EngineMeshes);
    f("HelixNipperMeshes", HelixNipperMeshes);
    f("BombGunMeshes", BombGunMeshes);
    f("DrillConeScaleFactors", DrillConeScaleFactors);
}

} // namespace Project::Quarrix
