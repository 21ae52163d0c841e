#pragma once
// The tokens of an event reported every time it happens, at the attribution and the analytics service.
#include "engine/content/Fields.h"

#include <string>

namespace Corvel {

struct RepeatedEventTokenInfo {
    std::string attributionToken;
    std::string analyticsToken;

    void Serialize(engine::Fields& f) {
        f("attributionToken", attributionToken);
        f("analyticsToken", analyticsToken);
    }
};

} // namespace Corvel
