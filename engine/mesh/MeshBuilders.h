#pragma once
// Procedural meshes centred on the origin, with normals and uv: box, sphere, capsule, cylinder and cone (their axis
// along y) and a subdivided plane. Triangles are wound clockwise seen from outside.
#include "engine/math/Vector3.h"
#include "engine/mesh/Mesh.h"

#include <memory>

namespace engine::MeshBuilders {

// The side a plane faces: its normal.
enum class Facing { Up, Down, Right, Left, Forward, Back };

std::shared_ptr<Mesh> Box(const Vector3& size = Vector3::one());
// `segments` around the axis (at least 3); half as many rings from pole to pole (at least 2).
std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24);
// `height` is the full length, caps included (at least 2 * radius).
std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 24);
std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
// Base disc at -height/2, apex at +height/2.
std::shared_ptr<Mesh> Cone(float radius = 0.5f, float height = 1.0f, int segments = 24);
// A width x height rectangle of quadsX x quadsY quads, (quadsX + 1) x (quadsY + 1) vertices stored row by row.
// Facing Up/Down: width along x, height along z. Forward/Back: width along x, height along y. Right/Left: width
// along z, height along y. Every quad is split along the same diagonal.
std::shared_ptr<Mesh> Plane(float width, float height, int quadsX, int quadsY, Facing facing = Facing::Up);

} // namespace engine::MeshBuilders
