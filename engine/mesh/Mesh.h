#pragma once
// Triangle mesh data: vertex positions, normals, uv, colours and triangle indices, with local bounds and a change
// counter that renderers and colliders watch. Triangles are wound clockwise seen from their front side.
#include "engine/content/Asset.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Mesh : public Asset {
public:
    Mesh();
    explicit Mesh(std::string name);
    ~Mesh() override;

    // A new empty mesh owned by the returned pointer.
    static std::shared_ptr<Mesh> Create(std::string name = "Mesh");
    // A copy of every channel, named like this mesh (the caller renames it as it needs).
    std::shared_ptr<Mesh> Clone() const;
    void CopyFrom(const Mesh& other);

    const std::vector<Vector3>& vertices() const noexcept { return m_Vertices; }
    int vertexCount() const noexcept { return static_cast<int>(m_Vertices.size()); }
    // Changing the vertex count drops normals, uv and colours (they no longer match). Throws std::invalid_argument
    // when fewer vertices remain than the triangles reference. Bounds are recalculated.
    void SetVertices(std::span<const Vector3> vertices);
    void SetVertices(std::vector<Vector3>&& vertices);

    const std::vector<Vector3>& normals() const noexcept { return m_Normals; }
    // Empty, or one per vertex (std::invalid_argument otherwise). Same for uv and colours.
    void SetNormals(std::span<const Vector3> normals);
    const std::vector<Vector2>& uv() const noexcept { return m_Uv; }
    void SetUVs(std::span<const Vector2> uv);
    const std::vector<Color>& colors() const noexcept { return m_Colors; }
    void SetColors(std::span<const Color> colors);

    // Three indices per triangle. Throws std::invalid_argument when the count is not a multiple of three or an
    // index is outside the vertices. Bounds are recalculated.
    const std::vector<int>& triangles() const noexcept { return m_Triangles; }
    int triangleCount() const noexcept { return static_cast<int>(m_Triangles.size() / 3); }
    void SetTriangles(std::span<const int> triangles);
    void SetTriangles(std::vector<int>&& triangles);

    // Local-space box around every vertex.
    const Bounds& bounds() const noexcept { return m_Bounds; }
    void SetBounds(const Bounds& bounds);
    void RecalculateBounds();
    // Each vertex gets the normalised, area-weighted sum of the normals of the triangles that use it.
    void RecalculateNormals();
    void Clear();

    // Bumped by every change of any channel.
    std::uint64_t changeCount() const noexcept { return m_ChangeCount; }
    // Bumped only when the triangle list changes: colliders keep their acceleration structure while it holds.
    std::uint64_t topologyCount() const noexcept { return m_TopologyCount; }

    // A hint that the vertices change often (renderers keep a streaming buffer).
    void MarkDynamic() noexcept { m_Dynamic = true; }
    bool isDynamic() const noexcept { return m_Dynamic; }

private:
    void Touch() noexcept;
    void CheckTriangles(std::span<const int> triangles, std::size_t vertexCount) const;
    void AfterVerticesChanged(std::size_t oldCount);

    std::vector<Vector3> m_Vertices;
    std::vector<Vector3> m_Normals;
    std::vector<Vector2> m_Uv;
    std::vector<Color> m_Colors;
    std::vector<int> m_Triangles;
    Bounds m_Bounds;
    std::uint64_t m_ChangeCount = 0;
    std::uint64_t m_TopologyCount = 0;
    bool m_Dynamic = false;
};

} // namespace engine
