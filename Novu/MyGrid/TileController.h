#pragma once
// A tile of a board: its cell and the neighbouring tiles by direction.
#include "Novu/MyGrid/Direction.h"
#include "Novu/MyGrid/TileData.h"

#include "engine/core/Component.h"
#include "engine/math/Vector2Int.h"

#include <vector>

namespace MyGrid {

class TileController : public engine::Component {
public:
    engine::Vector2Int coordinate;

    void PrepareNeighbour(const std::vector<TileData>& list) { neighbours = list; }
    // The tile of the first entry with that direction, or none.
    TileController* GetNeighbour(Direction direction) const;
    std::vector<TileController*> GetAllNeighbours() const;
    const std::vector<TileData>& Neighbours() const noexcept { return neighbours; }

    void Serialize(engine::Fields& f) override;

private:
    std::vector<TileData> neighbours;
};

} // namespace MyGrid
