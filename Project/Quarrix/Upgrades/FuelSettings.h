#pragma once
// The drill's fuel tank before any upgrade.
#include "engine/content/Fields.h"

namespace Project::Quarrix {

struct FuelSettings {
    float FuelCapacity = 0.0f;
    float FuelConsumptionRate = 0.0f;

    void Serialize(engine::Fields& f) {
        f("FuelCapacity", FuelCapacity);
        f("FuelConsumptionRate", FuelConsumptionRate);
    }
};

} // namespace Project::Quarrix
