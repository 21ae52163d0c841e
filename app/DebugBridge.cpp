#include "ScriptedInput.h"

#include "engine/core/Log.h"

namespace quarrix_app {
// The debug options panel is not in this build yet: no action exists.
bool RunDebugAction(const std::string& name) {
    engine::Log::Error("No debug action named \"" + name + "\"");
    return false;
}
} // namespace quarrix_app
