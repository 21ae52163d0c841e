/*
 * Binds the fields of a currency asset to their stored names and registers the type so that
 * content can create it.
 */
#include "Project/Quarrix/Economy/Currency.h"

#include "engine/content/Registry.h"

namespace Project::Quarrix {

void Currency::Serialize(engine::Fields& f) {
    f("Icon", Icon);
    f("Type", Type);
    f("Prefab", Prefab);
    f("Model", Model);
    f("Value", Value);
    f("Color", Color);
    f("Salable", Salable);
    f("Display", Display);
}

} // namespace Project::Quarrix

ENGINE_REGISTER_ASSET(Project::Quarrix::Currency)
