/*
 * Finds tiles by comparing stored coordinates, skipping empty references, and keeps a shared
 * reference to one manager, which each Awake replaces with its own object.
 */
#include "Novu/MyGrid/GridManager.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"

namespace MyGrid {

void GridManager::Awake() {
    s_Instance = this;
}

TileController* GridManager::GetTile(const engine::Vector2Int& coordinate) const {
    for (const auto& tile : listTile)
        if (tile && tile->coordinate == coordinate)
            return tile.get();
    return nullptr;
}

void GridManager::Serialize(engine::Fields& f) {
    f("listTile", listTile);
}

} // namespace MyGrid

ENGINE_REGISTER_COMPONENT(MyGrid::GridManager)
