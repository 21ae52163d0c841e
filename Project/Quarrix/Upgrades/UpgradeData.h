#pragma once
// One level of an upgrade: its name, its price in coins and the value this level adds to the upgrade's stat.
#include "engine/content/Fields.h"

#include <string>

namespace Project::Quarrix {

class UpgradeData {
public:
    std::string Name;
    int Cost = 0;
    // This level's own increment (stats sum the values of every level up to the saved one).
    float Value = 0.0f;

    void Serialize(engine::Fields& f) {
        f("Name", Name);
        f("Cost", Cost);
        f("Value", Value);
    }
};

} // namespace Project::Quarrix
