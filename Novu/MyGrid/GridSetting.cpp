/*
 * Lists the three layout entries under the field names by which content reads and writes them.
 */
#include "Novu/MyGrid/GridSetting.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"

namespace MyGrid {

void GridSetting::Serialize(engine::Fields& f) {
    f("rectangle", rectangle);
    f("hexagon", hexagon);
    f("custom", custom);
}

} // namespace MyGrid

ENGINE_REGISTER_ASSET(MyGrid::GridSetting)
