/*
 * Neighbour queries scan the list that PrepareNeighbour stored, in its own order. Callers receive
 * plain pointers that carry no ownership of the tiles.
 */
#include "Novu/MyGrid/TileController.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"

namespace MyGrid {

void TileData::Serialize(engine::Fields& f) {
    f("tile", tile);
    f("direction", direction);
}

TileController* TileController::GetNeighbour(Direction direction) const {
    for (const auto& entry : neighbours)
        if (entry.direction == direction)
            return entry.tile.get();
    return nullptr;
}

std::vector<TileController*> TileController::GetAllNeighbours() const {
    std::vector<TileController*> tiles;
    tiles.reserve(neighbours.size());
    // One pointer per entry, duplicates included; an entry whose reference is empty contributes a
    // null, so the result can hold nulls.
    for (const auto& entry : neighbours)
        tiles.push_back(entry.tile.get());
    return tiles;
}

void TileController::Serialize(engine::Fields& f) {
    f("neighbours", neighbours);
    f("coordinate", coordinate);
}

} // namespace MyGrid

ENGINE_REGISTER_COMPONENT(MyGrid::TileController)
