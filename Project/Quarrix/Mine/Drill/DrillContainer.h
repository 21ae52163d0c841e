#pragma once
// Settings asset of the drill: its template and the part meshes shown at each upgrade level (engine body, cone and
// bomb gun) with the cone's scale per level. A level past the end of a list takes its last entry.
#include "engine/content/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/mesh/Mesh.h"

#include <vector>

namespace Project::Quarrix {

class DrillContainer : public engine::Asset {
public:
    // The drill template (its root carries the Drill component).
    engine::Ref<engine::GameObject> Drill;
    std::vector<engine::Ref<engine::Mesh>> EngineMeshes;
    std::vector<engine::Ref<engine::Mesh>> HelixNipperMeshes;
    // From BombGun level 1 upwards.
    std::vector<engine::Ref<engine::Mesh>> BombGunMeshes;
    std::vector<float> DrillConeScaleFactors;

    // nullptr when the list is empty.
    engine::Mesh* GetDrillMesh(int level) const;
    engine::Mesh* GetDrillConeMesh(int level) const;
    // Level 0 (the gun is hidden then) and levels past the end take the last mesh.
    engine::Mesh* GetDrillBombGunMesh(int level) const;
    // 1 when the list is empty.
    float GetDrillConeScaleFactor(int level) const;
    engine::GameObject* GetDrill() const { return Drill.get(); }

    void Serialize(engine::Fields& f) override;
};

} // namespace Project::Quarrix
