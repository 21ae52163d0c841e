#pragma once
// The root of a board: its tiles, looked up by coordinate through the most recently woken manager.
#include "Novu/MyGrid/TileController.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2Int.h"

#include <vector>

namespace MyGrid {

class GridManager : public engine::Component {
public:
    static GridManager* Instance() { return s_Instance.get(); }

    void Awake() override;

    const std::vector<engine::Ref<TileController>>& Tiles() const noexcept { return listTile; }
    void SetTiles(std::vector<engine::Ref<TileController>> list) { listTile = std::move(list); }
    // The first tile at `coordinate` (a linear search), or none.
    TileController* GetTile(const engine::Vector2Int& coordinate) const;

    void Serialize(engine::Fields& f) override;

private:
    static inline engine::Ref<GridManager> s_Instance;
    std::vector<engine::Ref<TileController>> listTile;
};

} // namespace MyGrid
