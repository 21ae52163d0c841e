#pragma once
// One neighbour of a tile: the tile and the direction it lies in.
#include "Novu/MyGrid/Direction.h"

#include "engine/content/Fields.h"
#include "engine/core/Ref.h"

namespace MyGrid {

class TileController;

struct TileData {
    engine::Ref<TileController> tile;
    Direction direction = Direction::Up;

    void Serialize(engine::Fields& f);
};

} // namespace MyGrid
