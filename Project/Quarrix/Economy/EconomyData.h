#pragma once
// One currency of the game with the balance a first start gives.
#include "Project/Quarrix/Economy/Currency.h"

#include "engine/content/Fields.h"
#include "engine/core/Ref.h"

namespace Project::Quarrix {

struct EconomyData {
    engine::Ref<Project::Quarrix::Currency> Currency;
    float StartingAmount = 0.0f;

    void Serialize(engine::Fields& f) {
        f("Currency", Currency);
        f("StartingAmount", StartingAmount);
    }
};

} // namespace Project::Quarrix
