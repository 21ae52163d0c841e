#pragma once
// Recognises a mesh that is a regular grid in one of the local axis planes, each vertex free to move only along the
// plane's normal (a terrain chunk): such a mesh is a height field, and a collider can read its heights in place.
#include "engine/math/Vector3.h"

#include <optional>
#include <span>
#include <vector>

namespace engine {

struct MeshLattice {
    int normalAxis = 1;         // the axis heights are measured along
    int axisA = 0, axisB = 2;   // the two lattice axes, axisA < axisB
    int countA = 0, countB = 0; // vertices along each lattice axis
    float originA = 0.0f, originB = 0.0f;
    float spacingA = 0.0f, spacingB = 0.0f; // positive
    // Whether every quad is split along its (i, j)-(i+1, j+1) diagonal; otherwise along (i+1, j)-(i, j+1).
    bool mainDiagonal = false;
    // For each vertex, its lattice point (j * countA + i) and its exact in-plane coordinates.
    std::vector<int> cellOfVertex;
    std::vector<float> planeA, planeB;

    // The lattice the mesh forms, or nothing: the vertices must cover a countA x countB grid exactly once (evenly
    // spaced along both axes) and the triangles must split every grid quad in two along one common diagonal.
    static std::optional<MeshLattice> Detect(std::span<const Vector3> vertices, std::span<const int> triangles);

    // Writes each vertex's height into `heights` (indexed by lattice point) and returns true when every vertex still
    // has exactly its in-plane coordinates; returns false (leaving `heights` partly written) otherwise.
    bool ReadHeights(std::span<const Vector3> vertices, std::vector<float>& heights, float& minHeight,
                     float& maxHeight) const;
};

} // namespace engine
