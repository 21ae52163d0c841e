/*
 * Builds a board in one pass over rows and columns, then links and centres it. The grid type
 * selects a setting entry, which supplies the spacing and, through CreateGrid, the tile template.
 * Create fills the manager's list before SetNeighbor runs, because neighbours are found by
 * searching that list.
 */
#include "Novu/MyGrid/GridCreator.h"

#include "Novu/Core/ArgumentNullException.h"
#include "Novu/Core/ArgumentOutOfRangeException.h"
#include "Novu/MyGrid/Extension.h"
#include "Novu/MyGrid/SetCenterPosition.h"

#include "engine/content/Fields.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Registry.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

#include <string>
#include <vector>

namespace MyGrid {

namespace {
// Neighbours enter each tile's list in this order.
constexpr Direction kDirections[] = {Direction::Up,      Direction::Down,   Direction::Right,     Direction::Left,
                                     Direction::UpRight, Direction::UpLeft, Direction::DownRight, Direction::DownLeft};
} // namespace

// The pointer leads into the setting asset itself, so edits to the asset show up in the next
// build.
const GridSettingData* GridCreator::Entry() const {
    switch (gridType) {
    case GridType::Rectangle:
        return &gridSetting->rectangle;
    case GridType::Hexagon:
        return &gridSetting->hexagon;
    case GridType::Custom:
        return &gridSetting->custom;
    }
    return nullptr;
}

TileController* GridCreator::GetPrefab() const {
    const GridSettingData* entry = Entry();
    return entry ? entry->prefab.get() : nullptr;
}

engine::Vector2 GridCreator::GetDistance() const {
    const GridSettingData* entry = Entry();
    return entry ? entry->distance : engine::Vector2();
}

engine::GameObject& GridCreator::CreateGrid() {
    return Create(GetPrefab(), false);
}

engine::GameObject& GridCreator::Create(TileController* prefab, bool createAsPrefab) {
    // Everything that would stop the build half way is checked first, so a refused build leaves no root behind.
    if (gridType != GridType::Rectangle && gridType != GridType::Hexagon && gridType != GridType::Custom)
        throw Novu::ArgumentOutOfRangeException("gridType", static_cast<long long>(gridType),
                                                "GridCreator: unknown grid type.");
    // The axis matters only once there is a row to place, so a board without rows accepts any
    // value.
    if (size.y > 0 && axisType != AxisType::XZ && axisType != AxisType::XY)
        throw Novu::ArgumentOutOfRangeException("axisType", static_cast<long long>(axisType),
                                                "GridCreator: unknown axis type.");
    // A template is required only if some cell will be made. Cell (0, 0) exists in each layout, so
    // a positive size in both directions is enough to need one.
    if (!createAsPrefab && size.x > 0 && size.y > 0 && !prefab)
        throw Novu::ArgumentNullException("prefab");

    const engine::Vector2 distance = GetDistance();
    engine::GameObject* root = engine::GameObject::Create("Grid");
    GridManager* manager = root->AddComponent<GridManager>();

    std::vector<engine::Ref<TileController>> tiles;
    for (int i = 0; i < size.y; ++i) {
        const float rowOffset = distance.y * static_cast<float>(i);
        const float y = axisType == AxisType::XY ? rowOffset : 0.0f;
        const float z = axisType == AxisType::XZ ? rowOffset : 0.0f;
        for (int j = 0; j < size.x; ++j) {
            // Hexagon boards keep only cells whose column and row add up to an even number. A 3 by
            // 3 board gets five tiles: (0,0), (2,0), (1,1), (0,2) and (2,2).
            if (gridType == GridType::Hexagon && (i + j) % 2 != 0)
                continue;
            if (createAsPrefab)
                continue;
            const engine::Vector3 position(distance.x * static_cast<float>(j), y, z);
            TileController* tile = engine::Instantiate(*prefab, position, engine::Quaternion::identity());
            // Column first, then row, as in `coordinate`. The pair makes each name unique under
            // the root, which the export relies on when it refers to tiles by path.
            tile->gameObject().SetName("Tile [" + std::to_string(j) + "," + std::to_string(i) + "]");
            tile->coordinate = {j, i};
            tile->transform().SetParent(&root->transform(), true);
            tiles.emplace_back(tile);
        }
    }

    manager->SetTiles(std::move(tiles));
    SetNeighbor(*manager);
    SetCenter(*root);
    return *root;
}

// Cells off the board or left empty are simply not listed, so a corner of a 3 by 3 rectangle gets
// three neighbours and its centre eight. On a hexagon board Right and Left land on the skipped
// parity, which leaves at most six: two rows up or down and the four diagonals.
void GridCreator::SetNeighbor(GridManager& manager) const {
    for (const auto& tile : manager.Tiles()) {
        std::vector<TileData> neighbours;
        for (const Direction direction : kDirections) {
            engine::Vector2Int candidate = Extension::GetCoordinate(tile->coordinate, direction);
            // On a hexagon board the cell straight above or below belongs to the other parity: go two rows.
            if (gridType == GridType::Hexagon && (direction == Direction::Up || direction == Direction::Down))
                candidate = Extension::GetCoordinate(candidate, direction);
            if (TileController* found = manager.GetTile(candidate))
                neighbours.push_back({found, direction});
        }
        tile->PrepareNeighbour(neighbours);
    }
}

// The order matters: the root first moves to the middle of its tiles, then carries them to the
// origin. With 3 by 3 tiles spaced 1 apart on XZ the middle is (1, 0, 1), so tile (0, 0) ends at
// (-1, 0, -1).
void GridCreator::SetCenter(engine::GameObject& parent) {
    parent.AddComponent<SetCenterPosition>()->SetCenter();
    parent.transform().SetPosition(engine::Vector3::zero());
}

void GridCreator::Serialize(engine::Fields& f) {
    f("gridType", gridType);
    f("axisType", axisType);
    f("gridSetting", gridSetting);
    f("size", size);
}

} // namespace MyGrid

ENGINE_REGISTER_COMPONENT(MyGrid::GridCreator)
