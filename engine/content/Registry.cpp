/*
 * Holds the process-wide tables that map type names to component and asset factories, and method
 * names to invokers. Registration fills them, and the content code then creates objects and finds
 * methods by name. The optional type tests let a lookup succeed for a base class name, where the
 * object's own type name would not match.
 */
#include "engine/content/Registry.h"

#include "engine/content/Asset.h"
#include "engine/core/Component.h"

#include <map>

namespace engine {
namespace {

// Without a test, IsOfType matches this entry only by the exact type name.
struct ComponentEntry {
    std::function<std::shared_ptr<Component>()> factory;
    TypeTest accepts = nullptr;
};

// Function-local statics: registrations run from static initialisers of other translation units.
struct Tables {
    // The transparent comparator std::less<> lets find take a string_view without building a
    // string.
    std::map<std::string, ComponentEntry, std::less<>> components;
    std::map<std::string, std::function<std::shared_ptr<Asset>()>, std::less<>> assets;
    // Keyed by method name, then type name; node-based, so entries stay put while others are added.
    std::map<std::string, std::map<std::string, MethodEntry, std::less<>>, std::less<>> methods;
};

Tables& GetTables() {
    static Tables tables;
    return tables;
}

} // namespace

bool Registry::RegisterComponent(const std::string& name, std::function<std::shared_ptr<Component>()> factory) {
    return RegisterComponent(name, std::move(factory), nullptr);
}

// The first registration of a name wins: a second one changes nothing and returns false. Assets
// and methods follow the same rule.
bool Registry::RegisterComponent(const std::string& name, std::function<std::shared_ptr<Component>()> factory,
                                 TypeTest accepts) {
    return GetTables().components.emplace(name, ComponentEntry{std::move(factory), accepts}).second;
}

bool Registry::RegisterAsset(const std::string& name, std::function<std::shared_ptr<Asset>()> factory) {
    return GetTables().assets.emplace(name, std::move(factory)).second;
}

bool Registry::RegisterMethod(const std::string& typeName, const std::string& method, MethodInvoker invoker) {
    return RegisterMethod(typeName, method, std::move(invoker), std::nullopt, nullptr);
}

bool Registry::RegisterMethod(const std::string& typeName, const std::string& method, MethodInvoker invoker,
                              std::optional<CallArgument::Kind> argument, TypeTest accepts) {
    // Creates the inner map on the first registration of this method name.
    auto& byType = GetTables().methods[method];
    return byType.emplace(typeName, MethodEntry{typeName, method, std::move(invoker), argument, accepts}).second;
}

std::shared_ptr<Component> Registry::CreateComponent(std::string_view name) {
    auto& components = GetTables().components;
    auto it = components.find(name);
    return it == components.end() ? nullptr : it->second.factory();
}

std::shared_ptr<Asset> Registry::CreateAsset(std::string_view name) {
    auto& assets = GetTables().assets;
    auto it = assets.find(name);
    return it == assets.end() ? nullptr : it->second();
}

// Matches the exact type name only and runs no type test. The pointer leads into the table, so the
// caller does not own it.
const MethodInvoker* Registry::FindMethod(std::string_view typeName, std::string_view method) {
    auto& methods = GetTables().methods;
    auto byType = methods.find(method);
    if (byType == methods.end())
        return nullptr;
    auto it = byType->second.find(typeName);
    return it == byType->second.end() ? nullptr : &it->second.invoker;
}

bool Registry::HasComponent(std::string_view name) {
    return GetTables().components.find(name) != GetTables().components.end();
}

bool Registry::HasAsset(std::string_view name) {
    return GetTables().assets.find(name) != GetTables().assets.end();
}

// Tries the entry under the given type name first; it is taken if it has no test or its test
// accepts the target. Otherwise the entries for this method are tried in alphabetical order of
// type name, and those without a test are passed over. If both "Actor" and "Body" accept the
// target, "Actor" is returned, even if "Body" is the closer base.
const MethodEntry* Registry::FindMethodFor(const Object& target, std::string_view typeName, std::string_view method) {
    auto& methods = GetTables().methods;
    auto byType = methods.find(method);
    if (byType == methods.end())
        return nullptr;
    if (auto it = byType->second.find(typeName); it != byType->second.end())
        if (!it->second.accepts || it->second.accepts(&target))
            return &it->second;
    // A method declared on a base class is registered under the base's name.
    for (const auto& [name, entry] : byType->second)
        if (entry.accepts && entry.accepts(&target))
            return &entry;
    return nullptr;
}

// The object's own type name matches even when it is not registered. Another name needs a
// registered component entry whose test accepts the object, so an unknown name gives false.
bool Registry::IsOfType(const Object& object, std::string_view name) {
    if (object.TypeName() == name)
        return true;
    auto& components = GetTables().components;
    auto it = components.find(name);
    return it != components.end() && it->second.accepts && it->second.accepts(&object);
}

} // namespace engine
