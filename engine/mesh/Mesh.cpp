/*
 * Replaces whole mesh channels while keeping triangle indices inside the vertex array and each
 * per-vertex channel either empty or as long as that array. The channel setters test their input
 * first and throw before changing a member, then store the data and bump the counters; new
 * positions or triangles also refresh the bounds. Vertices therefore have to be set before the
 * normals, uv, colours and triangles that refer to them. One call may raise the change counter by
 * more than one, so compare it for inequality and don't count edits with it.
 */
#include "engine/mesh/Mesh.h"

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

namespace engine {

Mesh::Mesh() {
    SetName("Mesh");
}
Mesh::Mesh(std::string name) {
    SetName(std::move(name));
}
Mesh::~Mesh() = default;

std::shared_ptr<Mesh> Mesh::Create(std::string name) {
    return std::make_shared<Mesh>(std::move(name));
}

// The copy's counters start at 0 and CopyFrom() raises both to 1, so they say nothing about the
// source's counters.
std::shared_ptr<Mesh> Mesh::Clone() const {
    auto copy = std::make_shared<Mesh>(name());
    copy->CopyFrom(*this);
    return copy;
}

void Mesh::CopyFrom(const Mesh& other) {
    if (&other == this)
        return;
    m_Vertices = other.m_Vertices;
    m_Normals = other.m_Normals;
    m_Uv = other.m_Uv;
    m_Colors = other.m_Colors;
    m_Triangles = other.m_Triangles;
    m_Bounds = other.m_Bounds;
    m_Dynamic = other.m_Dynamic;
    // The source's counters are not copied; raising this mesh's own lets its watchers notice the
    // change.
    ++m_TopologyCount;
    Touch();
}

void Mesh::Touch() noexcept {
    ++m_ChangeCount;
}

// Takes the count as an argument so that SetVertices() can test the present triangles against a
// size not yet stored. An empty list passes for any count.
void Mesh::CheckTriangles(std::span<const int> triangles, std::size_t vertexCount) const {
    if (triangles.size() % 3 != 0)
        throw std::invalid_argument("Mesh '" + name() + "': " + std::to_string(triangles.size()) +
                                    " triangle indices is not a multiple of 3");
    const auto count = static_cast<long long>(vertexCount);
    for (std::size_t i = 0; i < triangles.size(); ++i)
        if (triangles[i] < 0 || triangles[i] >= count)
            throw std::invalid_argument("Mesh '" + name() + "': triangle index " + std::to_string(triangles[i]) +
                                        " at position " + std::to_string(i) + " is outside the " +
                                        std::to_string(vertexCount) + " vertices");
}

void Mesh::AfterVerticesChanged(std::size_t oldCount) {
    // With an equal count the other channels stay, so after moving vertices the normals are the
    // old ones until they are set or recalculated.
    if (m_Vertices.size() != oldCount) {
        m_Normals.clear();
        m_Uv.clear();
        m_Colors.clear();
    }
    RecalculateBounds();
    Touch();
}

namespace {
// Assigning a vector from its own elements is undefined: a range inside the vector is copied out first.
template <class T> void AssignRange(std::vector<T>& target, std::span<const T> values) {
    // std::less gives a total order even for pointers into unrelated arrays, which the built-in <
    // does not promise.
    const std::less<const T*> before;
    const bool inside = !target.empty() && !before(values.data(), target.data()) &&
                        before(values.data(), target.data() + target.size());
    if (!inside) {
        target.assign(values.begin(), values.end());
    } else if (values.data() != target.data() || values.size() != target.size()) {
        // Reached for a part of the vector, such as the first 3 of 8 elements. A range equal to
        // the whole vector is already in place and skips both branches.
        std::vector<T> copy(values.begin(), values.end());
        target.swap(copy);
    }
}
} // namespace

void Mesh::SetVertices(std::span<const Vector3> vertices) {
    // With an unchanged count the stored indices are still in range, so the scan is skipped.
    if (vertices.size() != m_Vertices.size())
        CheckTriangles(m_Triangles, vertices.size());
    const std::size_t oldCount = m_Vertices.size();
    AssignRange(m_Vertices, vertices);
    AfterVerticesChanged(oldCount);
}

void Mesh::SetVertices(std::vector<Vector3>&& vertices) {
    if (vertices.size() != m_Vertices.size())
        CheckTriangles(m_Triangles, vertices.size());
    const std::size_t oldCount = m_Vertices.size();
    m_Vertices = std::move(vertices);
    AfterVerticesChanged(oldCount);
}

namespace {
template <class T>
void AssignChannel(std::vector<T>& channel, std::span<const T> values, std::size_t vertexCount, const char* what,
                   const std::string& meshName) {
    // An empty span passes for any vertex count and clears the channel.
    if (!values.empty() && values.size() != vertexCount)
        throw std::invalid_argument("Mesh '" + meshName + "': " + std::to_string(values.size()) + " " + what + " for " +
                                    std::to_string(vertexCount) + " vertices");
    AssignRange(channel, values);
}
} // namespace

void Mesh::SetNormals(std::span<const Vector3> normals) {
    AssignChannel(m_Normals, normals, m_Vertices.size(), "normals", name());
    Touch();
}
void Mesh::SetUVs(std::span<const Vector2> uv) {
    AssignChannel(m_Uv, uv, m_Vertices.size(), "uv coordinates", name());
    Touch();
}
void Mesh::SetColors(std::span<const Color> colors) {
    AssignChannel(m_Colors, colors, m_Vertices.size(), "colours", name());
    Touch();
}

void Mesh::SetTriangles(std::span<const int> triangles) {
    CheckTriangles(triangles, m_Vertices.size());
    AssignRange(m_Triangles, triangles);
    ++m_TopologyCount;
    RecalculateBounds();
    Touch();
}

void Mesh::SetTriangles(std::vector<int>&& triangles) {
    CheckTriangles(triangles, m_Vertices.size());
    m_Triangles = std::move(triangles);
    ++m_TopologyCount;
    RecalculateBounds();
    Touch();
}

// The given box lasts until SetVertices(), SetTriangles(), RecalculateBounds(), CopyFrom() or
// Clear() replaces it.
void Mesh::SetBounds(const Bounds& bounds) {
    m_Bounds = bounds;
    Touch();
}

void Mesh::RecalculateBounds() {
    if (m_Vertices.empty()) {
        m_Bounds = Bounds();
    } else {
        // Starting from a real vertex keeps the origin out of the box: a lone vertex at (2, 2, 2)
        // gives a box of zero size there.
        Vector3 lo = m_Vertices[0];
        Vector3 hi = m_Vertices[0];
        for (const Vector3& v : m_Vertices) {
            lo = Vector3::Min(lo, v);
            hi = Vector3::Max(hi, v);
        }
        m_Bounds.SetMinMax(lo, hi);
    }
    Touch();
}

void Mesh::RecalculateNormals() {
    const std::size_t count = m_Vertices.size();
    m_Normals.assign(count, Vector3());
    const Vector3* v = m_Vertices.data();
    Vector3* n = m_Normals.data();
    const int* t = m_Triangles.data();
    const std::size_t indexCount = m_Triangles.size();
    // The setters have already checked the indices, so they are used here without a range test.
    for (std::size_t i = 0; i + 2 < indexCount; i += 3) {
        const int a = t[i];
        const int b = t[i + 1];
        const int c = t[i + 2];
        // Unnormalised: the cross product's length is twice the area, which weights the sum by area.
        const Vector3 face = Vector3::Cross(v[b] - v[a], v[c] - v[a]);
        n[a] += face;
        n[b] += face;
        n[c] += face;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const float length = std::sqrt(n[i].sqrMagnitude());
        // Vertices that no triangle uses, or whose face normals cancel out, keep a zero normal
        // instead of being divided by about 0.
        n[i] = length > 1e-20f ? n[i] / length : Vector3();
    }
    Touch();
}

void Mesh::Clear() {
    m_Vertices.clear();
    m_Normals.clear();
    m_Uv.clear();
    m_Colors.clear();
    m_Triangles.clear();
    m_Bounds = Bounds();
    // Counting on instead of returning to 0 keeps watchers from mistaking the emptied mesh for one
    // they have seen. The name and the dynamic hint stay.
    ++m_TopologyCount;
    Touch();
}

} // namespace engine
