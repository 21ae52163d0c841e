#pragma once
// One cell of a mine's terrain grid: where it sits in the grid, which chunks surround it, the square around it in
// which a strike on a neighbour also reaches it, and the texture it shows. A chunk out of the main camera's view is
// not drawn: a mine deeper than any run holds over a hundred chunks, of which a screen shows a few.
#include "Novu/Types/Coordinate.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/MaterialPropertyBlock.h"

#include <memory>
#include <vector>

namespace engine {
class Bounds;
class Camera;
class Texture;
} // namespace engine

namespace Project::Quarrix {

class TerrainChunk : public engine::Component {
public:
    // Up to eight grid neighbours, in the order the grid links them.
    std::vector<engine::Ref<TerrainChunk>> Neighbours;
    Novu::Coordinate Coordinate;
    // Side of the square, centred on the chunk's world (x, y), that a strike point must lie in to deform this chunk.
    float EdgeLength = 0.0f;

    // Shows `texture` as the chunk's main texture through the renderer's property block.
    void LoadTexture(engine::Texture* texture);
    // Whether the world (x, y) point lies in the chunk's square, borders included.
    bool IsPointInside(const engine::Vector2& point) const;

    // Draws the chunk only while its box meets the main camera's view (with a margin for the camera's next move).
    void LateUpdate() override;
    // Whether the world box meets the view of `camera`, grown by `margin` on every side.
    static bool InView(const engine::Camera& camera, const engine::Bounds& box, float margin);

    void Serialize(engine::Fields& fields) override;

private:
    std::unique_ptr<engine::MaterialPropertyBlock> m_Mpb;
};

} // namespace Project::Quarrix
