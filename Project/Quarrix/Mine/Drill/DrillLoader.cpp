/*
 * Hands each part mesh to its filter and sets the cone's size, taking whatever meshes and scale
 * the caller has chosen for the saved levels.
 */
#include "Project/Quarrix/Mine/Drill/DrillLoader.h"

#include "Novu/Extensions/RendererExtensions.h"

#include "engine/core/Transform.h"

namespace Project::Quarrix {

void DrillLoader::Setup(engine::Mesh* drillMesh, engine::Mesh* drillConeMesh, engine::Mesh* bombGunMesh,
                        float drillConeScaleFactor) {
    namespace R = Novu::Extensions::RendererExtensions;
    R::LoadMesh(m_DrillMeshFilter.get(), drillMesh);
    R::LoadMesh(m_DrillConeMeshFilter.get(), drillConeMesh);
    R::LoadMesh(m_BombGunMeshFilter.get(), bombGunMesh);
    // The scale is assigned, not multiplied: a factor of 1.2 gives 1.2 on each axis whatever the
    // template had, and a repeated Setup does not add up.
    if (engine::MeshFilter* cone = m_DrillConeMeshFilter.get())
        cone->transform().SetLocalScale(engine::Vector3::one() * drillConeScaleFactor);
}

} // namespace Project::Quarrix
