#pragma once
// The debug options panel's model: option containers registered at run time and their actions, listed and run by
// name (the panel's buttons, --debug-action and the scripted input's debug step all go through Invoke).
#include "engine/debug/OptionContainer.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One listed action: `qualifiedName` is "Category/Name", or just "Name" when the category is empty.
struct DebugActionInfo {
    std::string container;
    std::string category;
    std::string name;
    std::string qualifiedName;
};

class DebugOptions {
public:
    // Adding a container that is already present does nothing.
    static void AddContainer(std::shared_ptr<OptionContainer> container);
    static bool RemoveContainer(const std::shared_ptr<OptionContainer>& container);
    static std::vector<std::shared_ptr<OptionContainer>> Containers();

    // Every action, in container order and then the order each container added them.
    static std::vector<DebugActionInfo> ActionInfos();
    // The qualified names of ActionInfos().
    static std::vector<std::string> Actions();

    // Runs the action named "Category/Name", or "Name" when exactly one action has that name. On the main thread
    // it runs at once; from another thread it is queued and runs on the main thread at the start of the next frame.
    // Returns false, with an error logged, when no action or more than one matches, or when the action threw (its
    // exception is logged and goes no further). A queued action reports true once it is found.
    static bool Invoke(std::string_view name);
};

} // namespace engine
