#pragma once
// Lays out a board of tile objects under a new "Grid" root: named after their cells, linked to their neighbours
// by direction and centred on the world origin.
#include "Novu/MyGrid/AxisType.h"
#include "Novu/MyGrid/GridManager.h"
#include "Novu/MyGrid/GridSetting.h"
#include "Novu/MyGrid/GridType.h"
#include "Novu/MyGrid/TileController.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"

namespace MyGrid {

class GridCreator : public engine::Component {
public:
    // The editor action: a board of tiles. Returns the root.
    engine::GameObject& CreateGrid();
    // With `createAsPrefab` no tile is made, only the centred root with its manager. A grid type or axis outside
    // the enumerations, or a missing tile template, is refused before anything is built.
    engine::GameObject& Create(TileController* prefab, bool createAsPrefab);

    // The entry of the grid setting chosen by the grid type: none (and (0, 0)) for an unknown type.
    TileController* GetPrefab() const;
    engine::Vector2 GetDistance() const;

    void SetNeighbor(GridManager& manager) const;
    static void SetCenter(engine::GameObject& parent);

    void Serialize(engine::Fields& f) override;

    GridType gridType = GridType::Rectangle;
    AxisType axisType = AxisType::XZ;
    engine::Ref<GridSetting> gridSetting;
    engine::Vector2Int size{3, 3};

private:
    const GridSettingData* Entry() const;
};

} // namespace MyGrid
