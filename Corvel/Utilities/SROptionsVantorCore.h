#pragma once
// The runtime's container on the debug options panel: after the first scene has loaded it logs the build number
// and adds itself. Its one action, "Corvel/DeleteSave_x5", erases every save and quits on the fifth press; the
// presses before log the build number again.
#include "engine/debug/OptionContainer.h"

#include <memory>

namespace Corvel::Utilities {

class SROptionsVantorCore final : public engine::OptionContainer {
public:
    static const std::shared_ptr<SROptionsVantorCore> ins;

    SROptionsVantorCore();

    void DeleteSave_x5();
    // Presses so far; never reset.
    int clickDelete = 0;

private:
    static void Init();
    // Logs "buildNumber:<n>" from the runtime settings, outside the editor.
    void PrintInfo();

    static const bool s_HookRegistered;
};

} // namespace Corvel::Utilities
