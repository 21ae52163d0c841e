/*
 * Stores a group's actions in the order they were added, at most one for each pair of category and
 * name.
 */
#include "engine/debug/OptionContainer.h"

#include <algorithm>

namespace engine {

OptionContainer::OptionContainer(std::string name) : m_Name(std::move(name)) {}

OptionContainer::~OptionContainer() = default;

void OptionContainer::AddAction(std::string category, std::string name, std::function<void()> run) {
    auto same = [&](const DebugAction& a) { return a.category == category && a.name == name; };
    auto it = std::find_if(m_Actions.begin(), m_Actions.end(), same);
    if (it != m_Actions.end()) {
        // Only the function changes, so a replaced action keeps its place in the list.
        it->run = std::move(run);
        return;
    }
    m_Actions.push_back({std::move(category), std::move(name), std::move(run)});
}

} // namespace engine
