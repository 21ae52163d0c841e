#pragma once
// One A/B test of the runtime settings.
#include "engine/content/Fields.h"

#include <string>

namespace Corvel {

struct ABTestElement {
    std::string Name;
    float Percent = 0.0f; // 0..1
    int GroupCount = 0;   // 1..10

    void Serialize(engine::Fields& f) {
        f("Name", Name);
        f("Percent", Percent);
        f("GroupCount", GroupCount);
    }
};

} // namespace Corvel
