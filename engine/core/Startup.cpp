/*
 * Keeps start-up hooks in one list per stage and runs a stage's list on request.
 */
#include "engine/core/Startup.h"

#include "engine/core/Log.h"

#include <array>
#include <vector>

namespace engine {
namespace {
struct Entry {
    StartupHook hook;
    const char* name;
};
// Built on first use, so static initialisers can register in whatever order they run.
std::array<std::vector<Entry>, 5>& Hooks() {
    static std::array<std::vector<Entry>, 5> hooks;
    return hooks;
}
} // namespace

bool RegisterStartupHook(StartupStage stage, StartupHook hook, const char* name) {
    Hooks()[static_cast<std::size_t>(stage)].push_back({hook, name});
    return true;
}

void RunStartupStage(StartupStage stage) {
    // A copy, because a hook may register another for this stage and reallocate the list.
    const auto hooks = Hooks()[static_cast<std::size_t>(stage)];
    for (const auto& entry : hooks) {
        try {
            entry.hook();
        } catch (const std::exception& e) {
            Log::Error(std::string("Start-up hook ") + entry.name + " failed: " + e.what());
        }
    }
}

} // namespace engine
