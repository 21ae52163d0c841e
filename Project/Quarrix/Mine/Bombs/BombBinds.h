#pragma once
// One barrel of the bomb gun: the muzzle (its position and orientation) and the points of the flight path of the
// bombs it fires, read as world positions at each shot.
#include "engine/content/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <vector>

namespace Project::Quarrix {

struct BombBinds {
    engine::Ref<engine::Transform> Barrel;
    std::vector<engine::Ref<engine::Transform>> Path;

    void Serialize(engine::Fields& fields) {
        fields("Barrel", Barrel);
        fields("Path", Path);
    }
};

} // namespace Project::Quarrix
