/*
 * Takes a layer's name from its rig at each call, and serializes the layer.
 */
#include "engine/anim/RigLayer.h"

#include "engine/content/Fields.h"

namespace engine {

std::string RigLayer::name() const {
    Rig* r = rig.get();
    return r ? r->name() : std::string();
}

void RigLayer::Serialize(Fields& fields) {
    fields("m_Rig", rig);
    fields("m_Active", active);
}

} // namespace engine
