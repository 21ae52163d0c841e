#pragma once
// The programming interface of an on-screen debug watch panel. The panel itself is absent from this build: every
// operation returns at once, stores nothing and invokes no callback.
#include "Novu/Tools/ObserverCategory.h"
#include "Novu/Tools/ObserverEntry.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Novu::Tools {

class Observer {
public:
    // Never filled.
    static std::map<std::shared_ptr<Types::ObserverCategory>, std::vector<Types::ObserverEntry>> Entries;

    static void Seperator(const std::string& _category);
    static void Header(const std::string& _category, const std::string& _displayName);
    static void Log(const std::string& _category, const std::string& _displayName, const std::any& _value);
    static void Value(const std::string& _category, const std::string& _displayName, const std::any& _value,
                      const std::function<void(const std::any&)>& _valueCallback);
    static void Button(const std::string& _category, const std::string& _displayName,
                       const std::function<void()>& _callback);
    static void ClearCategory(const Types::ObserverCategory& _category);
    static void ClearAll();
    static void ToggleCategories(bool isHidden);

private:
    static void AddEntry(const std::string& _category, const Types::ObserverEntry& _entry);
};

} // namespace Novu::Tools
