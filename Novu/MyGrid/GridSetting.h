#pragma once
// Settings asset of the grid builder: one tile template and spacing per board layout.
#include "Novu/MyGrid/GridSettingData.h"

#include "engine/content/Asset.h"

namespace MyGrid {

class GridSetting : public engine::Asset {
public:
    GridSettingData rectangle;
    GridSettingData hexagon;
    GridSettingData custom;

    void Serialize(engine::Fields& f) override;
};

} // namespace MyGrid
