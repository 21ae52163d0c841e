#pragma once
// A named group of debug actions for the debug options panel; each action has a category that the panel groups by.
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct DebugAction {
    std::string category;
    std::string name;
    std::function<void()> run;
};

class OptionContainer {
public:
    explicit OptionContainer(std::string name);
    virtual ~OptionContainer();
    OptionContainer(const OptionContainer&) = delete;
    OptionContainer& operator=(const OptionContainer&) = delete;

    const std::string& name() const { return m_Name; }
    // Adds an action; a second action of the same category and name replaces the first.
    void AddAction(std::string category, std::string name, std::function<void()> run);
    const std::vector<DebugAction>& actions() const { return m_Actions; }

private:
    std::string m_Name;
    std::vector<DebugAction> m_Actions;
};

} // namespace engine
