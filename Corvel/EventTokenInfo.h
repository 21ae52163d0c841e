#pragma once
// An event reported after `count` occurrences, with its tokens at the attribution and the analytics service.
#include "engine/content/Fields.h"

#include <string>

namespace Corvel {

struct EventTokenInfo {
    int count = 1;
    std::string attributionToken;
    std::string analyticsToken;

    void Serialize(engine::Fields& f) {
        f("count", count);
        f("attributionToken", attributionToken);
        f("analyticsToken", analyticsToken);
    }
};

} // namespace Corvel
