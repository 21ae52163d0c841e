#pragma once
// A mesh asset that content describes by a shape and its measures; the geometry is built when it loads:
//   {"type": "engine.ProceduralMesh",
//    "fields": {"m_Shape": "Plane", "m_Size": [8, 8, 0], "m_Quads": [64, 64], "m_Facing": "Back"}}
// m_Size is the box's size, or the plane's width (x) and height (y); m_Radius, m_Height and m_Segments serve the
// round shapes (m_Height is the full length, as in MeshBuilders).
#include "engine/math/Vector2Int.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshBuilders.h"

namespace engine {

class ProceduralMesh : public Mesh {
public:
    enum class Shape { Box, Sphere, Capsule, Cylinder, Cone, Plane };

    Shape shape() const noexcept { return m_Shape; }

    void Serialize(Fields& fields) override;
    // Builds the geometry; throws std::invalid_argument naming the field that is out of range.
    void OnLoaded() override;

private:
    Shape m_Shape = Shape::Box;
    Vector3 m_Size{1.0f, 1.0f, 1.0f};
    float m_Radius = 0.5f;
    float m_Height = 2.0f;
    int m_Segments = 24;
    Vector2Int m_Quads{10, 10};
    MeshBuilders::Facing m_Facing = MeshBuilders::Facing::Up;
};

} // namespace engine
