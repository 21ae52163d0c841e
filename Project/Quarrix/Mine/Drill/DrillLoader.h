#pragma once
// The drill's three part mesh holders (engine body, cone, bomb gun), filled with the meshes of the saved upgrade
// levels when a drill is made.
#include "engine/content/Fields.h"
#include "engine/core/Ref.h"
#include "engine/mesh/MeshFilter.h"

namespace Project::Quarrix {

class DrillLoader {
public:
    engine::Ref<engine::MeshFilter> m_DrillMeshFilter;
    engine::Ref<engine::MeshFilter> m_DrillConeMeshFilter;
    engine::Ref<engine::MeshFilter> m_BombGunMeshFilter;

    // Puts the meshes on the filters (a missing filter logs a warning and is skipped) and scales the cone's object
    // uniformly by `drillConeScaleFactor`.
    void Setup(engine::Mesh* drillMesh, engine::Mesh* drillConeMesh, engine::Mesh* bombGunMesh,
               float drillConeScaleFactor);

    void Serialize(engine::Fields& f) {
        f("m_DrillMeshFilter", m_DrillMeshFilter);
        f("m_DrillConeMeshFilter", m_DrillConeMeshFilter);
        f("m_BombGunMeshFilter", m_BombGunMeshFilter);
    }
};

} // namespace Project::Quarrix
