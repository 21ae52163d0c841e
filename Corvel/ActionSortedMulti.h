#pragma once
// A pipeline front with one pipeline per view id, created on first use (buffered with the default value when the
// front was built with one).
#include "Corvel/Core/ActionSortedBase.h"

#include <functional>
#include <map>
#include <string>
#include <utility>

namespace Corvel {

template <class V> class ActionSortedMulti final : public Core::ActionSortedBase<V> {
public:
    ActionSortedMulti() = default;
    explicit ActionSortedMulti(V value) : hasBuffer(true), defaultValue(std::move(value)) {}

    Core::ActionSorted<V>& GetActionSorted(std::string_view viewId) override { return CreateId(viewId); }
    // Drops every view's pipeline; a later use of a view creates a new one.
    void ClearAll() override { actionSortedMulti.clear(); }

private:
    Core::ActionSorted<V>& CreateId(std::string_view viewId = ViewCore::ConstClient) {
        if (const auto it = actionSortedMulti.find(viewId); it != actionSortedMulti.end())
            return it->second;
        if (hasBuffer)
            return actionSortedMulti.try_emplace(std::string(viewId), defaultValue).first->second;
        return actionSortedMulti.try_emplace(std::string(viewId)).first->second;
    }

    std::map<std::string, Core::ActionSorted<V>, std::less<>> actionSortedMulti;
    bool hasBuffer = false;
    V defaultValue{};
};

} // namespace Corvel
