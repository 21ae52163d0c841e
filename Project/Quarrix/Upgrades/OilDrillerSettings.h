#pragma once
// One level of an oil driller: its pump model, how often and how much oil it sends, and its tank's capacity.
#include "Project/Quarrix/Upgrades/UpgradeData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Project::Quarrix {

class OilDrillerSettings : public UpgradeData {
public:
    // The template of this level's pump model (its root carries the pump's model component).
    engine::Ref<engine::GameObject> Model;
    float Frequency = 0.0f;
    float Amount = 0.0f;
    float TankCapacity = 0.0f;

    void Serialize(engine::Fields& f) {
        UpgradeData::Serialize(f);
        f("Model", Model);
        f("Frequency", Frequency);
        f("Amount", Amount);
        f("TankCapacity", TankCapacity);
    }
};

} // namespace Project::Quarrix
