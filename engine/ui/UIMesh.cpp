/*
 * Collects triangles into batches in drawing order. Batch picks the target and AddQuad or AddFan
 * appends vertices with indices local to it.
 */
#include "engine/ui/UIMesh.h"

namespace engine {

UIMeshBatch& UIMesh::Batch(UITextureKind kind, const Texture2D* texture) {
    // Only the last batch is compared, because joining an earlier one would change the drawing
    // order.
    if (!m_Batches.empty() && m_Batches.back().kind == kind && m_Batches.back().texture == texture)
        return m_Batches.back();
    // Growing the vector can invalidate references returned earlier.
    m_Batches.push_back(UIMeshBatch{kind, texture, {}, {}});
    return m_Batches.back();
}

void UIMesh::AddQuad(UIMeshBatch& batch, const UIVertex (&corners)[4]) {
    const auto base = static_cast<std::uint32_t>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), corners, corners + 4);
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
        batch.indices.push_back(base + i);
}

void UIMesh::AddFan(UIMeshBatch& batch, const std::vector<UIVertex>& vertices) {
    if (vertices.size() < 3)
        return;
    const auto base = static_cast<std::uint32_t>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
    // Five vertices give three triangles: 012, 023, 034.
    for (std::uint32_t i = 1; i + 1 < vertices.size(); ++i) {
        batch.indices.push_back(base);
        batch.indices.push_back(base + i);
        batch.indices.push_back(base + i + 1);
    }
}

} // namespace engine
