/*
 * Decides whether a mesh is a displaced grid, and later re-reads its heights without repeating
 * that decision. Detection tries the coordinate axes as the normal, flattest first; each try
 * derives the two in-plane axes, maps every vertex to a distinct lattice point, then checks that
 * the triangles fill each quad with one common diagonal. The cheap count tests come before the
 * per-vertex and per-triangle passes. The vertex-to-cell map and exact in-plane coordinates stored
 * by a successful try are what the height read relies on.
 */
#include "engine/physics/MeshLattice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

// Distinct values of one coordinate, evenly spaced: their count, first value and spacing.
struct Axis {
    int count = 0;
    float origin = 0.0f;
    float spacing = 0.0f;
};

// Sorts a copy of one coordinate and counts its distinct values; the spacing is the range divided
// by the gaps. Values 0, 0, 1, 1, 2, 2 give count 3, origin 0, spacing 1. Even spacing is only
// assumed here: LatticeIndex later rejects values that fall between the lines.
std::optional<Axis> EvenlySpaced(std::span<const Vector3> vertices, int axis, std::vector<float>& scratch) {
    scratch.resize(vertices.size());
    for (std::size_t k = 0; k < vertices.size(); ++k)
        scratch[k] = vertices[k][axis];
    std::sort(scratch.begin(), scratch.end());
    const float lo = scratch.front();
    const float hi = scratch.back();
    // A zero range would give a zero spacing, which LatticeIndex divides by.
    if (!(hi > lo) || !std::isfinite(hi - lo))
        return std::nullopt;
    // Neighbours closer than this share a lattice line, so rounding noise does not inflate the
    // count. It scales with the range: 2e-5 for a range of 2.
    const float merge = (hi - lo) * 1e-5f;
    int count = 1;
    for (std::size_t k = 1; k < scratch.size(); ++k)
        if (scratch[k] - scratch[k - 1] > merge)
            ++count;
    if (count < 2)
        return std::nullopt;
    return Axis{count, lo, (hi - lo) / static_cast<float>(count - 1)};
}

// The lattice index of `value`, or -1 when it is not within a small fraction of a spacing of a lattice line.
int LatticeIndex(float value, const Axis& axis) {
    // With origin 0, spacing 2 and count 3, the value 4.001 gives 2.0005 and index 2, 5 fails
    // because 2.5 is half a spacing off a line, and 6 gives 3, past the last line.
    const float t = (value - axis.origin) / axis.spacing;
    const float nearest = std::round(t);
    if (std::fabs(t - nearest) > 1e-3f || nearest < 0.0f || nearest >= static_cast<float>(axis.count))
        return -1;
    return static_cast<int>(nearest);
}

