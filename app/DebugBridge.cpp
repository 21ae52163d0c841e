/*
 * Forwards a debug action's name to the engine and returns its answer.
 */
#include "ScriptedInput.h"

#include "engine/debug/DebugOptions.h"

namespace quarrix_app {
bool RunDebugAction(const std::string& name) {
    return engine::DebugOptions::Invoke(name);
}
} // namespace quarrix_app
