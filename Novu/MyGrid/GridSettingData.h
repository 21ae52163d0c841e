#pragma once
// The tile template and the column/row spacing of one board layout.
#include "Novu/MyGrid/TileController.h"

#include "engine/content/Fields.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace MyGrid {

struct GridSettingData {
    engine::Ref<TileController> prefab;
    engine::Vector2 distance;

    void Serialize(engine::Fields& f) {
        f("prefab", prefab);
        f("distance", distance);
    }
};

} // namespace MyGrid