bool TryAxis(std::span<const Vector3> vertices, std::span<const int> triangles, int normal, MeshLattice& out,
             std::vector<float>& scratch) {
    const int a = normal == 0 ? 1 : 0;
    const int b = normal == 2 ? 1 : 2;
    const auto axisA = EvenlySpaced(vertices, a, scratch);
    if (!axisA)
        return false;
    const auto axisB = EvenlySpaced(vertices, b, scratch);
    if (!axisB)
        return false;
    // One vertex per lattice point is required, so a grid with duplicated seam vertices is not
    // accepted.
    const auto cells = static_cast<std::size_t>(axisA->count) * static_cast<std::size_t>(axisB->count);
    if (cells != vertices.size())
        return false;
    // N vertices along an axis bound N - 1 quads, each with two triangles: a 3 x 3 grid has 4
    // quads and needs 24 indices.
    const std::size_t quadsA = static_cast<std::size_t>(axisA->count) - 1;
    const std::size_t quadsB = static_cast<std::size_t>(axisB->count) - 1;
    if (triangles.size() != quadsA * quadsB * 6)
        return false;

    // Written before the remaining checks, so a failed try leaves partial data in out; the next
    // try overwrites it.
    out.normalAxis = normal;
    out.axisA = a;
    out.axisB = b;
    out.countA = axisA->count;
    out.countB = axisB->count;
    out.originA = axisA->origin;
    out.originB = axisB->origin;
    out.spacingA = axisA->spacing;
    out.spacingB = axisB->spacing;
    out.cellOfVertex.resize(vertices.size());
    out.planeA.resize(vertices.size());
    out.planeB.resize(vertices.size());
    std::vector<std::uint8_t> taken(cells, 0);
    for (std::size_t k = 0; k < vertices.size(); ++k) {
        const int i = LatticeIndex(vertices[k][a], *axisA);
        const int j = LatticeIndex(vertices[k][b], *axisB);
        if (i < 0 || j < 0)
            return false;
        const std::size_t cell =
            static_cast<std::size_t>(j) * static_cast<std::size_t>(axisA->count) + static_cast<std::size_t>(i);
        // The vertex count equals the cell count, so refusing a second vertex in a cell also
        // proves that no cell stays empty.
        if (taken[cell])
            return false;
        taken[cell] = 1;
        out.cellOfVertex[k] = static_cast<int>(cell);
        out.planeA[k] = vertices[k][a];
        out.planeB[k] = vertices[k][b];
    }

    // Each quad must hold exactly two triangles, each missing one corner, the two missing corners opposite.
    // Corners: 0 = (i, j), 1 = (i+1, j), 2 = (i, j+1), 3 = (i+1, j+1).
    std::vector<std::uint8_t> missing(quadsA * quadsB, 0);
    const int width = axisA->count;
    for (std::size_t t = 0; t < triangles.size(); t += 3) {
        std::array<int, 3> ci{}, cj{};
        for (int c = 0; c < 3; ++c) {
            // Undoes the cell numbering: with width 3, the point i = 1, j = 2 is cell 7, and 7 % 3
            // = 1, 7 / 3 = 2.
            const int cell = out.cellOfVertex[static_cast<std::size_t>(triangles[t + static_cast<std::size_t>(c)])];
            ci[static_cast<std::size_t>(c)] = cell % width;
            cj[static_cast<std::size_t>(c)] = cell / width;
        }
        // The smallest indices name the quad's low corner; a triangle lying wholly on the last row
        // or column has no such quad.
        const int i0 = std::min({ci[0], ci[1], ci[2]});
        const int j0 = std::min({cj[0], cj[1], cj[2]});
        if (static_cast<std::size_t>(i0) >= quadsA || static_cast<std::size_t>(j0) >= quadsB)
            return false;
        int present = 0;
        for (int c = 0; c < 3; ++c) {
            const int di = ci[static_cast<std::size_t>(c)] - i0;
            const int dj = cj[static_cast<std::size_t>(c)] - j0;
            if (di > 1 || dj > 1)
                return false;
            // Corner number as a bit. A repeated bit means two of the triangle's vertices are the
            // same point, so an accepted triangle has three distinct corners and exactly one
            // absent.
            const int bit = 1 << (di + 2 * dj);
            if (present & bit)
                return false;
            present |= bit;
        }
        const int absent = (~present) & 0xF;
        std::uint8_t& quad = missing[static_cast<std::size_t>(j0) * quadsA + static_cast<std::size_t>(i0)];
        // Two triangles lacking the same corner would cover the same half of the quad.
        if (quad & absent)
            return false;
        quad = static_cast<std::uint8_t>(quad | absent);
    }
    // Missing {0, 3}: split along 1-2; missing {1, 2}: split along 0-3.
    const std::uint8_t first = missing[0];
    if (first != 0x9 && first != 0x6)
        return false;
    // Every quad must match the first. As each triangle adds one new bit and there are two
    // triangles per quad, equal two-bit masks also prove that each quad holds exactly two.
    for (std::uint8_t quad : missing)
        if (quad != first)
            return false;
    // Triangles 0-1-3 and 0-3-2 lack corners 2 and 1, which gives 4 | 2 = 6: both contain 0 and 3,
    // the main diagonal.
    out.mainDiagonal = first == 0x6;
    return true;
}

} // namespace

std::optional<MeshLattice> MeshLattice::Detect(std::span<const Vector3> vertices, std::span<const int> triangles) {
    if (vertices.size() < 4 || triangles.empty())
        return std::nullopt;
    // Try the flattest axis first: a terrain chunk is displaced along its normal far less than it is wide.
    Vector3 lo = vertices[0], hi = vertices[0];
    for (const Vector3& v : vertices) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    const Vector3 extent = hi - lo;
    std::array<int, 3> order{0, 1, 2};
    std::sort(order.begin(), order.end(), [&](int x, int y) { return extent[x] < extent[y]; });
    std::vector<float> scratch;
    // Shared by all tries and returned only after one succeeds, since only then are its fields
    // consistent.
    MeshLattice lattice;
    for (int axis : order)
        if (TryAxis(vertices, triangles, axis, lattice, scratch))
            return lattice;
    return std::nullopt;
}

bool MeshLattice::ReadHeights(std::span<const Vector3> vertices, std::vector<float>& heights, float& minHeight,
                              float& maxHeight) const {
    // The per-vertex arrays are indexed in step with the input. Triangles are not looked at here,
    // so a changed index list goes unnoticed by this method.
    if (vertices.size() != cellOfVertex.size())
        return false;
    heights.resize(static_cast<std::size_t>(countA) * static_cast<std::size_t>(countB));
    // Walks the vertices as a flat float array with a stride of 3, which depends on Vector3 being
    // exactly three packed floats starting at x.
    const float* raw = &vertices.data()->x;
    const int n = normalAxis;
    const int a = axisA;
    const int b = axisB;
    float lo = raw[n];
    float hi = raw[n];
    for (std::size_t k = 0; k < vertices.size(); ++k) {
        const float* v = raw + 3 * k;
        // Exact comparison: moving a vertex only along the normal leaves its other coordinates bit for bit.
        if (v[a] != planeA[k] || v[b] != planeB[k])
            return false;
        const float h = v[n];
        heights[static_cast<std::size_t>(cellOfVertex[k])] = h;
        lo = std::min(lo, h);
        hi = std::max(hi, h);
    }
    // The range is stored only on success; after a false return the caller's old values remain.
    minHeight = lo;
    maxHeight = hi;
    return true;
}

} // namespace engine
