/*
 * Turns serialized shape settings into geometry. Serialize fills the fields, then OnLoaded checks
 * those the chosen shape uses, has MeshBuilders make a temporary mesh and copies it into this
 * asset. A bad value throws before anything is copied, so the existing geometry is left as it was.
 */
#include "engine/mesh/ProceduralMesh.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"

#include <array>
#include <stdexcept>
#include <string>

// The numbers follow the declaration order of Shape, from Box 0 to Plane 5, so a reordered enum
// needs the same change here.
template <> struct engine::EnumNames<engine::ProceduralMesh::Shape> {
    static constexpr std::array<engine::EnumEntry, 6> entries{
        {{0, "Box"}, {1, "Sphere"}, {2, "Capsule"}, {3, "Cylinder"}, {4, "Cone"}, {5, "Plane"}}};
};
template <> struct engine::EnumNames<engine::MeshBuilders::Facing> {
    static constexpr std::array<engine::EnumEntry, 6> entries{
        {{0, "Up"}, {1, "Down"}, {2, "Right"}, {3, "Left"}, {4, "Forward"}, {5, "Back"}}};
};

ENGINE_REGISTER_ASSET(engine::ProceduralMesh)

namespace engine {

namespace {
void Require(bool ok, const char* field, const std::string& rule) {
    if (!ok)
        throw std::invalid_argument(std::string(field) + " " + rule);
}
std::string Text(float value) {
    return std::to_string(value);
}
} // namespace

void ProceduralMesh::Serialize(Fields& fields) {
    fields("m_Shape", m_Shape);
    fields("m_Size", m_Size);
    fields("m_Radius", m_Radius);
    fields("m_Height", m_Height);
    fields("m_Segments", m_Segments);
    fields("m_Quads", m_Quads);
    fields("m_Facing", m_Facing);
}

void ProceduralMesh::OnLoaded() {
    constexpr int kMaxSegments = 256;
    constexpr int kMaxQuads = 1024;
    // Shared by the four round shapes. Each check states what must hold, so a NaN radius fails it
    // too.
    auto round = [&] {
        Require(m_Radius > 0.0f, "m_Radius", "must be above 0, is " + Text(m_Radius));
        Require(m_Segments >= 3 && m_Segments <= kMaxSegments, "m_Segments",
                "must be from 3 to " + std::to_string(kMaxSegments) + ", is " + std::to_string(m_Segments));
    };
    std::shared_ptr<Mesh> built;
    switch (m_Shape) {
    case Shape::Box:
        Require(m_Size.x > 0.0f && m_Size.y > 0.0f && m_Size.z > 0.0f, "m_Size",
                "must be above 0 on every axis, is " + m_Size.ToString());
        built = MeshBuilders::Box(m_Size);
        break;
    case Shape::Sphere:
        round();
        built = MeshBuilders::Sphere(m_Radius, m_Segments);
        break;
    case Shape::Capsule:
        round();
        // Two hemispherical caps take up 2 * m_Radius. With radius 0.5 and height 2 the limit is
        // 1, which leaves a straight part of length 1; at exactly 1 none is left.
        Require(m_Height >= 2.0f * m_Radius, "m_Height",
                "must be at least twice m_Radius (" + Text(2.0f * m_Radius) + "), is " + Text(m_Height));
        built = MeshBuilders::Capsule(m_Radius, m_Height, m_Segments);
        break;
    case Shape::Cylinder:
    case Shape::Cone:
        round();
        Require(m_Height > 0.0f, "m_Height", "must be above 0, is " + Text(m_Height));
        built = m_Shape == Shape::Cylinder ? MeshBuilders::Cylinder(m_Radius, m_Height, m_Segments)
                                           : MeshBuilders::Cone(m_Radius, m_Height, m_Segments);
        break;
    case Shape::Plane:
        // Only x and y are checked because a plane ignores m_Size.z, which content may leave at 0.
        Require(m_Size.x > 0.0f && m_Size.y > 0.0f, "m_Size",
                "needs a width and height above 0, is " + m_Size.ToString());
        // At the limit of 1024 by 1024 quads the plane has 1025 * 1025 = 1,050,625 vertices.
        Require(m_Quads.x >= 1 && m_Quads.y >= 1 && m_Quads.x <= kMaxQuads && m_Quads.y <= kMaxQuads, "m_Quads",
                "must be from 1 to " + std::to_string(kMaxQuads) + " on both axes, is " + m_Quads.ToString());
        built = MeshBuilders::Plane(m_Size.x, m_Size.y, m_Quads.x, m_Quads.y, m_Facing);
        break;
    default:
        throw std::invalid_argument("m_Shape is not a known shape");
    }
    // Each case above either assigns built or throws, so there is a result to copy here.
    CopyFrom(*built);
}

} // namespace engine
