#pragma once
// One layer of a RigBuilder: the rig it blends and whether the layer is on. Its name is the rig's object name.
#include "engine/anim/Rig.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {

class Fields;

struct RigLayer {
    Ref<Rig> rig;
    bool active = true;

    // The rig's object name, or "" when the rig is missing.
    std::string name() const;
    void Serialize(Fields& fields);
};

} // namespace engine
