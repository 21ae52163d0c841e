#pragma once
// Moves an object to the mean position of its active direct children while the children stay where they are.
#include "engine/core/Component.h"

namespace MyGrid {

class SetCenterPosition : public engine::Component {
public:
    // With no active child the object keeps its position.
    void SetCenter();
};

} // namespace MyGrid
