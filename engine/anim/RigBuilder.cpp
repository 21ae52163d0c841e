/*
 * Looks up rig layers by name and sets their weights together, passing over layers whose rig is
 * null.
 */
#include "engine/anim/RigBuilder.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"

ENGINE_REGISTER_COMPONENT(engine::RigBuilder)

namespace engine {

RigLayer* RigBuilder::FindLayer(std::string_view name) {
    for (auto& layer : m_Layers)
        if (Rig* r = layer.rig.get(); r && r->name() == name)
            return &layer;
    return nullptr;
}

void RigBuilder::SetWeights(float weight) {
    for (auto& layer : m_Layers)
        if (Rig* r = layer.rig.get())
            r->SetWeight(weight);
}

void RigBuilder::Serialize(Fields& fields) {
    fields("m_Layers", m_Layers);
}

} // namespace engine
