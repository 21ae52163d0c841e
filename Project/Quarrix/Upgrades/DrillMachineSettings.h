#pragma once
// The drill machine's values before any upgrade: bite radius, speed and fuel.
#include "Project/Quarrix/Upgrades/FuelSettings.h"

#include "engine/content/Fields.h"

namespace Project::Quarrix {

struct DrillMachineSettings {
    float Radius = 0.0f;
    float Speed = 0.0f;
    Project::Quarrix::FuelSettings FuelSettings;

    void Serialize(engine::Fields& f) {
        f("Radius", Radius);
        f("Speed", Speed);
        f("FuelSettings", FuelSettings);
    }
};

} // namespace Project::Quarrix
