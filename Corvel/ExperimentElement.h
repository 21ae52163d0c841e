#pragma once
// One experiment of the runtime settings.
#include "engine/content/Fields.h"

#include <string>

namespace Corvel {

struct ExperimentElement {
    std::string ExperimentID;
    float Percent = 0.0f; // 0..1

    void Serialize(engine::Fields& f) {
        f("ExperimentID", ExperimentID);
        f("Percent", Percent);
    }
};

} // namespace Corvel
