#pragma once
// One level of the bomb gun: the holes its bombs cut and how often it fires.
#include "Project/Quarrix/Upgrades/UpgradeData.h"

namespace Project::Quarrix {

class BombGunSettings : public UpgradeData {
public:
    float Radius = 0.0f;
    float Power = 0.0f;
    float Cooldown = 0.0f;
    float Duration = 0.0f;

    void Serialize(engine::Fields& f) {
        UpgradeData::Serialize(f);
        f("Radius", Radius);
        f("Power", Power);
        f("Cooldown", Cooldown);
        f("Duration", Duration);
    }
};

} // namespace Project::Quarrix
