#pragma once
// Geometry a UI graphic produces for one frame: triangles with texture coordinates and colours, grouped into
// batches by what they sample (nothing, the UI font atlas, or a texture).
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <vector>

namespace engine {

class Texture2D;

enum class UITextureKind {
    White,   // flat colour
    Font,    // the UI font atlas; uv as the atlas lays it out (v down)
    Texture, // `texture`; uv in texture coordinates (v up)
};

struct UIVertex {
    Vector2 position;
    Vector2 uv;
    Color color;
};

struct UIMeshBatch {
    UITextureKind kind = UITextureKind::White;
    const Texture2D* texture = nullptr;
    std::vector<UIVertex> vertices;
    std::vector<std::uint32_t> indices;
};

class UIMesh {
public:
    // The batch new geometry of this kind goes to: the last one when it matches, else a new one.
    UIMeshBatch& Batch(UITextureKind kind, const Texture2D* texture = nullptr);
    // Corners in order bottom-left, top-left, top-right, bottom-right.
    void AddQuad(UIMeshBatch& batch, const UIVertex (&corners)[4]);
    // A fan around vertices[0].
    void AddFan(UIMeshBatch& batch, const std::vector<UIVertex>& vertices);
    void Clear() { m_Batches.clear(); }
    bool empty() const noexcept { return m_Batches.empty(); }

    std::vector<UIMeshBatch>& batches() noexcept { return m_Batches; }
    const std::vector<UIMeshBatch>& batches() const noexcept { return m_Batches; }

private:
    std::vector<UIMeshBatch> m_Batches;
};

} // namespace engine
