#pragma once
// One level of the workers: how long they sleep and work and how often they bring a piece out.
#include "engine/content/Fields.h"

#include <string>

namespace Project::Quarrix {

struct WorkerSettings {
    std::string Name;
    float SleepDuration = 0.0f;
    float WorkDuration = 0.0f;
    float MiningFrequency = 0.0f;

    void Serialize(engine::Fields& f) {
        f("Name", Name);
        f("SleepDuration", SleepDuration);
        f("WorkDuration", WorkDuration);
        f("MiningFrequency", MiningFrequency);
    }
};

} // namespace Project::Quarrix
